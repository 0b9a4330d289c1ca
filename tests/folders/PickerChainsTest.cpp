/*
 * Tests that PickerChains keeps four drive, folder and file picker chains and their labels in
 * step, driving the lists with real mouse clicks in a shown window. Each test gets a fresh
 * ChainsWindow and a temporary tree of folders and files. ChainsWindow builds and names the
 * widgets, stores them in a PickerElements, and only then creates the PickerChains over it. The
 * tests check which labels a folder change, click or double-click rewrites, the order in which the
 * reactions run, and that values equal to the present ones set off nothing. Outside Windows,
 * PickerChainsDrives adds two more volume roots to test switching drives.
 */
#include "folders/PickerChains.h"

#include "folders/PathLabels.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"
#include "ui/ListClicks.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vexar::folders {
namespace {

using ui::DriveList;
using ui::FileList;
using ui::FolderList;
using vexar::testing::clickRow;
using vexar::testing::doubleClickRow;
using vexar::testing::makeFile;
using vexar::testing::makeFolder;
using vexar::testing::native;
using vexar::testing::rowOf;

// Folder labels end in this native separator while no file is picked, so the expected texts append
// it to a native path.
const QChar sep = QDir::separator();

// The elements of the four chains, laid out in one shown window, tied by one PickerChains.
struct ChainsWindow {
    // Each chain fills one column: its drive list in row 0, its folder list in row 1, and its file
    // list with a name pattern in row 2. The fourth chain has no file list.
    ChainsWindow()
    {
        auto* grid = new QGridLayout(&window);
        int column = 0;
        // The lambda captures column by reference and increments it after each call, so the order
        // of the four calls sets the columns 0 to 3.
        auto chain = [&](const char* drive, const char* folders, const char* files, const char* pattern) {
            auto* d = add<DriveList>(drive, grid, 0, column);
            auto* f = add<FolderList>(folders, grid, 1, column);
            FileList* l = nullptr;
            if (files) {
                l = add<FileList>(files, grid, 2, column);
                l->setPattern(QString::fromLatin1(pattern));
            }
            ++column;
            return std::make_tuple(d, f, l);
        };
        std::tie(e.Unite, e.Repertoire, e.Fichier) = chain("Unite", "Repertoire", "Fichier", "*.evt");
        std::tie(e.Unite2, e.Repertoire2, e.Fichier2) = chain("Unite2", "Repertoire2", "Fichier2", "*.cl");
        std::tie(e.Drivelif, e.Dirlif, e.Filelif) = chain("Drivelif", "Dirlif", "Filelif", "LSTRRSLT.txt");
        // This chain is given no file list, so the null third element is dropped.
        std::tie(e.Drivecsv, e.Dircsv, std::ignore) = chain("Drivecsv", "Dircsv", nullptr, nullptr);
        e.NomFic = add<QLabel>("NomFic", grid, 3, 0);
        e.NomFic2 = add<QLabel>("NomFic2", grid, 3, 1);
        e.NomFic3 = add<QLabel>("NomFic3", grid, 4, 1);
        e.Flif = add<QLabel>("Flif", grid, 3, 2);
        e.Fcsv = add<QLabel>("Fcsv", grid, 3, 3);
        e.List2 = add<QListWidget>("List2", grid, 4, 2);
        // Shown and sized so that each list has a visible viewport and item rectangles for the
        // mouse clicks to land on.
        window.resize(1000, 700);
        window.show();
        // Created last, once every widget is in e, because it is handed the filled PickerElements
        // and the tests expect its reactions from the first change.
        chains = std::make_unique<PickerChains>(e, text::PathStyle::native());
    }

    // The window becomes the widget's parent and so deletes it. The object name is what clickRow's
    // and the label loop's failure messages print.
    template <typename W> W* add(const char* name, QGridLayout* grid, int row, int column)
    {
        auto* widget = new W(&window);
        widget->setObjectName(QString::fromLatin1(name));
        grid->addWidget(widget, row, column);
        return widget;
    }

