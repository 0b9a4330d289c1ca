/*
 * Checks Form2, the temporary-folder window. The main window loads it hidden, only once, on the
 * first request for the temporary folder or when settings are read. The tests also check that its
 * folder list, name label and drive list follow each other, and that choosing a drive reopens the
 * last folder shown on it.
 */
#include "MainWindowFixture.h"
#include "ui/DriveList.h"
#include "ui/FolderList.h"

#include <QPushButton>
#include <QStorageInfo>

namespace vexar::shell {
namespace {

using ui::DriveList;

TEST_F(MainWindowTest, TemporaryFolderWindowIsLoadedOnFirstUseAndNeverShown)
{
    frmOptions& w = open();
    // Before temporaryFolder() is called, no Form2 child exists yet.
    EXPECT_EQ(w.findChild<Form2*>(), nullptr) << "no settings were read: nothing used the window yet";
    EXPECT_EQ(w.temporaryFolder(), path("start"));
    Form2* form = w.findChild<Form2*>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Sauvegarde Fichier StarlistTemp"));
    EXPECT_EQ(form->TmpValide->text(), QStringLiteral("&Validation"));
    EXPECT_EQ(w.form2(), form) << "loaded once for the whole run";
}

TEST_F(MainWindowTest, SettingsLoadTheTemporaryFolderWindowHidden)
{
    // With settings present, opening alone creates the window and sets its folder from them.
    putSettings(lineWith(QStringLiteral("0")));
    frmOptions& w = open();
    Form2* form = w.findChild<Form2*>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(form->TmpDir->folder(), path("tmp"));
    EXPECT_EQ(form->TempName->text(), path("tmp"));
    EXPECT_EQ(form->TmpDrive->drive(), DriveList::driveOf(path("tmp")));
}

TEST_F(MainWindowTest, TemporaryFolderNameFollowsTheFolderAndADriveOpensItsLastFolder)
{
    Form2 form;
    ASSERT_TRUE(form.TmpDir->setFolder(path("tmp")));
    EXPECT_EQ(form.TempName->text(), path("tmp"));
    EXPECT_EQ(form.TmpDrive->drive(), DriveList::driveOf(path("tmp")));

    const QString ownDrive = form.TmpDrive->drive();
    QString otherDrive;
    // Looks for another drive whose root is readable. /proc is skipped, and the test is skipped
    // when no such drive exists.
    for (const QString& drive : form.TmpDrive->drives()) {
        if (drive != ownDrive && QFileInfo(DriveList::rootOf(drive)).isReadable()
            && DriveList::rootOf(drive) != QStringLiteral("/proc")) {
            otherDrive = drive;
            break;
        }
    }
    if (otherDrive.isEmpty())
        GTEST_SKIP() << "only one drive on this machine";
    ASSERT_TRUE(form.TmpDrive->setDrive(otherDrive));
    // A drive with no folder shown on it yet opens at its root.
    EXPECT_EQ(form.TmpDir->folder(), DriveList::rootOf(otherDrive));
    EXPECT_EQ(form.TempName->text(), DriveList::rootOf(otherDrive));
    ASSERT_TRUE(form.TmpDrive->setDrive(ownDrive));
    EXPECT_EQ(form.TmpDir->folder(), path("tmp")) << "a drive opens the last folder shown on it";
}

} // namespace
} // namespace vexar::shell
