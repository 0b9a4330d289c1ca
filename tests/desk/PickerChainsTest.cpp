// The four picker chains (drive, folder, file list, labels) on a Windows machine held in
// memory: the labels the conversions read, the nested order of the reactions, drives.
#include "MemoryDesk.h"

#include <functional>

namespace vexar::desktest {
namespace {

using desk::Element;

// C: holds the process's current folder, the start lists and the camera folder; D: the
// results reports (also at its root); E: the return files (also at its root).
class WindowsMachine : public MemoryDesk {
public:
    // Builds the machine in the Windows style with C:\Start as the process's current folder;
    // addFile makes each missing parent folder, so D:\Res and E:\Ret exist before any folder is
    // added.
    WindowsMachine()
        : MemoryDesk(text::PathStyle::windows(), R"(C:\Start)")
    {
        for (const char* file : { R"(C:\Evt\C01.evt)", R"(C:\Evt\C02.evt)", R"(D:\Res\R12.cl)",
                 R"(D:\Res\R13.cl)", R"(D:\Res\R13.txt)", R"(D:\R12.cl)", R"(E:\Ret\LSTRRSLT.txt)",
                 R"(E:\Ret\LSTRslt.txt)", R"(E:\LSTRRSLT.txt)" })
            fs.addFile(file);
        // C:\Cam holds no files, so a file list opened there is empty. D:\Res\old gives the
        // results folder a subfolder row to click, open and remove.
        for (const char* folder : { R"(C:\Cam)", R"(D:\Res\old)" })
            fs.addFolder(folder);
    }
};

class PickerChains : public ::testing::Test {
protected:
    // Each test starts from the desk's startup state, where the results chain shows C:\Start on
    // drive "c:", as the refused-drive test checks.
    void SetUp() override { m.startUp(); }

