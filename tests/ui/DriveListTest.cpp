/*
 * Tests DriveList, a drop-down of volume roots. It covers the static lookups volumeAmong, driveOf
 * and rootOf, listing the drives, showing the drive of a folder, and when driveChanged is emitted.
 * setVolumeRoots is static, so the fixture sets two folders as extra volumes before building the
 * list and empties them again in TearDown. Per the tests, setDrive on another drive and a choice
 * in the drop-down each signal once. setDrive on the drive already shown, a refused drive and
 * showDriveOf signal nothing.
 */
#include "ui/DriveList.h"

#include "ui/ListClicks.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace vexar::ui {
namespace {

struct VolumeCase {
    const char* name;
    const char* folder;
    const char* expected;
};

class DriveListVolume : public ::testing::TestWithParam<VolumeCase> { };

// The volume of a folder is the longest root that equals it or is followed in it by a separator.
// So /workshop is not on /work, and /media/usb/inner/cl picks the nested root.
TEST_P(DriveListVolume, IsTheLongestRootHoldingTheFolder)
{
    const QStringList roots { "/", "/work", "/media/usb", "/media/usb/inner" };
    EXPECT_EQ(DriveList::volumeAmong(roots, QString::fromLatin1(GetParam().folder)),
        QString::fromLatin1(GetParam().expected))
        << GetParam().folder;
}

INSTANTIATE_TEST_SUITE_P(Folders, DriveListVolume,
    ::testing::Values(VolumeCase { "Root", "/", "/" }, VolumeCase { "OnTheRootVolume", "/srv/meeting", "/" },
        VolumeCase { "VolumeRootItself", "/work", "/work" },
        VolumeCase { "InsideAVolume", "/work/res/cl", "/work" },
        VolumeCase { "NamePrefixIsNoVolume", "/workshop/res", "/" },
        VolumeCase { "NestedVolumeWins", "/media/usb/inner/cl", "/media/usb/inner" },
        VolumeCase { "OuterOfNestedVolume", "/media/usb/other", "/media/usb" }),
    [](const auto& info) { return std::string(info.param.name); });

// Runs against the real system: no drive is listed twice, and the list starts on the drive of the
// current folder.
TEST(DriveListSystem, ListsEachDriveOnceAndShowsTheCurrentFoldersDrive)
{
    DriveList list;
    const QStringList drives = list.drives();

    // removeDuplicates returns how many entries it removed, so 0 means every drive is distinct.
    EXPECT_EQ(QStringList(drives).removeDuplicates(), 0) << drives.join(u' ').toStdString();
    EXPECT_EQ(list.drive(), DriveList::driveOf(QDir::currentPath()));
    EXPECT_TRUE(drives.contains(list.drive())) << list.drive().toStdString();
    EXPECT_EQ(list.currentData().toString(), list.drive());
#ifndef _WIN32
    EXPECT_TRUE(drives.contains(QStringLiteral("/")));
#endif
}

#ifndef _WIN32
// Two folders of the temporary folder stand in for two more mounted volumes.
class DriveListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        vexar::testing::makeFolder(m_dir.path(), QStringLiteral("volA/meeting"));
        vexar::testing::makeFolder(m_dir.path(), QStringLiteral("volB"));
        m_volA = vexar::testing::native(m_dir.filePath(QStringLiteral("volA")));
        m_volB = vexar::testing::native(m_dir.filePath(QStringLiteral("volB")));
        // The roots are given in reverse, yet the next test expects them listed in order after
        // "/".
        DriveList::setVolumeRoots({ m_volB, m_volA });
        m_list = std::make_unique<DriveList>();
        // The list starts on volA, the drive of its meeting folder.
        m_list->showDriveOf(m_volA + "/meeting");
    }

    void TearDown() override { DriveList::setVolumeRoots({}); }

    QTemporaryDir m_dir;
    QString m_volA;
    QString m_volB;
    std::unique_ptr<DriveList> m_list;
};

