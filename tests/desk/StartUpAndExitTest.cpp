// The main window's life on a Windows machine held in memory: the settings pushed into the
// pickers at start-up, in field order with every chain reacting; the hidden temporary-folder
// window; the exits and their settings; tabs, version box and camera format.
#include "MemoryDesk.h"

#include <cctype>
#include <optional>

namespace vexar::desktest {
namespace {

using desk::Element;

// StyleCamera shows this caption while StarFormat is unticked and kStar while it is ticked; kStar
// starts with a space, and every comparison is exact, so that space matters.
const std::string kLumiscope = "StartList pour Caméra Lumiscope";
const std::string kStar = " StartList pour Caméra LMC STAR";
// Every reading message on the status line starts with this full path; exit-write refusals quote
// only its last part, TempDir.ini.
const std::string kSettingsFile = R"(C:\Prog\TmpVexar\TempDir.ini)";

// The five folders of the settings examples on C:, the process's current folder C:\Start,
// and folders on D: for the temporary folder and the drive cases.
class WindowsMachine : public MemoryDesk {
public:
    // Windows path style makes drives and backslashes count, and C:\Start is what each picker
    // shows until a settings field moves it.
    WindowsMachine()
        : MemoryDesk(text::PathStyle::windows(), R"(C:\Start)")
    {
        // C:\Gone is left out on purpose, so the missing-folder tests fail on it; D:\Res, D:\Tmp
        // and E:\Ret give the drive-change cases their targets.
        for (const char* folder : { R"(C:\A)", R"(C:\B)", R"(C:\D)", R"(C:\E)", R"(C:\Tmp)", R"(D:\Res)",
                 R"(D:\Tmp)", R"(E:\Ret)", R"(C:\C2)" })
            fs.addFolder(folder);
        // The file lists filter these files. The first test expects Fichier to list only C01.evt
        // and Fichier2 to list a7.CL and R12.cl, in that order, without notes.txt.
        for (const char* file : { R"(C:\A\C01.evt)", R"(C:\C\R12.cl)", R"(C:\C\a7.CL)", R"(C:\C\notes.txt)",
                 R"(C:\D\LSTRRSLT.txt)", R"(D:\Res\R20.cl)" })
            fs.addFile(file);
    }

