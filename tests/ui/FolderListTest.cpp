/*
 * Tests FolderList, which shows the chain of folders from the root down to the current one, then
 * the current folder's subfolders. Each row gives its full folder through `entryFolder` and its
 * indent through `DepthRole`. A single click only moves the highlight and emits `clicked`. A
 * double-click or Enter opens the row's folder, emitting `folderChanged` once with the new native
 * path. The fixture builds Meeting with cl (holding old), Retour, evt and a file notes.txt, and
 * opens Meeting before each test.
 */
#include "ui/FolderList.h"

#include "ui/ListClicks.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vexar::ui {
namespace {

using vexar::testing::clickRow;
using vexar::testing::doubleClickRow;
using vexar::testing::makeFile;
using vexar::testing::makeFolder;
using vexar::testing::native;
using vexar::testing::rowOf;

class FolderListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_meeting = native(m_dir.filePath(QStringLiteral("Meeting")));
        // cl/old is a second level that may show only after cl is opened, and notes.txt checks
        // that files are never listed.
        for (const char* sub : { "Meeting/cl", "Meeting/Retour", "Meeting/evt", "Meeting/cl/old" })
            makeFolder(m_dir.path(), QString::fromLatin1(sub));
        makeFile(m_meeting, QStringLiteral("notes.txt"));
        m_list.resize(250, 400);
        m_list.show();
        ASSERT_TRUE(m_list.setFolder(m_meeting));
    }

    // All rows' folders in display order, ancestors and subfolders alike.
    QStringList shownFolders() const
    {
        QStringList folders;
        for (int row = 0; row < m_list.count(); ++row)
            folders << m_list.entryFolder(row);
        return folders;
    }

    QTemporaryDir m_dir;
    QString m_meeting;
    FolderList m_list;
};

TEST_F(FolderListTest, ShowsTheAncestorsThenTheSubfoldersInNameOrder)
{
    QStringList ancestors;
    // Walks up with `cdUp` until it fails at the root, prepending each level, so for
    // /tmp/x/Meeting the list reads /, /tmp, /tmp/x, /tmp/x/Meeting.
    for (QDir dir(m_meeting);;) {
        ancestors.prepend(native(dir.absolutePath()));
        if (!dir.cdUp())
            break;
    }
    // Subfolders come in name order ignoring case: cl, evt, Retour, with the capital R after the
    // lower-case e. Neither old nor notes.txt appears.
    const QStringList expected = ancestors
        + QStringList { native(m_meeting + "/cl"), native(m_meeting + "/evt"),
              native(m_meeting + "/Retour") };

    EXPECT_EQ(shownFolders(), expected);
    EXPECT_EQ(m_list.entryFolder(0), QDir::toNativeSeparators(QDir::rootPath()));
    // The current folder is the highlighted entry, and each level is set further in.
    EXPECT_EQ(m_list.currentRow(), ancestors.size() - 1);
    const int current = ancestors.size() - 1;
    // An ancestor's depth equals its row, and the first subfolder sits one level deeper than the
    // current folder.
    EXPECT_EQ(m_list.item(0)->data(FolderList::DepthRole).toInt(), 0);
    EXPECT_EQ(m_list.item(current)->data(FolderList::DepthRole).toInt(), current);
    EXPECT_EQ(m_list.item(current + 1)->data(FolderList::DepthRole).toInt(), current + 1);
    EXPECT_EQ(m_list.item(current)->text(), QStringLiteral("Meeting"));
}

TEST_F(FolderListTest, ASingleClickOnlyHighlights)
{
    QSignalSpy changed(&m_list, &FolderList::folderChanged);
    QSignalSpy clicked(&m_list, &FolderList::clicked);

    clickRow(m_list, rowOf(m_list, QStringLiteral("evt")));

    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_list.folder(), m_meeting);
    EXPECT_EQ(m_list.currentRow(), rowOf(m_list, QStringLiteral("evt")));
}