    WindowsMachine m;
};

// ---- the labels, as the operator's moves leave them --------------------------------------------

struct LabelCase {
    // The test name's suffix, taken by the naming lambda at the instantiation.
    const char* name;
    // The operator's steps, run on a machine that has already started up.
    std::function<void(MemoryDesk&)> moves;
    // Each element paired with the value it must show after the moves; elements not named are not
    // checked.
    std::vector<std::pair<Element, std::string>> shown;
};

class PickerLabels : public ::testing::TestWithParam<LabelCase> { };

TEST_P(PickerLabels, FollowTheOperatorsMoves)
{
    // A fresh machine for each case, because a parameterised test cannot use the PickerChains
    // fixture.
    WindowsMachine m;
    m.startUp();
    GetParam().moves(m);
    // The element's name goes into the failure message, so a failing case says which label
    // differed.
    for (const auto& [element, expected] : GetParam().shown)
        EXPECT_EQ(m.value(element), expected) << desk::elementName(element);
}

INSTANTIATE_TEST_SUITE_P(Examples, PickerLabels,
    ::testing::Values(
        // the results chain: a click names the report, a folder change names the folder
        LabelCase { "ClickReport",
            [](MemoryDesk& m) {
                m.open(Element::Repertoire2, R"(D:\Res)");
                m.clickFile(Element::Fichier2, "R12.cl");
            },
            { { Element::NomFic2, R"(D:\Res\R12.cl)" }, { Element::NomFic3, "R12.cl" } } },
        LabelCase { "ClickReportAtDriveRoot",
            [](MemoryDesk& m) {
                // At a drive root the label joins "D:\" and "R12.cl" with no second separator,
                // giving "D:\R12.cl".
                m.open(Element::Repertoire2, R"(D:\)");
                m.clickFile(Element::Fichier2, "R12.cl");
            },
            { { Element::NomFic2, R"(D:\R12.cl)" }, { Element::NomFic3, "R12.cl" } } },
        LabelCase { "OpenResultsFolderKeepsTheFileName",
            [](MemoryDesk& m) {
                m.open(Element::Repertoire2, R"(D:\)");
                m.clickFile(Element::Fichier2, "R12.cl");
                // Opening a folder renames NomFic2 to the folder with a trailing separator, while
                // NomFic3 keeps the last clicked name. The list's selection is empty because
                // R12.cl was clicked in D:\, not here.
                m.open(Element::Repertoire2, R"(D:\Res)");
            },
            { { Element::NomFic2, R"(D:\Res\)" }, { Element::NomFic3, "R12.cl" },
                { Element::Fichier2, R"(D:\Res|R12.cl,R13.cl|)" } } },
        LabelCase { "OpenResultsDriveRoot", [](MemoryDesk& m) { m.open(Element::Repertoire2, R"(D:\)"); },
            { { Element::NomFic2, R"(D:\)" }, { Element::Unite2, "d:" } } },
        // the return chain: the folder with a separator, then as is after a click
        LabelCase { "OpenReturnFolder", [](MemoryDesk& m) { m.open(Element::Dirlif, R"(E:\Ret)"); },
            { { Element::Flif, R"(E:\Ret\)" }, { Element::Filelif, R"(E:\Ret|LSTRRSLT.txt|)" } } },
        LabelCase { "ClickReturnFile",
            [](MemoryDesk& m) {
                m.open(Element::Dirlif, R"(E:\Ret)");
                // After a click, Flif drops the trailing separator that opening the folder put in,
                // giving "E:\Ret" rather than "E:\Ret\".
                m.clickFile(Element::Filelif, "LSTRRSLT.txt");
            },
            { { Element::Flif, R"(E:\Ret)" } } },
        LabelCase { "OpenReturnDriveRoot", [](MemoryDesk& m) { m.open(Element::Dirlif, R"(E:\)"); },
            { { Element::Flif, R"(E:\)" } } },
        LabelCase { "ClickReturnFileAtDriveRoot",
            [](MemoryDesk& m) {
                m.open(Element::Dirlif, R"(E:\)");
                // At the drive root Flif reads "E:\" both after the open and after the click,
                // since the root's own separator stays.
                m.clickFile(Element::Filelif, "LSTRRSLT.txt");
            },
            { { Element::Flif, R"(E:\)" } } },
        // the start-list chain: the label always holds the full name
        LabelCase { "OpenStartListFolder", [](MemoryDesk& m) { m.open(Element::Repertoire, R"(C:\Evt)"); },
            { { Element::NomFic, R"(C:\Evt\)" } } },
        LabelCase { "ClickStartList",
            [](MemoryDesk& m) {
                m.open(Element::Repertoire, R"(C:\Evt)");
                m.clickFile(Element::Fichier, "C01.evt");
            },
            { { Element::NomFic, R"(C:\Evt\C01.evt)" } } },
        LabelCase { "AnotherStartListFolderHasNothingSelected",
            [](MemoryDesk& m) {
                m.open(Element::Repertoire, R"(C:\Evt)");
                m.clickFile(Element::Fichier, "C01.evt");
                // Changing folder clears the selection. C:\Cam has no files, so the list shows the
                // folder with nothing between the bars.
                m.open(Element::Repertoire, R"(C:\Cam)");
            },
            { { Element::NomFic, R"(C:\Cam\)" }, { Element::Fichier, R"(C:\Cam||)" } } },
        // the camera folder: as is, no separator
        LabelCase { "OpenCameraFolder", [](MemoryDesk& m) { m.open(Element::Dircsv, R"(C:\Cam)"); },
            { { Element::Fcsv, R"(C:\Cam)" } } }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the order of the reactions ---------------------------------------------------------------

TEST_F(PickerChains, AFolderChangeRunsItsChainNestedBeforeTheNextStep)
{
    m.open(Element::Repertoire2, R"(D:\)");
    m.view.clear();

    m.desk().folderOpened(Element::Repertoire2, m.folderRow(Element::Repertoire2, R"(D:\Res)"));

    // The file list is read and its label set inside the folder's change, in that order.
    EXPECT_EQ(m.view.dump(), "Repertoire2 Fichier2 NomFic2");
    // Exactly one value in the history proves the file list was read once during the change.
    EXPECT_EQ(m.view.history(Element::Fichier2), std::vector<std::string> { R"(D:\Res|R12.cl,R13.cl|)" });
}

TEST_F(PickerChains, AnotherReturnFolderIsListedThenForgetsTheConvertedReports)
{
    m.open(Element::Dirlif, R"(E:\)");
    m.open(Element::Repertoire2, R"(D:\Res)");
    m.desk().fonctionautoClicked();
    // The first click and tick must come before the list is checked, so that List2 holds both
    // names.
    m.desk().timerTicked(); // records R12.cl and R13.cl as converted
    m.desk().fonctionautoClicked();
    ASSERT_EQ(m.value(Element::List2), "R12.cl,R13.cl");
    m.view.clear();

    m.desk().folderOpened(Element::Dirlif, m.folderRow(Element::Dirlif, R"(E:\Ret)"));

    // The return folder's change reads Filelif, sets Flif, then clears List2, all nested inside
    // the Dirlif change.
    EXPECT_EQ(m.view.dump(), "Dirlif Filelif Flif List2");
    EXPECT_EQ(m.value(Element::List2), "");
    EXPECT_EQ(m.value(Element::Flif), R"(E:\Ret\)");
}

TEST_F(PickerChains, ValuesEqualToThePresentOnesSetOffNothing)
{
    m.open(Element::Repertoire2, R"(D:\Res)");
    m.open(Element::Dirlif, R"(E:\Ret)");
    m.clickFile(Element::Fichier2, "R12.cl");
    m.view.clear();

    m.desk().driveChosen(Element::Unite2, "d:");
    // "D:" is the present drive in another case; the empty dump shows the comparison ignores case
    // on Windows.
    m.desk().driveChosen(Element::Unite2, "D:");
    m.desk().driveChosen(Element::Drivelif, "e:");
    m.desk().folderOpened(Element::Repertoire2, m.folderRow(Element::Repertoire2, R"(D:\Res)"));
    m.desk().folderOpened(Element::Dirlif, m.folderRow(Element::Dirlif, R"(E:\Ret)"));
    // This click repeats the earlier one on R12.cl. It reaches the labels, but their values do not
    // change, so nothing is recorded.
    m.clickFile(Element::Fichier2, "R12.cl");

    // The click on the entry already selected sets its labels again, to what they hold.
    EXPECT_EQ(m.view.dump(), "");
    EXPECT_EQ(m.value(Element::NomFic2), R"(D:\Res\R12.cl)");
}

TEST_F(PickerChains, ARowOutsideTheListDoesNothing)
{
    m.view.clear();
    // Each file list gets a row past its end and a negative row, for both a click and a double
    // click.
    for (Element list : { Element::Fichier, Element::Fichier2, Element::Filelif }) {
        m.desk().fileClicked(list, 99);
        m.desk().fileClicked(list, -1);
        m.desk().fileDoubleClicked(list, 99);
    }
    m.desk().folderOpened(Element::Repertoire2, 99);
    m.desk().folderClicked(Element::Repertoire2, -1);
    // No element changes, the status line included, so a bad row is dropped without a message.
    EXPECT_EQ(m.view.dump(), "");
}

// ---- single clicks on a folder list: the file list is read again ------------------------------

TEST_F(PickerChains, ASingleClickOnTheResultsFolderShowsNewReportsAndKeepsTheLabels)
{
    m.open(Element::Repertoire2, R"(D:\Res)");
    m.clickFile(Element::Fichier2, "R13.cl");
    // R11.cl appears after the list was read; the assertion shows the list does not notice it
    // until it is read again.
    m.fs.addFile(R"(D:\Res\R11.cl)");
    ASSERT_EQ(m.value(Element::Fichier2), R"(D:\Res|R12.cl,R13.cl|R13.cl)") << "read only when asked";
    m.view.clear();

    // Clicking the old row rereads D:\Res and does not open old. R11.cl is sorted in first, and
    // the selection R13.cl survives.
    m.desk().folderClicked(Element::Repertoire2, m.folderRow(Element::Repertoire2, R"(D:\Res\old)"));

    EXPECT_EQ(m.view.dump(), "Fichier2");
    EXPECT_EQ(m.value(Element::Fichier2), R"(D:\Res|R11.cl,R12.cl,R13.cl|R13.cl)");
    EXPECT_EQ(m.value(Element::Repertoire2), R"(D:\Res)");
    EXPECT_EQ(m.value(Element::NomFic2), R"(D:\Res\R13.cl)");
    EXPECT_EQ(m.value(Element::NomFic3), "R13.cl");
}

TEST_F(PickerChains, ASingleClickOnTheStartListFolderRereadsItsFiles)
{
    m.open(Element::Repertoire, R"(C:\Evt)");
    m.fs.addFile(R"(C:\Evt\C00.evt)");
    // One file is added and one removed, so the reread must show both changes.
    m.fs.remove(R"(C:\Evt\C02.evt)");

    m.desk().folderClicked(Element::Repertoire, m.folderRow(Element::Repertoire, R"(C:\Evt)"));

    EXPECT_EQ(m.value(Element::Fichier), R"(C:\Evt|C00.evt,C01.evt|)");
    EXPECT_EQ(m.value(Element::NomFic), R"(C:\Evt\)");
}

TEST_F(PickerChains, ARereadDropsTheSelectionWhoseFileIsGone)
{
    m.open(Element::Repertoire2, R"(D:\Res)");
    m.clickFile(Element::Fichier2, "R12.cl");
    m.fs.remove(R"(D:\Res\R12.cl)");

    m.desk().folderClicked(Element::Repertoire2, 0);

    EXPECT_EQ(m.value(Element::Fichier2), R"(D:\Res|R13.cl|)");
    // The list drops R12.cl, but NomFic2 still names the removed file.
    EXPECT_EQ(m.value(Element::NomFic2), R"(D:\Res\R12.cl)") << "the label changes on a click only";
}

// ---- drives ------------------------------------------------------------------------------------

TEST_F(PickerChains, ADriveOpensTheFolderTheSystemKeepsCurrentOnIt)
{
    // The system's remembered folder for "d:", used because the results chain has shown nothing on
    // D: yet.
    m.fs.setDriveCurrentFolder("d:", R"(D:\Res)");
    m.view.clear();

    m.desk().driveChosen(Element::Unite2, "d:");

    // Choosing the drive nests the folder change, the file read and the label, in that order.
    EXPECT_EQ(m.view.dump(), "Unite2 Repertoire2 Fichier2 NomFic2");
    EXPECT_EQ(m.value(Element::Repertoire2), R"(D:\Res)");
    EXPECT_EQ(m.value(Element::NomFic2), R"(D:\Res\)");
    EXPECT_EQ(m.value(Element::Fichier2), R"(D:\Res|R12.cl,R13.cl|)");
}

TEST_F(PickerChains, ADriveWithNoCurrentFolderOnRecordOpensItsRoot)
{
    m.desk().driveChosen(Element::Drivelif, "e:");

    EXPECT_EQ(m.value(Element::Dirlif), R"(E:\)");
    // With no folder on record for e:, its root is opened and Flif keeps the root's separator.
    EXPECT_EQ(m.value(Element::Flif), R"(E:\)");
}

TEST_F(PickerChains, ADriveOpensTheLastFolderShownOnItDuringTheRun)
{
    m.open(Element::Repertoire2, R"(D:\Res\old)");

    // Drive c: returns to C:\Start, the folder startup showed there.
    m.desk().driveChosen(Element::Unite2, "c:");
    EXPECT_EQ(m.value(Element::Repertoire2), R"(C:\Start)");
    m.desk().driveChosen(Element::Unite2, "d:");
    EXPECT_EQ(m.value(Element::Repertoire2), R"(D:\Res\old)");

    // A last folder gone since: the drive's current folder.
    m.desk().driveChosen(Element::Unite2, "c:");
    m.fs.remove(R"(D:\Res\old)");
    m.desk().driveChosen(Element::Unite2, "d:");
    // With D:\Res\old gone and no system folder set for d:, the chain falls back to the drive
    // root.
    EXPECT_EQ(m.value(Element::Repertoire2), R"(D:\)");
    EXPECT_EQ(m.value(Element::NomFic2), R"(D:\)");
}

TEST_F(PickerChains, EachChainRemembersItsOwnFolderPerDrive)
{
    m.open(Element::Repertoire2, R"(D:\Res)");

    m.desk().driveChosen(Element::Drivelif, "d:");

    // The results chain opened D:\Res, but the return chain keeps its own memory and opens the
    // root.
    EXPECT_EQ(m.value(Element::Dirlif), R"(D:\)") << "the return chain never showed D:\\Res";
}

TEST_F(PickerChains, AnotherDriveInTheReturnChainForgetsTheConvertedReports)
{
    m.open(Element::Repertoire2, R"(D:\Res)");
    m.desk().fonctionautoClicked();
    m.desk().timerTicked();
    ASSERT_EQ(m.value(Element::List2), "R12.cl,R13.cl");

    m.desk().driveChosen(Element::Drivelif, "e:");

    // Only the root's return file is listed, matching the filter on the E:\Ret names.
    EXPECT_EQ(m.value(Element::Filelif), R"(E:\|LSTRRSLT.txt|)");
    EXPECT_EQ(m.value(Element::List2), "");
}

TEST_F(PickerChains, ADriveThatCannotBeReadLeavesTheChainWhereItWas)
{
    m.fs.addUnreadableDrive("f:");
    m.open(Element::Repertoire2, R"(D:\Res)");
    m.view.clear();

    // f: is listed by the system but cannot be read.
    m.desk().driveChosen(Element::Unite2, "f:");

    EXPECT_EQ(m.value(Element::Unite2), "d:");
    EXPECT_EQ(m.value(Element::Repertoire2), R"(D:\Res)");
    EXPECT_EQ(m.value(Element::NomFic2), R"(D:\Res\)");
    EXPECT_EQ(m.value(Element::statusLine), "f: : lecteur illisible");
    // The list showed the drive a moment, then the one it keeps again.
    const std::vector<std::string> shown = m.view.history(Element::Unite2);
    // The history must be non-empty before front() and back() are read.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "f:");
    EXPECT_EQ(shown.back(), "d:");
}

TEST_F(PickerChains, ADriveThatIsNotThereIsRefused)
{
    m.view.clear();

    // q: is not among the drives the machine lists.
    m.desk().driveChosen(Element::Unite2, "q:");

    EXPECT_EQ(m.value(Element::Unite2), "c:");
    EXPECT_EQ(m.value(Element::Repertoire2), R"(C:\Start)");
    // Only Unite2 is redrawn; the folder and file lists stay untouched.
    EXPECT_EQ(m.view.dump(), "Unite2") << "the list is shown again with the drive it keeps";
}

// ---- folders that vanish -----------------------------------------------------------------------

TEST_F(PickerChains, AVanishedResultsFolderIsReportedAndThePickersStayUsable)
{
    m.open(Element::Repertoire2, R"(D:\Res)");
    m.clickFile(Element::Fichier2, "R12.cl");
    m.fs.remove(R"(D:\Res)");

    m.desk().folderClicked(Element::Repertoire2, m.folderRow(Element::Repertoire2, R"(D:\Res)"));

    EXPECT_EQ(m.value(Element::Fichier2), R"(D:\Res||)");
    EXPECT_EQ(m.s().Fichier2.readError, "dossier introuvable");
    EXPECT_EQ(m.value(Element::statusLine), R"(D:\Res : dossier introuvable)");
    // The failed read leaves NomFic2 naming the file clicked before the folder went.
    EXPECT_EQ(m.value(Element::NomFic2), R"(D:\Res\R12.cl)");

    // Up one level and on with the work.
    m.desk().folderOpened(Element::Repertoire2, m.folderRow(Element::Repertoire2, R"(D:\)"));
    EXPECT_EQ(m.value(Element::Fichier2), R"(D:\|R12.cl|)");
    // Opening a folder that can be read clears the earlier read error.
    EXPECT_EQ(m.s().Fichier2.readError, "");
    EXPECT_EQ(m.value(Element::NomFic2), R"(D:\)");
}

TEST_F(PickerChains, AVanishedSubfolderCannotBeOpenedAndLeavesTheList)
{
    m.open(Element::Repertoire2, R"(D:\Res)");
    // The row is taken before the removal, because afterwards the folder no longer has a row.
    const int old = m.folderRow(Element::Repertoire2, R"(D:\Res\old)");
    ASSERT_GE(old, 0);
    m.fs.remove(R"(D:\Res\old)");
    m.view.clear();

    m.desk().folderOpened(Element::Repertoire2, old);

    EXPECT_EQ(m.value(Element::Repertoire2), R"(D:\Res)");
    EXPECT_EQ(m.folderRow(Element::Repertoire2, R"(D:\Res\old)"), -1);
    EXPECT_EQ(m.value(Element::statusLine), R"(D:\Res\old : dossier introuvable)");
    // The error is said first, then the folder list is redrawn without the vanished row, while
    // Repertoire2 stays on D:\Res.
    EXPECT_EQ(m.view.dump(), "statusLine Repertoire2");
}

// ---- the folder list's rows --------------------------------------------------------------------

TEST_F(PickerChains, AFolderListShowsItsAncestorsThenItsSubfoldersInNameOrder)
{
    m.fs.addFolder(R"(D:\Res\Zeta)");
    m.fs.addFolder(R"(D:\Res\alpha)");
    m.open(Element::Repertoire2, R"(D:\Res)");

    std::vector<std::string> rows;
    for (const desk::FolderEntry& e : m.s().Repertoire2.entries)
        rows.push_back(std::to_string(e.depth) + (e.open ? "+" : "-") + e.name + "=" + e.folder);
    // Ancestors are marked "+" with rising depth and subfolders "-" one level deeper. Sorting
    // ignores case: alpha, old, Zeta, though "Z" sorts before "a" by character code.
    EXPECT_EQ(rows,
        (std::vector<std::string> { R"(0+D:\=D:\)", R"(1+Res=D:\Res)", R"(2-alpha=D:\Res\alpha)",
            R"(2-old=D:\Res\old)", R"(2-Zeta=D:\Res\Zeta)" }));
    // Row 1 is D:\Res, the folder that is open.
    EXPECT_EQ(m.s().Repertoire2.highlighted, 1);
}

TEST(PickerChainsShare, ANetworkShareIsAFolderOnNoDrive)
{
    WindowsMachine d;
    d.fs.addFile(R"(\\srv\meet\Res\R20.cl)");
    // The settings hold the share as the results folder; addFile above made \\srv\meet\Res before
    // startup reads them.
    d.fs.settingsText = R"(;C:\Evt;C:\Cam;\\srv\meet\Res;E:\Ret;C:\Start;0;)";
    d.startUp();

    // The folder is shown; its drive step refuses it, which is said, and the next field is read.
    EXPECT_EQ(d.value(Element::Fichier2), R"(\\srv\meet\Res|R20.cl|)");
    EXPECT_EQ(d.value(Element::NomFic2), R"(\\srv\meet\Res\)");
    // The share has no drive, so Unite2 keeps "c:" while the folder list shows the share.
    EXPECT_EQ(d.value(Element::Unite2), "c:");
    // The fields after the refused one are still applied, so the return chain opens E:\Ret.
    EXPECT_EQ(d.value(Element::Dirlif), R"(E:\Ret)");
    std::vector<std::string> rows;
    for (const desk::FolderEntry& e : d.s().Repertoire2.entries)
        rows.push_back(e.name + "=" + e.folder);
    // A share's rows start at "\\srv\meet", with no drive row above it.
    EXPECT_EQ(rows, (std::vector<std::string> { R"(\\srv\meet=\\srv\meet)", R"(Res=\\srv\meet\Res)" }));
    EXPECT_EQ(d.value(Element::statusLine),
        R"(C:\Prog\TmpVexar\TempDir.ini : ligne 1 : champ 3 : le lecteur du dossier « \\srv\meet\Res » n'est pas disponible)");
}

// ---- a system without drive letters: volumes stand in for drives ------------------------------

class PosixVolumes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // /media/usb becomes a second root beside "/"; the file added under it makes its res
        // folder.
        m.fs.addVolume("/media/usb");
        for (const char* file : { "/media/usb/res/R20.cl", "/srv/res/R12.cl", "/R1.cl" })
            m.fs.addFile(file);
        m.startUp();
    }

    // A POSIX machine whose process starts in /home/op/start, which becomes the folder shown for
    // "/".
    MemoryDesk m { text::PathStyle::posix(), "/home/op/start" };
};

TEST_F(PosixVolumes, AVolumeOpensItsRootThenItsLastFolder)
{
    m.desk().driveChosen(Element::Unite2, "/media/usb");
    // A volume with no folder on record opens its root, shown without a separator but labelled
    // with one.
    EXPECT_EQ(m.value(Element::Repertoire2), "/media/usb");
    EXPECT_EQ(m.value(Element::NomFic2), "/media/usb/");

    m.open(Element::Repertoire2, "/media/usb/res");
    m.desk().driveChosen(Element::Unite2, "/");
    EXPECT_EQ(m.value(Element::Repertoire2), "/home/op/start");
    m.desk().driveChosen(Element::Unite2, "/media/usb");
    EXPECT_EQ(m.value(Element::Repertoire2), "/media/usb/res");
    EXPECT_EQ(m.value(Element::Fichier2), "/media/usb/res|R20.cl|");
}

TEST_F(PosixVolumes, AFolderOnAnotherVolumeOpenedInTheListBringsItsVolumeAlong)
{
    m.open(Element::Repertoire2, "/media");
    m.view.clear();

    // Opening usb from /media crosses to another volume.
    m.desk().folderOpened(Element::Repertoire2, m.folderRow(Element::Repertoire2, "/media/usb"));

    // The drive list follows the folder without opening anything itself.
    EXPECT_EQ(m.view.dump(), "Repertoire2 Unite2 Fichier2 NomFic2");
    EXPECT_EQ(m.value(Element::Unite2), "/media/usb");
}

TEST_F(PosixVolumes, TheRootKeepsItsSingleSeparatorAndTheSweepPutsASecondIn)
{
    m.open(Element::Repertoire2, "/");
    EXPECT_EQ(m.value(Element::NomFic2), "/");
    m.clickFile(Element::Fichier2, "R1.cl");
    // The root's single "/" joined with "R1.cl" gives "/R1.cl", not "//R1.cl".
    EXPECT_EQ(m.value(Element::NomFic2), "/R1.cl");

    m.desk().fonctionautoClicked();
    m.desk().timerTicked();
    // Only the last value of NomFic2 during the sweep is checked, and it holds the doubled
    // separator.
    EXPECT_EQ(m.view.history(Element::NomFic2).back(), "//R1.cl");
}

} // namespace
} // namespace vexar::desktest