TEST_F(DriveListTest, ListsTheVolumesInOrderAndShowsTheFoldersOne)
{
    EXPECT_EQ(m_list->drives(), (QStringList { "/", m_volA, m_volB }));
    EXPECT_EQ(m_list->drive(), m_volA);
    EXPECT_EQ(m_list->currentData().toString(), m_volA);
    EXPECT_EQ(DriveList::driveOf(m_volB + "/x/y"), m_volB);
    // A path that only starts with volB's text is not inside it, so it falls to "/".
    EXPECT_EQ(DriveList::driveOf(m_volB + "x"), QStringLiteral("/"));
    EXPECT_EQ(DriveList::rootOf(m_volB), m_volB);
}

TEST_F(DriveListTest, TheDriveAlreadyShownChangesNothing)
{
    QSignalSpy changed(m_list.get(), &DriveList::driveChanged);

    EXPECT_TRUE(m_list->setDrive(m_volA));
    // A trailing separator still names the drive shown, so neither call signals.
    EXPECT_TRUE(m_list->setDrive(m_volA + "/"));

    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_list->drive(), m_volA);
}

TEST_F(DriveListTest, AnUnavailableDriveIsRefused)
{
    QSignalSpy changed(m_list.get(), &DriveList::driveChanged);

    // A folder inside a volume is not a drive, and neither is a Windows drive letter or an empty
    // string on this system.
    EXPECT_FALSE(m_list->setDrive(m_volA + "/meeting"));
    EXPECT_FALSE(m_list->setDrive(QStringLiteral("c:")));
    EXPECT_FALSE(m_list->setDrive(QString()));

    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_list->drive(), m_volA);
}

TEST_F(DriveListTest, AnotherDriveIsSignalledOnce)
{
    QSignalSpy changed(m_list.get(), &DriveList::driveChanged);

    ASSERT_TRUE(m_list->setDrive(m_volB));

    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), m_volB);
    EXPECT_EQ(m_list->drive(), m_volB);
    EXPECT_EQ(m_list->currentData().toString(), m_volB);
}

TEST_F(DriveListTest, AChoiceInTheDropDownIsSignalled)
{
    m_list->show();
    QSignalSpy changed(m_list.get(), &DriveList::driveChanged);

    // The drives are listed "/", volA, volB: one step down from volA.
    m_list->setFocus();
    QTest::keyClick(m_list.get(), Qt::Key_Down);

    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(m_list->drive(), m_volB);
}

TEST_F(DriveListTest, FollowingAFolderOnAnotherDriveSignalsNothing)
{
    QSignalSpy changed(m_list.get(), &DriveList::driveChanged);

    // showDriveOf follows a folder without signalling. The temporary folder itself lies under
    // neither volume, so "/" is shown.
    m_list->showDriveOf(m_volB);
    EXPECT_EQ(m_list->drive(), m_volB);
    m_list->showDriveOf(m_dir.path());
    EXPECT_EQ(m_list->drive(), QStringLiteral("/"));

    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_list->currentData().toString(), QStringLiteral("/"));
}

TEST_F(DriveListTest, AVolumeMountedLaterCanBeChosen)
{
    vexar::testing::makeFolder(m_dir.path(), QStringLiteral("volC"));
    const QString volC = vexar::testing::native(m_dir.filePath(QStringLiteral("volC")));
    // The roots change after the list was built, and setDrive still accepts volC, which is then
    // listed in order.
    DriveList::setVolumeRoots({ m_volA, m_volB, volC });

    ASSERT_TRUE(m_list->setDrive(volC));

    EXPECT_EQ(m_list->drive(), volC);
    EXPECT_EQ(m_list->drives(), (QStringList { "/", m_volA, m_volB, volC }));
}

TEST_F(DriveListTest, RemembersTheLastFolderShownOnEachDrive)
{
    // A drive has no folder until rememberFolder is called with one on it. A later folder on the
    // same drive replaces the earlier one, and "/" stays empty.
    EXPECT_EQ(m_list->lastFolderOn(m_volA), QString());

    m_list->rememberFolder(m_volA + "/meeting");
    m_list->rememberFolder(m_volB);
    m_list->rememberFolder(m_volA);

    EXPECT_EQ(m_list->lastFolderOn(m_volA), m_volA);
    EXPECT_EQ(m_list->lastFolderOn(m_volB), m_volB);
    EXPECT_EQ(m_list->lastFolderOn(QStringLiteral("/")), QString());
}
#endif

} // namespace
} // namespace vexar::ui