TEST_F(FolderListTest, ADoubleClickOpensASubfolder)
{
    QSignalSpy changed(&m_list, &FolderList::folderChanged);
    QSignalSpy clicked(&m_list, &FolderList::clicked);

    doubleClickRow(m_list, rowOf(m_list, QStringLiteral("cl")));

    const QString cl = native(m_meeting + "/cl");
    EXPECT_EQ(m_list.folder(), cl);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), cl);
    // After opening cl, its own subfolder old is the last row.
    EXPECT_EQ(m_list.entryFolder(m_list.count() - 1), native(m_meeting + "/cl/old"));
    // Its first half is a click, as on the system's own lists.
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(FolderListTest, ADoubleClickOnAnAncestorOpensIt)
{
    QSignalSpy changed(&m_list, &FolderList::folderChanged);

    // The temporary folder is Meeting's parent, so its name picks an ancestor row.
    doubleClickRow(m_list, rowOf(m_list, QDir(m_dir.path()).dirName()));

    EXPECT_EQ(m_list.folder(), native(m_dir.path()));
    EXPECT_EQ(changed.count(), 1);
    // Once the parent is opened, Meeting is listed again as one of its subfolders.
    EXPECT_GE(rowOf(m_list, QStringLiteral("Meeting")), 0);
}

TEST_F(FolderListTest, OpeningTheCurrentFolderAgainDoesNothing)
{
    QSignalSpy changed(&m_list, &FolderList::folderChanged);

    // The current folder's own row, and the same folder written three ways, open nothing new.
    doubleClickRow(m_list, rowOf(m_list, QStringLiteral("Meeting")));
    EXPECT_TRUE(m_list.setFolder(m_meeting));
    EXPECT_TRUE(m_list.setFolder(m_meeting + "/"));
    EXPECT_TRUE(m_list.setFolder(m_meeting + "/cl/.."));

    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_list.folder(), m_meeting);
}

TEST_F(FolderListTest, EnterOpensTheHighlightedEntry)
{
    m_list.setCurrentRow(rowOf(m_list, QStringLiteral("Retour")));
    m_list.setFocus();
    QSignalSpy changed(&m_list, &FolderList::folderChanged);

    QTest::keyClick(&m_list, Qt::Key_Return);

    EXPECT_EQ(m_list.folder(), native(m_meeting + "/Retour"));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(FolderListTest, SetFolderRefusesWhatIsNoFolder)
{
    QSignalSpy changed(&m_list, &FolderList::folderChanged);

    EXPECT_FALSE(m_list.setFolder(m_meeting + "/missing"));
    EXPECT_FALSE(m_list.setFolder(m_meeting + "/notes.txt"));
    EXPECT_FALSE(m_list.setFolder(QString()));

    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_list.folder(), m_meeting);
}

TEST_F(FolderListTest, AVanishedSubfolderCannotBeOpenedAndLeavesTheList)
{
    // The row is taken before the folder is removed, since the list is not read again in between.
    const int evt = rowOf(m_list, QStringLiteral("evt"));
    ASSERT_TRUE(QDir(m_meeting + "/evt").removeRecursively());
    QSignalSpy changed(&m_list, &FolderList::folderChanged);

    doubleClickRow(m_list, evt);

    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_list.folder(), m_meeting);
    // The row whose folder failed to open is dropped, while the other subfolders remain.
    EXPECT_EQ(rowOf(m_list, QStringLiteral("evt")), -1);
    EXPECT_GE(rowOf(m_list, QStringLiteral("Retour")), 0);
}

TEST_F(FolderListTest, TheRootHasNoTrailingFolderName)
{
    ASSERT_TRUE(m_list.setFolder(QDir::rootPath()));

    EXPECT_EQ(m_list.folder(), QDir::toNativeSeparators(QDir::rootPath()));
    // At the root there is a single ancestor, so the current row is 0.
    EXPECT_EQ(m_list.currentRow(), 0);
}

} // namespace
} // namespace vexar::ui