    QWidget window;
    PickerElements e;
    // Declared last so it is destroyed first, before the window deletes the widgets it was handed.
    std::unique_ptr<PickerChains> chains;
};

class PickerChainsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before the body runs if the temporary folder could not
        // be made.
        ASSERT_TRUE(m_dir.isValid());
        m_w = std::make_unique<ChainsWindow>();
        m_base = native(m_dir.path());
        // Res has two .cl reports, a .txt file and the subfolder old. Ret has two names that
        // differ only in letter case, against which the LSTRRSLT.txt pattern is checked. Evt has
        // two .evt files, and Cam stays empty.
        for (const char* folder : { "Res", "Res/old", "Ret", "Evt", "Cam" })
            makeFolder(m_base, QString::fromLatin1(folder));
        for (const char* file : { "Res/R12.cl", "Res/R13.cl", "Res/R13.txt", "Ret/LSTRRSLT.txt",
                 "Ret/LSTRslt.txt", "Evt/C01.evt", "Evt/C02.evt" })
            makeFile(m_base, QString::fromLatin1(file));
    }

    // native() runs cleanPath, so at("Res") gives the base, one native separator and Res, with no
    // doubled separator.
    QString at(const char* relative) const { return native(m_base + "/" + relative); }

    // Opens a folder by double-clicks from the temporary folder down, as the operator does.
    void open(FolderList* list, const char* relative)
    {
        // Starts at the base so that each name in relative is one double-click below the last. A
        // name that is not listed gives row -1, which the ASSERT_GE in doubleClickRow reports.
        ASSERT_TRUE(list->setFolder(m_base));
        for (const QString& name : QString::fromLatin1(relative).split(u'/'))
            doubleClickRow(*list, rowOf(*list, name));
        ASSERT_EQ(list->folder(), at(relative));
    }

    QTemporaryDir m_dir;
    QString m_base;
    std::unique_ptr<ChainsWindow> m_w;
};

TEST_F(PickerChainsTest, OpeningTheResultsFolderListsItsReportsAndKeepsTheFileName)
{
    PickerElements& e = m_w->e;
    // The name put in NomFic3 before the folder opens must survive the folder change.
    e.NomFic3->setText(QStringLiteral("R01.cl"));

    open(e.Repertoire2, "Res");

    EXPECT_EQ(e.Fichier2->folder(), at("Res"));
    // R13.txt and the subfolder old are left out by the *.cl pattern.
    EXPECT_EQ(e.Fichier2->names(), (QStringList { "R12.cl", "R13.cl" }));
    EXPECT_EQ(e.NomFic2->text(), at("Res") + sep);
    EXPECT_EQ(e.NomFic3->text(), QStringLiteral("R01.cl"));
}

TEST_F(PickerChainsTest, AClickOnAResultsReportNamesItForTheConversion)
{
    PickerElements& e = m_w->e;
    open(e.Repertoire2, "Res");

    clickRow(*e.Fichier2, rowOf(*e.Fichier2, QStringLiteral("R12.cl")));

    // A click writes the full path into NomFic2 but only the bare file name into NomFic3.
    EXPECT_EQ(e.NomFic2->text(), at("Res") + sep + "R12.cl");
    EXPECT_EQ(e.NomFic3->text(), QStringLiteral("R12.cl"));
}

TEST_F(PickerChainsTest, TheFolderLabelsRunNestedInsideTheFolderChange)
{
    PickerElements& e = m_w->e;
    QStringList seen;
    // Connected after the chains: runs once the whole chain has reacted to the change.
    QObject::connect(e.Repertoire2, &FolderList::folderChanged, [&] { seen << e.NomFic2->text(); });
    QObject::connect(e.Fichier2, &FileList::folderChanged, [&] { seen << "files " + e.Fichier2->folder(); });

    ASSERT_TRUE(e.Repertoire2->setFolder(at("Res")));

    // The file list's entry comes first. This shows the file list was repointed, and NomFic2
    // already set, while Repertoire2's folderChanged was still being delivered.
    EXPECT_EQ(seen, (QStringList { "files " + at("Res"), at("Res") + sep }));
}