    // Fields count from 0, and field 0 is empty. Fields 1 to 4 are the start-list, csv, results
    // and lif folders, field 5 is the temporary folder and field 6 is the camera flag. For
    // example, lineWith("1") gives ";C:\A;C:\B;C:\C;C:\D;C:\E;1;".
    std::string lineWith(const std::string& flag) const
    {
        return R"(;C:\A;C:\B;C:\C;C:\D;C:\E;)" + flag + ";";
    }
};

// A fresh machine for each test, so no settings, files or view history carry over.
class StartUp : public ::testing::Test {
protected:
    WindowsMachine m;
};

// ---- the settings pushed at start-up ----------------------------------------------------------

TEST_F(StartUp, SettingsLineSetsTheFiveFoldersInFieldOrderWithTheirReactions)
{
    // A single line ended by CRLF, so exactly one line is applied.
    m.fs.settingsText = m.lineWith("1") + "\r\n";

    // startUp closes MSVexar, sets the tab, reads the settings and then applies each field, as the
    // dump below records.
    m.startUp();

    // Each folder runs its chain at once; steps that set a value already shown add nothing.
    EXPECT_EQ(m.view.dump(),
        "close:MSVexar tbsOptions settings:read Fichier NomFic Repertoire Dircsv Fcsv Repertoire2 Fichier2 "
        "NomFic2 "
        "Filelif Flif Dirlif TmpDir TempName StarFormat StyleCamera");
    // Lists read as "folder|files|". The NomFic labels gain a trailing backslash, but TempName
    // copies TmpDir as it is.
    EXPECT_EQ(m.value(Element::Fichier), R"(C:\A|C01.evt|)");
    EXPECT_EQ(m.value(Element::Repertoire), R"(C:\A)");
    EXPECT_EQ(m.value(Element::NomFic), R"(C:\A\)");
    EXPECT_EQ(m.value(Element::Dircsv), R"(C:\B)");
    EXPECT_EQ(m.value(Element::Fcsv), R"(C:\B)");
    EXPECT_EQ(m.value(Element::Repertoire2), R"(C:\C)");
    EXPECT_EQ(m.value(Element::Fichier2), R"(C:\C|a7.CL,R12.cl|)");
    EXPECT_EQ(m.value(Element::NomFic2), R"(C:\C\)");
    // No field feeds NomFic3, and it is absent from the dump too.
    EXPECT_EQ(m.value(Element::NomFic3), "");
    EXPECT_EQ(m.value(Element::Filelif), R"(C:\D|LSTRRSLT.txt|)");
    EXPECT_EQ(m.value(Element::Dirlif), R"(C:\D)");
    EXPECT_EQ(m.value(Element::Flif), R"(C:\D\)");
    EXPECT_EQ(m.value(Element::TmpDir), R"(C:\E)");
    EXPECT_EQ(m.value(Element::TempName), R"(C:\E)");
    EXPECT_EQ(m.value(Element::StarFormat), "1");
    EXPECT_EQ(m.value(Element::StyleCamera), kStar);
    EXPECT_EQ(m.value(Element::statusLine), "");
    // The timer stays off at its 4000 interval, because start-up never starts the automatic mode.
    EXPECT_EQ(m.value(Element::Timer1), "off/4000");
    // The failure text is streamed, so a failing run shows why the reading was judged bad.
    EXPECT_TRUE(m.desk().settingsReading().ok()) << m.desk().settingsReading().failure;
}

TEST_F(StartUp, WithoutSettingsEveryPickerStaysOnTheCurrentFolderAndNothingIsSaid)
{
    m.startUp();

    // The settings text is unset, so the reading changes no picker. StyleCamera is still set once,
    // even though StarFormat stays "0".
    EXPECT_EQ(m.view.dump(), "close:MSVexar tbsOptions settings:read StyleCamera");
    for (Element e :
        { Element::Repertoire, Element::Dircsv, Element::Repertoire2, Element::Dirlif, Element::TmpDir })
        EXPECT_EQ(m.value(e), R"(C:\Start)") << desk::elementName(e);
    // Drive lists show the lower-case letter and a colon.
    for (Element e :
        { Element::Unite, Element::Drivecsv, Element::Unite2, Element::Drivelif, Element::TmpDrive })
        EXPECT_EQ(m.value(e), "c:") << desk::elementName(e);
    // The labels follow changes only; nothing has changed yet.
    for (Element e : { Element::NomFic, Element::NomFic2, Element::NomFic3, Element::Flif, Element::Fcsv,
             Element::TempName, Element::Heure })
        EXPECT_EQ(m.value(e), "") << desk::elementName(e);
    EXPECT_EQ(m.value(Element::StyleCamera), kLumiscope);
    EXPECT_EQ(m.value(Element::StarFormat), "0");
    EXPECT_EQ(m.value(Element::fonctionauto), "&Marche");
    EXPECT_EQ(m.value(Element::statusLine), "");
    EXPECT_FALSE(m.desk().automaticModeRunning());
}

// One case for field 6: the text read, the states the box passes through, the caption left, and
// the flag written at exit.
struct FlagCase {
    const char* name;
    const char* field;
    std::vector<std::string> boxStates; // the check box at each of its changes
    std::string caption;
    const char* written;
};

class CameraFormatField : public ::testing::TestWithParam<FlagCase> { };

TEST_P(CameraFormatField, SetsTheBoxThenTheCaptionAndIsWrittenBackAsZeroOrOne)
{
    const FlagCase& c = GetParam();
    WindowsMachine m;
    // No line end here, so a last line without CRLF must still be read.
    m.fs.settingsText = m.lineWith(c.field);

    m.startUp();
    // The history lists each change of StarFormat. It is empty when the read value matches the
    // box's initial state or is rejected.
    EXPECT_EQ(m.view.history(Element::StarFormat), c.boxStates) << "field 6 \"" << c.field << "\"";
    EXPECT_EQ(m.value(Element::StyleCamera), c.caption) << "field 6 \"" << c.field << "\"";
    // The exit button writes the settings exactly once, which lets the written flag be checked.
    m.desk().cmdCancelClicked();

    ASSERT_EQ(m.fs.settingsWritten.size(), 1u);
    // The flag is written back from the box, not from the text read. So " 0.6 " comes back as "1"
    // and "2" comes back as "0".
    EXPECT_EQ(m.fs.settingsWritten[0], m.lineWith(c.written));
}

// " 0.6 " is trimmed and rounded to 1. "7" and "" leave the box untouched, and "2" passes through
// indeterminate before start-up clears it.
INSTANTIATE_TEST_SUITE_P(Fields, CameraFormatField,
    ::testing::Values(FlagCase { "Ticked", "1", { "1" }, kStar, "1" },
        // indeterminate while reading, cleared by the start-up
        FlagCase { "Indeterminate", "2", { "2", "0" }, kLumiscope, "0" },
        FlagCase { "NotTicked", "0", {}, kLumiscope, "0" },
        FlagCase { "RoundedToTicked", " 0.6 ", { "1" }, kStar, "1" },
        // no state of the box: it keeps its own
        FlagCase { "Empty", "", {}, kLumiscope, "0" }, FlagCase { "OutOfRange", "7", {}, kLumiscope, "0" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, ALineWithTwoFieldsSetsTheStartListChainOnlyAndSaysWhy)
{
    // Splitting gives only fields 0 and 1. Field 1 is applied, and then the reading stops at field
    // 2.
    m.fs.settingsText = R"(;C:\A)";

    m.startUp();

    EXPECT_EQ(m.value(Element::Fichier), R"(C:\A|C01.evt|)");
    EXPECT_EQ(m.value(Element::Repertoire), R"(C:\A)");
    EXPECT_EQ(m.value(Element::Unite), "c:");
    EXPECT_EQ(m.value(Element::NomFic), R"(C:\A\)");
    for (Element e : { Element::Dircsv, Element::Repertoire2, Element::Dirlif, Element::TmpDir })
        EXPECT_EQ(m.value(e), R"(C:\Start)") << desk::elementName(e);
    // Fcsv stays empty because the csv chain never ran.
    EXPECT_EQ(m.value(Element::Fcsv), "");
    EXPECT_EQ(m.value(Element::StarFormat), "0");
    // Failures are reported as path, line number and reason, in French.
    EXPECT_EQ(
        m.value(Element::statusLine), kSettingsFile + " : ligne 1 : la ligne s'arrête avant le champ 2");
}

TEST_F(StartUp, OfTwoValidLinesTheSecondWins)
{
    // The first line has flag 0. The second changes the results folder, the temporary folder and
    // the flag, and each line's chains run fully before the next line.
    m.fs.settingsText = m.lineWith("0") + "\r\n" + R"(;C:\A;C:\B;C:\C2;C:\D;C:\Tmp;1;)" + "\r\n";

    m.startUp();

    EXPECT_EQ(m.value(Element::Repertoire2), R"(C:\C2)");
    EXPECT_EQ(m.value(Element::NomFic2), R"(C:\C2\)");
    EXPECT_EQ(m.value(Element::TmpDir), R"(C:\Tmp)");
    EXPECT_EQ(m.value(Element::StarFormat), "1");
    // linesApplied counts the lines whose fields were applied, which is two here.
    EXPECT_EQ(m.desk().settingsReading().linesApplied, 2);
    // Each line ran its chains in turn.
    EXPECT_EQ(m.view.history(Element::NomFic2), (std::vector<std::string> { R"(C:\C\)", R"(C:\C2\)" }));
}

TEST_F(StartUp, AMissingFolderIsReportedAndKeptForTheNextStartTheOthersAreRestored)
{
    // Field 3 names a folder that does not exist.
    m.fs.settingsText = R"(;C:\A;C:\B;C:\Gone;C:\D;C:\E;1;)";

    m.startUp();

    EXPECT_EQ(m.value(Element::Repertoire), R"(C:\A)");
    EXPECT_EQ(m.value(Element::Dircsv), R"(C:\B)");
    EXPECT_EQ(m.value(Element::Repertoire2), R"(C:\Start)");
    // A failed field leaves its picker on the current folder and never starts its chain. Fields 4
    // to 6 after it are still applied.
    EXPECT_EQ(m.value(Element::NomFic2), "") << "the results chain was not touched";
    EXPECT_EQ(m.value(Element::Dirlif), R"(C:\D)");
    EXPECT_EQ(m.value(Element::TmpDir), R"(C:\E)");
    EXPECT_EQ(m.value(Element::StarFormat), "1");
    // The doubled backslash in the literal is a single one in the message.
    EXPECT_EQ(m.value(Element::statusLine),
        kSettingsFile + " : ligne 1 : champ 3 : le dossier « C:\\Gone » est introuvable");

    // The folder may come back (a share that was down): the exit keeps its text.
    m.desk().cmdCancelClicked();
    ASSERT_EQ(m.fs.settingsWritten.size(), 1u);
    // The exit writes field 3's text as read, C:\Gone, even though the picker shows C:\Start.
    EXPECT_EQ(m.fs.settingsWritten[0], R"(;C:\A;C:\B;C:\Gone;C:\D;C:\E;1;)");
}

TEST_F(StartUp, AFolderChosenInPlaceOfAMissingOneIsTheOneWritten)
{
    m.fs.settingsText = R"(;C:\A;C:\B;C:\Gone;C:\D;C:\E;1;)";
    m.startUp();

    // open simulates picking a folder in that picker. Once the operator has chosen, the chosen
    // folder replaces the text kept for field 3.
    m.open(Element::Repertoire2, R"(D:\Res)");
    m.desk().cmdCancelClicked();

    ASSERT_EQ(m.fs.settingsWritten.size(), 1u);
    EXPECT_EQ(m.fs.settingsWritten[0], R"(;C:\A;C:\B;D:\Res;C:\D;C:\E;1;)");
}

TEST_F(StartUp, AnUnreadableSettingsFileIsReportedAndTheWindowOpensAllTheSame)
{
    // The read fails outright, so no field is applied.
    m.fs.settingsReadError = "lecture refusée";

    m.startUp();

    EXPECT_EQ(m.value(Element::statusLine),
        kSettingsFile + " : lecture refusée ; réglages laissés tels quels à la sortie");
    EXPECT_EQ(m.value(Element::Repertoire2), R"(C:\Start)");
    EXPECT_EQ(m.value(Element::StyleCamera), kLumiscope);
}

// The drive list follows the folder of its folder list: a folder stored on another drive than
// the one shown when reading begins comes back as stored, with its drive.
TEST_F(StartUp, AStoredFolderOnAnotherDriveComesBackWithItsDrive)
{
    // d: would otherwise open at its root. The stored D:\Res must win over that last folder of the
    // drive.
    m.fs.setDriveCurrentFolder("d:", R"(D:\)");
    m.fs.settingsText = R"(;C:\A;C:\B;D:\Res;E:\Ret;D:\Tmp;0;)";

    m.startUp();

    EXPECT_TRUE(m.desk().settingsReading().ok()) << m.desk().settingsReading().failure;
    EXPECT_EQ(m.value(Element::Repertoire2), R"(D:\Res)");
    // Unite2 changes to d: to match the stored folder, but Unite stays c: because its folder is on
    // C:.
    EXPECT_EQ(m.value(Element::Unite2), "d:");
    EXPECT_EQ(m.value(Element::Fichier2), R"(D:\Res|R20.cl|)");
    EXPECT_EQ(m.value(Element::Dirlif), R"(E:\Ret)");
    EXPECT_EQ(m.value(Element::Drivelif), "e:");
    EXPECT_EQ(m.value(Element::TmpDir), R"(D:\Tmp)");
    EXPECT_EQ(m.value(Element::Unite), "c:");

    m.desk().cmdCancelClicked();
    ASSERT_EQ(m.fs.settingsWritten.size(), 1u);
    // Each folder is written back as it was stored, drives included.
    EXPECT_EQ(m.fs.settingsWritten[0], R"(;C:\A;C:\B;D:\Res;E:\Ret;D:\Tmp;0;)");
}

TEST_F(StartUp, WhatTheExitWritesTheNextStartUpRestores)
{
    m.startUp();
    // Choosing the same folders again still counts as a choice. The temporary folder is never
    // touched and is written as C:\Start.
    m.open(Element::Repertoire, R"(C:\A)");
    m.open(Element::Dircsv, R"(C:\B)");
    m.open(Element::Repertoire2, R"(D:\Res)");
    m.open(Element::Dirlif, R"(E:\Ret)");
    // One click ticks the box, so field 6 is written as 1.
    m.desk().starFormatClicked();
    m.desk().cmdCancelClicked();
    ASSERT_EQ(m.fs.settingsWritten.size(), 1u);
    EXPECT_EQ(m.fs.settingsWritten[0], R"(;C:\A;C:\B;D:\Res;E:\Ret;C:\Start;1;)");

    // A second desk starts from the same folder with a copy of the first machine's files,
    // including the written settings.
    MemoryDesk next(text::PathStyle::windows(), R"(C:\Start)");
    next.fs = m.fs;
    // The copied file system keeps no event callback from the first machine.
    next.fs.onEvent = nullptr;
    next.startUp();
    EXPECT_EQ(next.desk().currentSettings().resultsFolder, R"(D:\Res)");
    // E:\Ret holds no files, so its list is empty between the separators.
    EXPECT_EQ(next.value(Element::Filelif), R"(E:\Ret||)");
    EXPECT_EQ(next.value(Element::StyleCamera), kStar);
}

// ---- the hidden window of the temporary folder -----------------------------------------------

TEST_F(StartUp, TheTemporaryFolderIsTheCurrentFolderUntilTheSettingsSetIt)
{
    // build shows the window without reading settings. The hidden temporary-folder window starts
    // on the current folder and its label stays empty.
    m.build();
    EXPECT_EQ(m.value(Element::TmpDir), R"(C:\Start)");
    EXPECT_EQ(m.value(Element::TmpDrive), "c:");
    EXPECT_EQ(m.value(Element::TempName), "");
}

TEST_F(StartUp, ATemporaryFolderOnTheDriveShownIsKeptAndNamed)
{
    // Field 5 is C:\Tmp, on the drive already shown.
    m.fs.settingsText = R"(;C:\A;C:\B;C:\C;C:\D;C:\Tmp;0;)";

    m.startUp();

    EXPECT_EQ(m.value(Element::TmpDir), R"(C:\Tmp)");
    EXPECT_EQ(m.value(Element::TempName), R"(C:\Tmp)");
    // TmpDrive never changes because it already shows c:.
    EXPECT_EQ(m.view.history(Element::TmpDrive), std::vector<std::string>());
}

TEST_F(StartUp, ATemporaryFolderOnAnotherDriveBringsTheDriveAlong)
{
    m.fs.settingsText = R"(;C:\A;C:\B;C:\C;C:\D;D:\Tmp;0;)";

    m.startUp();

    // The drive change comes between the folder and its label, in that order, before the caption.
    EXPECT_NE(m.view.dump().find("TmpDir TmpDrive TempName StyleCamera"), std::string::npos) << m.view.dump();
    EXPECT_EQ(m.value(Element::TmpDir), R"(D:\Tmp)");
    EXPECT_EQ(m.value(Element::TmpDrive), "d:");
    EXPECT_EQ(m.value(Element::TempName), R"(D:\Tmp)");

    // Each drive opens the last folder shown on it.
    m.desk().driveChosen(Element::TmpDrive, "c:");
    EXPECT_EQ(m.value(Element::TmpDir), R"(C:\Start)");
    EXPECT_EQ(m.value(Element::TempName), R"(C:\Start)");
    m.desk().driveChosen(Element::TmpDrive, "d:");
    EXPECT_EQ(m.value(Element::TmpDir), R"(D:\Tmp)");
}

// ---- where an installed program starts -------------------------------------------------------

// A program installed under Program Files and started from its shortcut, whose current folder is
// the program's own; or the same program copied by hand to a stick and started from there.
const std::string kProgramFiles = R"(C:\Program Files\Vexar Sorvane)";
// Documents folder of the user that the installed program falls back to.
const std::string kDocuments = R"(C:\Users\chrono\Documents)";
const std::string kUserFolder = R"(C:\Users\chrono\AppData\Roaming\vexar-sorvane\TmpVexar)";
// The temporary subfolder that start-up creates under the user's folder when the program is
// installed.
const std::string kUserTemporary = kUserFolder + R"(\listes-temporaires)";
// A folder on a removable drive where a copied program runs.
const std::string kStick = R"(E:\Chrono\Vexar)";

// One start-up place: where the program runs, what the machine offers, and the folders and message
// expected.
struct PlaceCase {
    const char* name;
    bool installed;
    std::string programFolder; // also the folder it is started from
    bool documents; // the user has a documents folder
    std::string makeFolderError; // making the user's temporary folder fails so
    // An empty optional means no settings file at all, which differs from an empty text.
    std::optional<std::string> settings;
    std::string pickers; // where the five pickers' folders are after start-up
    std::string temporary;
    std::string said; // the status line after start-up
};

class StartFolders : public ::testing::TestWithParam<PlaceCase> { };

TEST_P(StartFolders, OfAnInstalledOrCopiedProgram)
{
    const PlaceCase& c = GetParam();
    MemoryDesk m(text::PathStyle::windows(), c.programFolder);
    // C:\A gives the case with settings elsewhere a folder that exists.
    for (const std::string& folder : { kDocuments, kUserFolder, std::string(R"(C:\A)") })
        m.fs.addFolder(folder);
    if (!c.documents)
        m.fs.remove(kDocuments);
    // The installed flag, program folder, user folder and documents folder, in that order.
    m.fs.place = { c.installed, c.programFolder, kUserFolder, kDocuments };
    // An empty text means making the user's temporary folder succeeds.
    m.fs.makeFolderError = c.makeFolderError;
    m.fs.settingsText = c.settings;

    m.startUp();

    for (Element e : { Element::Repertoire, Element::Dircsv, Element::Repertoire2, Element::Dirlif })
        EXPECT_EQ(m.value(e), c.pickers) << desk::elementName(e);
    EXPECT_EQ(m.value(Element::Fichier).substr(0, c.pickers.size()), c.pickers);
    EXPECT_EQ(m.value(Element::TmpDir), c.temporary);
    // The expected drive comes from the first letter of the temporary folder. For example,
    // "C:\Users\..." gives "c:".
    const std::string drive { char(std::tolower(static_cast<unsigned char>(c.temporary[0]))), ':' };
    EXPECT_EQ(m.value(Element::TmpDrive), drive);
    EXPECT_EQ(m.value(Element::statusLine), c.said);
    // The temporary subfolder exists only for an installed program whose folder creation did not
    // fail.
    EXPECT_EQ(m.fs.exists(kUserTemporary), c.installed && c.makeFolderError.empty());

    // The exit keeps them: the next start opens where this one did.
    m.desk().cmdCancelClicked();
    const std::string written
        = ";" + c.pickers + ";" + c.pickers + ";" + c.pickers + ";" + c.pickers + ";" + c.temporary + ";0;";
    EXPECT_EQ(m.fs.settingsWritten, std::vector<std::string> { written });
}

// A settings line with the program folder in all five folder fields.
const std::string kProgramFilesLine = ";" + kProgramFiles + ";" + kProgramFiles + ";" + kProgramFiles + ";"
    + kProgramFiles + ";" + kProgramFiles + ";0;";

// Without documents, the pickers fall back to the program folder. If the user folder is refused,
// the temporary folder falls back to documents without a message. The replacement message names
// each replacement once, not once per field.
INSTANTIATE_TEST_SUITE_P(Programs, StartFolders,
    ::testing::Values(
        // Nothing of the program's folder, which a user may not write to and which stays behind
        // after the program is removed.
        PlaceCase {
            "InstalledFirstStart", true, kProgramFiles, true, "", {}, kDocuments, kUserTemporary, "" },
        PlaceCase { "InstalledWithoutDocuments", true, kProgramFiles, false, "", {}, kProgramFiles,
            kUserTemporary, "" },
        PlaceCase { "InstalledUserFolderRefused", true, kProgramFiles, true, "accès refusé", {}, kDocuments,
            kDocuments, "" },
        // An earlier version's first start stored the program's folder everywhere.
        PlaceCase { "InstalledSettingsNamingItsOwnFolder", true, kProgramFiles, true, "", kProgramFilesLine,
            kDocuments, kUserTemporary,
            R"(C:\Prog\TmpVexar\TempDir.ini : « C:\Program Files\Vexar Sorvane » est dans le dossier du )"
            "programme, remplacé par « "
                + kDocuments + " » ; « " + kProgramFiles
                + " » est dans le dossier du programme, remplacé par « " + kUserTemporary + " »" },
        PlaceCase { "InstalledSettingsElsewhere", true, kProgramFiles, true, "",
            R"(;C:\A;C:\A;C:\A;C:\A;C:\A;0;)", R"(C:\A)", R"(C:\A)", "" },
        // A program copied by hand starts where it was started, and keeps its folders.
        PlaceCase { "CopiedFirstStart", false, kStick, true, "", {}, kStick, kStick, "" },
        PlaceCase { "CopiedSettingsNamingItsOwnFolder", false, kStick, true, "",
            ";" + kStick + ";" + kStick + ";" + kStick + ";" + kStick + ";" + kStick + ";0;", kStick, kStick,
            "" }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- exits --------------------------------------------------------------------------------------

class Exit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Start-up with no settings, then one click on the switch starts the automatic mode and
        // its timer.
        m.startUp();
        // The automatic mode runs: the timer is on.
        m.desk().fonctionautoClicked();
        ASSERT_EQ(m.value(Element::Timer1), "on/4000");
        // The view history is cleared, so the tests see only what the exit does.
        m.view.clear();
    }

    // What an exit writes when no picker or box has changed.
    const std::string kStartLine = R"(;C:\Start;C:\Start;C:\Start;C:\Start;C:\Start;0;)";
    WindowsMachine m;
};

TEST_F(Exit, TheButtonSwitchesTheTimerOffWritesTheSettingsAndEnds)
{
    m.desk().cmdCancelClicked();

    // The button switches the timer off before it writes, and end:0 marks an end after a
    // successful save.
    EXPECT_EQ(m.view.dump(), "Timer1 settings:write end:0");
    EXPECT_EQ(m.value(Element::Timer1), "off/4000");
    EXPECT_EQ(m.fs.settingsWritten, std::vector<std::string> { kStartLine });
}

TEST_F(Exit, TheCloseBoxWritesTheSettingsAndEndsLeavingTheTimerAlone)
{
    m.desk().windowClosing();

    // The close box writes and ends but leaves the timer as it was.
    EXPECT_EQ(m.view.dump(), "settings:write end:0");
    EXPECT_EQ(m.fs.settingsWritten, std::vector<std::string> { kStartLine });
}

TEST_F(Exit, NothingAfterTheEndWritesAgain)
{
    m.desk().cmdCancelClicked();
    m.view.clear();

    m.desk().windowClosing();
    m.desk().cmdCancelClicked();

    // Once the window has ended, neither way of leaving writes or records anything.
    EXPECT_EQ(m.view.dump(), "");
    EXPECT_EQ(m.fs.settingsWritten.size(), 1u);
}

enum class Way { Button, CloseBox };

// The way the first exit takes decides the word the status line asks for. Any way taken second
// ends the window.
struct RefusedCase {
    const char* name;
    Way first;
    Way second;
    const char* again; // what the status line asks after the first refusal
};

class ExitRefused : public ::testing::TestWithParam<RefusedCase> {
protected:
    // Leaves through the Sortir button or through the window's close box.
    static void leave(desk::Desk& desk, Way way)
    {
        if (way == Way::Button)
            desk.cmdCancelClicked();
        else
            desk.windowClosing();
    }
};

TEST_P(ExitRefused, KeepsTheWindowOnceWithTheReasonThenEndsUnsaved)
{
    const RefusedCase& c = GetParam();
    WindowsMachine m;
    m.startUp();
    // The write error is set after start-up, so reading succeeded and only the exit fails.
    m.fs.settingsWriteError = "dossier TmpVexar en lecture seule";

    leave(m.desk(), c.first);
    // An endStatus of -1 means the window has not ended.
    EXPECT_EQ(m.view.endStatus, -1) << "the window stays open";
    EXPECT_EQ(m.value(Element::statusLine),
        std::string("TempDir.ini : dossier TmpVexar en lecture seule — ") + c.again
            + " de nouveau pour quitter sans les enregistrer");

    leave(m.desk(), c.second);
    // The second attempt ends with status 1 and saves nothing, whichever way it takes.
    EXPECT_EQ(m.view.endStatus, 1);
    EXPECT_EQ(m.fs.settingsWritten.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitRefused,
    ::testing::Values(RefusedCase { "ButtonTwice", Way::Button, Way::Button, "Sortir" },
        RefusedCase { "CloseBoxTwice", Way::CloseBox, Way::CloseBox, "fermer" },
        RefusedCase { "ButtonThenCloseBox", Way::Button, Way::CloseBox, "Sortir" },
        RefusedCase { "CloseBoxThenButton", Way::CloseBox, Way::Button, "fermer" }),
    [](const auto& info) { return std::string(info.param.name); });

// A settings file that is there but could not be read (no read permission, over the size
// limit) holds folders the window never showed: no exit replaces them with the start folder,
// even after the operator chose other folders.
class UnreadableSettingsExit : public ::testing::TestWithParam<RefusedCase> { };

// Only the first way is used from the case, and a single exit is enough.
TEST_P(UnreadableSettingsExit, LeavesTheFileAsItIsAndEndsAtOnce)
{
    WindowsMachine m;
    m.fs.settingsReadError = "le fichier dépasse la taille permise de 65536 octets";
    m.startUp();
    // The operator chooses another folder, and the unread file must still not be replaced.
    m.open(Element::Repertoire2, R"(D:\Res)");

    if (GetParam().first == Way::Button)
        m.desk().cmdCancelClicked();
    else
        m.desk().windowClosing();

    EXPECT_EQ(m.fs.settingsWritten.size(), 0u) << "the unread file was replaced";
    EXPECT_EQ(m.view.endStatus, 0) << "nothing failed: the file was left on purpose";
}

INSTANTIATE_TEST_SUITE_P(Ways, UnreadableSettingsExit,
    ::testing::Values(RefusedCase { "Button", Way::Button, Way::Button, "" },
        RefusedCase { "CloseBox", Way::CloseBox, Way::CloseBox, "" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Exit, ASecondExitThatCanWriteSavesTheSettingsAndEndsWell)
{
    // The first exit is refused while the disk is full; the error is then cleared.
    m.fs.settingsWriteError = "disque plein";
    m.desk().cmdCancelClicked();
    ASSERT_EQ(m.view.endStatus, -1);
    m.fs.settingsWriteError.clear();

    m.desk().cmdCancelClicked();

    EXPECT_EQ(m.fs.settingsWritten, std::vector<std::string> { kStartLine });
    // A second exit that writes successfully ends with 0 rather than 1.
    EXPECT_EQ(m.view.endStatus, 0) << "the settings were saved";
}

TEST_F(Exit, AfterARefusedExitTheTimerIsOffAndTheSwitchStopsTheMode)
{
    m.fs.settingsWriteError = "disque plein";
    m.desk().cmdCancelClicked();
    // The refused exit already switched the timer off, but the mode still counts as running and
    // the switch still reads "&Arrêt".
    EXPECT_EQ(m.value(Element::Timer1), "off/4000");
    EXPECT_TRUE(m.desk().automaticModeRunning());
    EXPECT_EQ(m.value(Element::fonctionauto), "&Arrêt");

    // The next click stops the mode and shows the waiting text, and the timer stays off.
    m.desk().fonctionautoClicked();

    EXPECT_FALSE(m.desk().automaticModeRunning());
    EXPECT_EQ(m.value(Element::fonctionauto), "&Marche");
    EXPECT_EQ(m.value(Element::Heure), "En Attente");
    EXPECT_EQ(m.value(Element::Timer1), "off/4000");
}

// ---- tabs, version box, camera format ---------------------------------------------------------

TEST_F(StartUp, ATabClickClosesTheStartListWindowAndArrangesThePages)
{
    m.startUp();
    m.view.clear();

    // evtcsvClicked opens the MSVexar window, and the tab click closes it before it sets the tab.
    m.desk().evtcsvClicked();
    m.desk().tabClicked(0);

    EXPECT_EQ(m.view.dump(), "open:MSVexar close:MSVexar tbsOptions");
    EXPECT_EQ(m.value(Element::tbsOptions), "0");
}

TEST_F(StartUp, CtrlTabGoesToTheNextTabAndFromTheLastBackToTheFirst)
{
    m.startUp();
    m.view.clear();

    // Each step closes MSVexar and sets the tab, and the last tab wraps back to 0.
    m.desk().nextTab();
    EXPECT_EQ(m.value(Element::tbsOptions), "1");
    m.desk().nextTab();
    EXPECT_EQ(m.value(Element::tbsOptions), "0");
    // An index past the last tab produces no event.
    m.desk().tabClicked(2); // no third tab: nothing

    EXPECT_EQ(m.view.dump(), "close:MSVexar tbsOptions close:MSVexar tbsOptions");
}

// The expected placement and state of each page for one clicked tab.
struct TabRow {
    const char* name;
    int tab;
    desk::Page startListPage;
    desk::Page resultsPage;
    bool cameraFormatShown;
};

class Tabs : public ::testing::TestWithParam<TabRow> { };

TEST_P(Tabs, EachTabShowsItsPageAndPutsTheOtherOutOfTheWindowDisabled)
{
    const TabRow& row = GetParam();
    WindowsMachine m;
    m.startUp();
    // The other tab is clicked first, so the click on row.tab is a real change.
    m.desk().tabClicked(1 - row.tab);
    m.desk().tabClicked(row.tab);
    const desk::DeskState& s = m.desk().state();
    EXPECT_EQ(s.picOptions[0].left, row.startListPage.left);
    EXPECT_EQ(s.picOptions[0].enabled, row.startListPage.enabled);
    EXPECT_EQ(s.picOptions[1].left, row.resultsPage.left);
    EXPECT_EQ(s.picOptions[1].enabled, row.resultsPage.enabled);
    EXPECT_EQ(s.cameraFormatShown, row.cameraFormatShown);
    // The indexes are crossed: tab 0 shows picOptions[1], the results page, and tab 1 shows
    // picOptions[0].
    EXPECT_EQ(s.tabs[std::size_t(row.tab)].page, row.tab == 0 ? 1 : 0);
}

// A left position of -20000 moves a page out of the window. The start-list page sits at 210, and
// the camera-format box shows only on its tab.
INSTANTIATE_TEST_SUITE_P(TwoTabs, Tabs,
    ::testing::Values(TabRow { "Results", 0, { -20000, false }, { 0, true }, false },
        TabRow { "StartList", 1, { 210, true }, { -20000, false }, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, StartUpShowsTheResultsTabWithItsCaptionsAndTheStartListPageOut)
{
    m.startUp();
    const desk::DeskState& s = m.desk().state();
    ASSERT_EQ(s.tabs.size(), 2u);
    EXPECT_EQ(s.tabs[0].caption, "Fichier VEXAR -> SORVANE 2024");
    EXPECT_EQ(s.tabs[1].caption, "Liste *.evt -> Caméra");
    // Start-up selects tab 0, the results tab, so the start-list page is out of the window,
    // disabled, and the camera-format box is hidden.
    EXPECT_EQ(s.tbsOptions, 0);
    EXPECT_EQ(s.picOptions[1].left, 0);
    EXPECT_EQ(s.picOptions[0].left, -20000);
    EXPECT_FALSE(s.picOptions[0].enabled);
    EXPECT_FALSE(s.cameraFormatShown);
}

TEST_F(StartUp, TheVersionBoxAsksAndChangesNothing)
{
    m.startUp();
    m.view.clear();

    m.desk().versionChosen();

    // Exactly one box is shown with this title. The window stays open and no settings are written.
    EXPECT_EQ(m.view.dump(), "box:Version Soft VexarSorvane");
    ASSERT_EQ(m.view.boxes.size(), 1u);
    EXPECT_EQ(m.view.boxes[0].text, "Version 2025_6 du 06/2025_LMCQ_Sorvane");
    EXPECT_EQ(m.view.endStatus, -1);
    EXPECT_TRUE(m.fs.settingsWritten.empty());
}

TEST_F(StartUp, TheCameraFormatBoxTurnsAndItsCaptionFollows)
{
    m.startUp();
    m.view.clear();

    // Each click turns the box and sets the caption. Two clicks bring back "0" and kLumiscope.
    m.desk().starFormatClicked();
    EXPECT_EQ(m.view.dump(), "StarFormat StyleCamera");
    EXPECT_EQ(m.value(Element::StyleCamera), kStar);
    m.desk().starFormatClicked();
    EXPECT_EQ(m.value(Element::StarFormat), "0");
    EXPECT_EQ(m.value(Element::StyleCamera), kLumiscope);
}

} // namespace
} // namespace vexar::desktest