TEST_F(PickerChainsTest, TheReturnFolderLabelEndsInASeparatorUntilTheReturnFileIsClicked)
{
    PickerElements& e = m_w->e;
    ASSERT_TRUE(e.Dirlif->setFolder(m_base));
    e.List2->addItems({ "R01.cl", "R02.cl" });
    // -1 records that Filelif never reported a folder change.
    int list2WhenFilesRead = -1;
    QObject::connect(e.Filelif, &FileList::folderChanged, [&] { list2WhenFilesRead = e.List2->count(); });
    QSignalSpy reset(m_w->chains.get(), &PickerChains::returnFileDoubleClicked);

    doubleClickRow(*e.Dirlif, rowOf(*e.Dirlif, QStringLiteral("Ret")));

    EXPECT_EQ(e.Filelif->names(), QStringList { "LSTRRSLT.txt" });
    EXPECT_EQ(e.Flif->text(), at("Ret") + sep);
    // The return file list is pointed at the folder first, then the converted names go.
    EXPECT_EQ(list2WhenFilesRead, 2);
    EXPECT_EQ(e.List2->count(), 0);
    // A double-click in the folder list is not the return-file double-click, so the spy stays at
    // zero.
    EXPECT_EQ(reset.count(), 0);

    clickRow(*e.Filelif, 0);
    // After a file is clicked, Flif holds the folder without its trailing separator.
    EXPECT_EQ(e.Flif->text(), at("Ret"));

    doubleClickRow(*e.Filelif, 0);
    // Only the double-click on a return file emits returnFileDoubleClicked.
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(PickerChainsTest, TheStartListLabelAlwaysHoldsTheFullName)
{
    PickerElements& e = m_w->e;
    QSignalSpy stop(m_w->chains.get(), &PickerChains::startListFileClicked);

    open(e.Repertoire, "Evt");
    EXPECT_EQ(e.NomFic->text(), at("Evt") + sep);
    EXPECT_EQ(e.Fichier->names(), (QStringList { "C01.evt", "C02.evt" }));

    clickRow(*e.Fichier, rowOf(*e.Fichier, QStringLiteral("C01.evt")));
    EXPECT_EQ(e.NomFic->text(), at("Evt") + sep + "C01.evt");
    // Each click on a start-list file emits startListFileClicked once.
    EXPECT_EQ(stop.count(), 1);

    // Whatever is assigned, the label comes back to the full name.
    m_w->chains->setNomFic(QStringLiteral("anything"));
    EXPECT_EQ(e.NomFic->text(), at("Evt") + sep + "C01.evt");

    // A new folder has nothing selected.
    ASSERT_TRUE(e.Repertoire->setFolder(at("Cam")));
    EXPECT_EQ(e.NomFic->text(), at("Cam") + sep);
}

TEST_F(PickerChainsTest, TheStartListFolderSetDirectlyAndThenInItsPicker)
{
    // The order in which the stored start-list folder comes back at start-up.
    PickerElements& e = m_w->e;
    QSignalSpy filesChanged(e.Fichier, &FileList::folderChanged);

    ASSERT_TRUE(e.Fichier->setFolder(at("Evt")));
    ASSERT_TRUE(e.Repertoire->setFolder(at("Evt")));
    ASSERT_TRUE(e.Unite->setDrive(DriveList::driveOf(at("Evt"))));
    e.Fichier->refresh();

    // Only the first step changed the folder. The later picker steps and refresh reach the same
    // folder and send no second folderChanged.
    EXPECT_EQ(filesChanged.count(), 1);
    EXPECT_EQ(e.NomFic->text(), at("Evt") + sep);
    EXPECT_EQ(e.Unite->drive(), DriveList::driveOf(at("Evt")));
}

TEST_F(PickerChainsTest, TheCameraFolderLabelHasNoTrailingSeparator)
{
    PickerElements& e = m_w->e;

    open(e.Dircsv, "Cam");

    // Unlike the other folder labels, Fcsv never takes a trailing separator.
    EXPECT_EQ(e.Fcsv->text(), at("Cam"));
}

TEST_F(PickerChainsTest, ASingleClickOnTheResultsFolderShowsNewReportsAndKeepsTheLabels)
{
    PickerElements& e = m_w->e;
    open(e.Repertoire2, "Res");
    clickRow(*e.Fichier2, rowOf(*e.Fichier2, QStringLiteral("R13.cl")));
    makeFile(at("Res"), QStringLiteral("R11.cl"));
    // The file added after the listing is not shown until something rereads the folder.
    EXPECT_EQ(e.Fichier2->names(), (QStringList { "R12.cl", "R13.cl" }));

    // A single click on a subfolder rereads the current folder and does not open the subfolder.
    clickRow(*e.Repertoire2, rowOf(*e.Repertoire2, QStringLiteral("old")));

    EXPECT_EQ(e.Fichier2->names(), (QStringList { "R11.cl", "R12.cl", "R13.cl" }));
    // The reread keeps R13.cl selected, and both labels keep naming it.
    EXPECT_EQ(e.Fichier2->selectedName(), QStringLiteral("R13.cl"));
    EXPECT_EQ(e.Repertoire2->folder(), at("Res"));
    EXPECT_EQ(e.NomFic2->text(), at("Res") + sep + "R13.cl");
    EXPECT_EQ(e.NomFic3->text(), QStringLiteral("R13.cl"));
}

TEST_F(PickerChainsTest, ASingleClickOnTheStartListFolderRereadsItsFiles)
{
    PickerElements& e = m_w->e;
    open(e.Repertoire, "Evt");
    makeFile(at("Evt"), QStringLiteral("C00.evt"));

    // Clicking the entry of the open folder itself rereads it, picking up C00.evt, and leaves no
    // file selected.
    clickRow(*e.Repertoire, rowOf(*e.Repertoire, QStringLiteral("Evt")));

    EXPECT_EQ(e.Fichier->names(), (QStringList { "C00.evt", "C01.evt", "C02.evt" }));
    EXPECT_EQ(e.NomFic->text(), at("Evt") + sep);
}

TEST_F(PickerChainsTest, ValuesEqualToThePresentOnesSetOffNothing)
{
    PickerElements& e = m_w->e;
    open(e.Repertoire2, "Res");
    open(e.Dirlif, "Ret");
    open(e.Dircsv, "Cam");
    e.List2->addItem(QStringLiteral("R12.cl"));
    // Marks that only a reaction would overwrite.
    for (QLabel* label : { e.NomFic2, e.NomFic3, e.Flif, e.Fcsv })
        label->setText(QStringLiteral("mark"));

    // Setting a value equal to the present one still returns true but must not re-run the chain.
    EXPECT_TRUE(e.Repertoire2->setFolder(at("Res")));
    EXPECT_TRUE(e.Unite2->setDrive(e.Unite2->drive()));
    EXPECT_TRUE(e.Dirlif->setFolder(at("Ret")));
    EXPECT_TRUE(e.Filelif->setFolder(at("Ret")));
    EXPECT_TRUE(e.Drivelif->setDrive(e.Drivelif->drive()));
    EXPECT_TRUE(e.Dircsv->setFolder(at("Cam")));
    // Double-clicking the folder that is already open is also no change.
    doubleClickRow(*e.Repertoire2, rowOf(*e.Repertoire2, QStringLiteral("Res")));

    for (QLabel* label : { e.NomFic2, e.NomFic3, e.Flif, e.Fcsv })
        EXPECT_EQ(label->text(), QStringLiteral("mark")) << label->objectName().toStdString();
    // List2 is not emptied, as it was when Dirlif really changed folder.
    EXPECT_EQ(e.List2->count(), 1);
}

TEST_F(PickerChainsTest, TheRootFolderKeepsItsSingleSeparator)
{
    PickerElements& e = m_w->e;
    // The root already ends in a separator (for example /), and its label must not add a second
    // one.
    const QString root = QDir::toNativeSeparators(QDir::rootPath());

    ASSERT_TRUE(e.Repertoire2->setFolder(root));
    ASSERT_TRUE(e.Dirlif->setFolder(root));
    ASSERT_TRUE(e.Repertoire->setFolder(root));

    EXPECT_EQ(e.NomFic2->text(), root);
    EXPECT_EQ(e.Flif->text(), root);
    EXPECT_EQ(e.NomFic->text(), root);
}

TEST_F(PickerChainsTest, AVanishedResultsFolderLeavesThePickersUsable)
{
    PickerElements& e = m_w->e;
    open(e.Repertoire2, "Res");
    clickRow(*e.Fichier2, rowOf(*e.Fichier2, QStringLiteral("R12.cl")));
    ASSERT_TRUE(QDir(at("Res")).removeRecursively());

    // The folder entry is clicked after Res has been deleted, so the reread has nothing to read.
    clickRow(*e.Repertoire2, rowOf(*e.Repertoire2, QStringLiteral("Res")));

    EXPECT_TRUE(e.Fichier2->readFailed());
    EXPECT_EQ(e.Fichier2->names(), QStringList());
    // A failed read leaves the label on the last picked file rather than clearing it.
    EXPECT_EQ(e.NomFic2->text(), at("Res") + sep + "R12.cl");

    // The operator goes up one level and on with the work.
    doubleClickRow(*e.Repertoire2, rowOf(*e.Repertoire2, QDir(m_base).dirName()));
    EXPECT_EQ(e.Repertoire2->folder(), m_base);
    EXPECT_FALSE(e.Fichier2->readFailed());
    EXPECT_EQ(e.NomFic2->text(), m_base + sep);
}

#ifndef _WIN32
// Two folders of a second temporary folder stand in for two more mounted volumes.
class PickerChainsDrives : public PickerChainsTest {
protected:
    void SetUp() override
    {
        // The roots are set before the base SetUp runs, so that the window's drive lists are built
        // already knowing them.
        ASSERT_TRUE(m_volumes.isValid());
        makeFolder(m_volumes.path(), QStringLiteral("volA/Res2"));
        makeFolder(m_volumes.path(), QStringLiteral("volB"));
        makeFile(m_volumes.path(), QStringLiteral("volA/Res2/R20.cl"));
        m_other = native(m_volumes.path() + "/volA");
        m_res2 = m_other + sep + "Res2";
        m_unreadable = native(m_volumes.path() + "/volB");
        ui::DriveList::setVolumeRoots({ m_other, m_unreadable });
        PickerChainsTest::SetUp();
        m_here = DriveList::driveOf(m_base);
        // The test relies on the temporary base being on the root drive, so that m_other is a
        // different drive.
        ASSERT_EQ(m_here, QStringLiteral("/"));
    }

    // The volume roots are static, so they are cleared again to keep them out of later tests.
    void TearDown() override { ui::DriveList::setVolumeRoots({}); }

    QTemporaryDir m_volumes;
    QString m_here;
    QString m_other;
    QString m_res2;
    QString m_unreadable;
};

TEST_F(PickerChainsDrives, AFolderOnAnotherDriveIsShownWithItsDrive)
{
    PickerElements& e = m_w->e;
    open(e.Repertoire2, "Res");
    QSignalSpy driveChanged(e.Unite2, &DriveList::driveChanged);

    // A folder on another drive moves Unite2 to that drive without emitting driveChanged.
    ASSERT_TRUE(e.Repertoire2->setFolder(m_res2));

    EXPECT_EQ(e.Unite2->drive(), m_other);
    EXPECT_EQ(driveChanged.count(), 0);
    EXPECT_EQ(e.Repertoire2->folder(), m_res2);
    EXPECT_EQ(e.Fichier2->names(), QStringList { "R20.cl" });

    // The drive step that follows a stored folder finds its drive already shown.
    EXPECT_TRUE(e.Unite2->setDrive(DriveList::driveOf(e.Repertoire2->folder())));
    EXPECT_EQ(e.Repertoire2->folder(), m_res2);
}

TEST_F(PickerChainsDrives, ChoosingADriveOpensItsLastFolderOrItsRoot)
{
    PickerElements& e = m_w->e;
    open(e.Repertoire2, "Res");

    // Nothing shown on the other drive yet: its root.
    ASSERT_TRUE(e.Unite2->setDrive(m_other));
    // A drive with no folder shown on it yet opens its root, and the label is built by folderLabel
    // in the same style.
    EXPECT_EQ(e.Repertoire2->folder(), DriveList::rootOf(m_other));
    EXPECT_EQ(e.NomFic2->text(), folderLabel(text::PathStyle::native(), DriveList::rootOf(m_other)));

    ASSERT_TRUE(e.Repertoire2->setFolder(m_res2));

    // Back and forth: each drive opens the last folder shown on it.
    ASSERT_TRUE(e.Unite2->setDrive(m_here));
    EXPECT_EQ(e.Repertoire2->folder(), at("Res"));
    EXPECT_EQ(e.Fichier2->names(), (QStringList { "R12.cl", "R13.cl" }));
    EXPECT_EQ(e.NomFic2->text(), at("Res") + sep);
    ASSERT_TRUE(e.Unite2->setDrive(m_other));
    EXPECT_EQ(e.Repertoire2->folder(), m_res2);

    // A last folder that has gone since: the root.
    ASSERT_TRUE(e.Unite2->setDrive(m_here));
    ASSERT_TRUE(QDir(m_res2).removeRecursively());
    // The last folder remembered for m_other was removed, so the drive falls back to its root.
    ASSERT_TRUE(e.Unite2->setDrive(m_other));
    EXPECT_EQ(e.Repertoire2->folder(), DriveList::rootOf(m_other));
}

TEST_F(PickerChainsDrives, ChoosingADriveInTheReturnChainEmptiesTheConvertedNames)
{
    PickerElements& e = m_w->e;
    open(e.Dirlif, "Ret");
    e.List2->addItem(QStringLiteral("R12.cl"));

    // Selecting through the combo index, as an operator would, rather than through setDrive.
    e.Drivelif->setCurrentIndex(e.Drivelif->findData(m_other));

    EXPECT_EQ(e.Dirlif->folder(), DriveList::rootOf(m_other));
    EXPECT_EQ(e.Filelif->folder(), DriveList::rootOf(m_other));
    EXPECT_EQ(e.Flif->text(), folderLabel(text::PathStyle::native(), DriveList::rootOf(m_other)));
    // A drive change in the return chain empties List2, as a return-folder change does.
    EXPECT_EQ(e.List2->count(), 0);
}

TEST_F(PickerChainsDrives, ADriveThatCannotBeReadLeavesTheFolderWhereItWas)
{
    PickerElements& e = m_w->e;
    open(e.Repertoire2, "Res");
    // Removing the folder makes that drive's root unreadable.
    ASSERT_TRUE(QDir(m_unreadable).removeRecursively());

    e.Unite2->setDrive(m_unreadable);

    EXPECT_EQ(e.Repertoire2->folder(), at("Res"));
    // The failed drive choice reverts Unite2 to the drive that was shown, and the lists and label
    // are left unchanged.
    EXPECT_EQ(e.Unite2->drive(), m_here);
    EXPECT_EQ(e.Fichier2->names(), (QStringList { "R12.cl", "R13.cl" }));
    EXPECT_EQ(e.NomFic2->text(), at("Res") + sep);
}
#endif

} // namespace
} // namespace vexar::folders
