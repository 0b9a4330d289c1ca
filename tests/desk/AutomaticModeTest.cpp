// The automatic mode's switch, timer and captions, the labels of its sweep, the manual
// conversion without a report and the reset of the return files, on a Windows machine held in
// memory. Nothing here needs a conversion to succeed; those are in ConversionRunsTest.cpp.
#include "MemoryDesk.h"
#include "desk/Messages.h"
#include "results/ReturnRecords.h"

namespace vexar::desktest {
namespace {

using desk::Element;

const std::string kRunning = "&Arrêt";
const std::string kStopped = "&Marche";
const std::string kWaiting = "En Attente";
// The stopped caption and waiting text padded with one space on each side, as shown after a manual
// conversion; the tests tell a stop by hand from a plain stop only by these spaces.
const std::string kStoppedByHand = " &Marche ";
const std::string kWaitingByHand = " En Attente ";

class WindowsMachine : public MemoryDesk {
public:
    WindowsMachine()
        : MemoryDesk(text::PathStyle::windows(), R"(C:\Start)")
    {
        // One start list, two reports in the results folder, a third report at the root of D: for
        // the drive-root sweep, and a race return file in the return folder.
        for (const char* file : { R"(C:\Evt\C01.evt)", R"(D:\Res\R12.cl)", R"(D:\Res\R13.cl)", R"(D:\R12.cl)",
                 R"(E:\Ret\LSTRRSLT.txt)" })
            fs.addFile(file);
        // An empty folder beside the reports, opened by the tests that need a results folder with
        // no report in it.
        fs.addFolder(R"(D:\Res\old)");
        // The settings line, read field by field between semicolons: start-list folder C:\Evt,
        // C:\Start, results folder D:\Res, return folder E:\Ret, temporary folder C:\Start, then
        // the layout flag 0.
        fs.settingsText = R"(;C:\Evt;C:\Start;D:\Res;E:\Ret;C:\Start;0;)";
    }
};

class AutomaticMode : public ::testing::Test {
protected:
    // The start-up reads those settings. The empty status line asserted here means it said
    // nothing, so each test's status checks see only what its own steps produced.
    void SetUp() override
    {
        m.startUp();
        ASSERT_EQ(m.value(Element::statusLine), "");
    }

    // gtest builds a new fixture for each test, so every test starts from the same untouched
    // machine.
    WindowsMachine m;
};

// ---- the switch, the timer and the captions ----------------------------------------------------

TEST_F(AutomaticMode, TheFirstLookComesAfterFourSecondsThenEverySecondAcrossStopsAndStarts)
{
    // Starting arms the timer at 4000 ms. The first tick drops it to 1000 ms. The stop keeps that
    // period, and the restart arms 1000 ms again, not 4000.
    m.desk().fonctionautoClicked();
    // The clock only changes what Heure shows; the timer history asserted below does not depend on
    // it.
    m.fs.time = "14:32:07";
    m.desk().timerTicked();
    m.desk().fonctionautoClicked();
    m.desk().fonctionautoClicked();

    EXPECT_EQ(m.view.history(Element::Timer1),
        (std::vector<std::string> { "on/4000", "on/1000", "off/1000", "on/1000" }));
}

TEST_F(AutomaticMode, ATickShowsTheTimeOfItsLook)
{
    m.desk().fonctionautoClicked();
    // This first tick already moves the period to a second, so after the clear the next tick has
    // nothing to change but the clock.
    m.desk().timerTicked();
    m.view.clear();
    m.fs.time = "14:32:07";

    m.desk().timerTicked();

    EXPECT_EQ(m.value(Element::Heure), "14:32:07");
    // Nothing new, the period already a second's: the clock, nothing else.
    EXPECT_EQ(m.view.dump(), "Heure");
}

TEST_F(AutomaticMode, CaptionsAndWaitingTextsOfEveryChangeOfState)
{
    // Checks the caption, the Heure text, the running flag and the timer's enabled flag together;
    // `after` names the step in any failure message.
    const auto shows
        = [&](const std::string& caption, const std::string& heure, bool running, const char* after) {
              EXPECT_EQ(m.value(Element::fonctionauto), caption) << after;
              EXPECT_EQ(m.value(Element::Heure), heure) << after;
              EXPECT_EQ(m.desk().automaticModeRunning(), running) << after;
              EXPECT_EQ(m.s().Timer1.enabled, running) << after;
          };
    shows(kStopped, "", false, "start-up");

    m.desk().fonctionautoClicked();
    // Starting shows the look's time at once; with no time set, the machine's clock reads
    // 09:00:00.
    shows(kRunning, "09:00:00", true, "start");
    m.desk().fonctionautoClicked();
    shows(kStopped, kWaiting, false, "stop");

    m.desk().fonctionautoClicked();
    // Choosing a start list while running stops the mode, with the plain captions rather than the
    // padded ones.
    m.clickFile(Element::Fichier, "C01.evt");
    shows(kStopped, kWaiting, false, "start-list file chosen while running");

    // A manual conversion gives the padded captions whether the mode was stopped or running.
    m.desk().cllifClicked();
    shows(kStoppedByHand, kWaitingByHand, false, "manual conversion while stopped");
    // Choosing a start list after a manual conversion turns the padded captions back into the
    // plain ones.
    m.clickFile(Element::Fichier, "C01.evt");
    shows(kStopped, kWaiting, false, "start-list file chosen while stopped");

    m.desk().fonctionautoClicked();
    m.desk().cllifClicked();
    shows(kStoppedByHand, kWaitingByHand, false, "manual conversion while running");

    // Starting again after a manual conversion restores the running caption and the clock, as a
    // first start does.
    m.desk().fonctionautoClicked();
    shows(kRunning, "09:00:00", true, "start after a manual conversion");
}

// The start-list tab lies at hand during a meeting: a mode stopped by a start list is said once,
// and a start list chosen while the mode is stopped says nothing.
TEST_F(AutomaticMode, ChoosingAStartListStopsTheModeAndTheJournalSaysSo)
{
    m.desk().fonctionautoClicked();
    // The tab change happens before the clear, so the dump below holds only what the start-list
    // click changed, in the order the changes came.
    m.desk().tabClicked(1);
    m.view.clear();

    m.clickFile(Element::Fichier, "C01.evt");

    EXPECT_EQ(m.view.dump(), "Fichier NomFic Timer1 fonctionauto Heure statusLine");
    EXPECT_EQ(m.value(Element::fonctionauto), kStopped);
    EXPECT_FALSE(m.desk().automaticModeRunning());
    EXPECT_EQ(m.value(Element::statusLine), desk::messages::kStoppedByStartList);
    // Pins the exact words as well, so that a change to the shared message is seen here too.
    EXPECT_EQ(m.value(Element::statusLine), "Mode automatique arrêté : une liste de départ a été choisie");
    ASSERT_FALSE(m.s().journal.empty());
    // The journal is newest first and each line is the time, two spaces, then the text.
    EXPECT_EQ(m.s().journal.front().text, "09:00:00  " + desk::messages::kStoppedByStartList);
    // The day's file is oldest first, so its last line matches the journal's first.
    EXPECT_EQ(m.fs.journalLines.back(), m.s().journal.front().text) << "the day's file has it too";

    // The line count before a second choice, made while the mode is already stopped.
    const std::size_t lines = m.s().journal.size();
    m.clickFile(Element::Fichier, "C01.evt");
    EXPECT_EQ(m.s().journal.size(), lines) << "a start list chosen while stopped says nothing";
}

TEST_F(AutomaticMode, StartingSelectsTheFirstReportAndTheFirstTickConvertsTheReportsFoundStill)
{
    m.view.clear();

    m.desk().fonctionautoClicked();

    // The first entry is chosen as a click on it; the start's look is each report's first.
    EXPECT_EQ(m.view.history(Element::NomFic3), (std::vector<std::string> { "R12.cl" }));
    EXPECT_EQ(m.view.history(Element::List2), std::vector<std::string>());
    EXPECT_EQ(m.s().Fichier2.selectedName(), "R12.cl");
    EXPECT_EQ(m.view.dump(), "Timer1 fonctionauto Heure Fichier2 NomFic2 NomFic3");

    // The first tick is the second look: the sweep names each report in turn.
    m.view.clear();
    m.desk().timerTicked();
    EXPECT_EQ(m.view.history(Element::NomFic3), (std::vector<std::string> { "R13.cl" }));
    // List2 grows by one name for each report, joined by commas: R12.cl, then R12.cl,R13.cl.
    // NomFic3 already read R12.cl from the start, so after the clear only R13.cl appears in its
    // history.
    EXPECT_EQ(m.view.history(Element::List2), (std::vector<std::string> { "R12.cl", "R12.cl,R13.cl" }));
    // NomFic2 keeps the full path of the last report the sweep named.
    EXPECT_EQ(m.value(Element::NomFic2), R"(D:\Res\R13.cl)");
}

TEST_F(AutomaticMode, AnEmptyResultsFolderStillStartsTheMode)
{
    // D:\Res\old holds no report, so the start has nothing to select or record.
    m.open(Element::Repertoire2, R"(D:\Res\old)");

    m.desk().fonctionautoClicked();

    EXPECT_TRUE(m.desk().automaticModeRunning());
    EXPECT_EQ(m.value(Element::List2), "");
    EXPECT_EQ(m.value(Element::NomFic3), "");
}

TEST_F(AutomaticMode, AtADriveRootTheSweepPutsASecondSeparatorIn)
{
    m.open(Element::Repertoire2, R"(D:\)");

    m.desk().fonctionautoClicked();
    m.desk().timerTicked();

    EXPECT_EQ(m.view.history(Element::NomFic2).back(), R"(D:\\R12.cl)");
    EXPECT_EQ(m.value(Element::NomFic3), "R12.cl");
    EXPECT_EQ(m.value(Element::List2), "R12.cl");
}

TEST_F(AutomaticMode, ReportsAreRecordedBeforeTheirConversionAndAFailedOneIsNotTriedAgain)
{
    // Reports of three spaces: the conversion cannot read a race from them, and says so.
    m.desk().fonctionautoClicked();
    // This tick converts both reports and fails on both. Both names still reach List2, which shows
    // that a report is recorded before its conversion runs.
    m.desk().timerTicked();
    ASSERT_EQ(m.value(Element::List2), "R12.cl,R13.cl");
    const std::string failure = m.value(Element::statusLine);
    // rfind with a start of 0 tests for a prefix: the status holds the last report's failure,
    // R13.cl.
    EXPECT_EQ(failure.rfind("R13.cl : ", 0), 0u) << failure;
    m.view.clear();

    // Both reports are unchanged and already recorded, so this tick neither names nor converts
    // anything.
    m.desk().timerTicked();

    EXPECT_EQ(m.view.history(Element::statusLine), std::vector<std::string>());
    EXPECT_EQ(m.view.history(Element::NomFic3), std::vector<std::string>());
    EXPECT_TRUE(m.desk().automaticModeRunning());
}

TEST_F(AutomaticMode, AnUnreadableResultsFolderIsReportedOnceAndAgainWhenItIsBack)
{
    m.desk().fonctionautoClicked();
    m.desk().timerTicked();
    // Listing D:\Res fails from now on, with that reason.
    m.fs.failListing(R"(D:\Res)", "lecture du dossier refusée");

    m.desk().timerTicked();
    // The failure reads as the folder, a colon, then the reason. The mode and its timer go on
    // running.
    EXPECT_EQ(m.value(Element::statusLine), "D:\\Res : lecture du dossier refusée");
    EXPECT_TRUE(m.desk().automaticModeRunning());
    EXPECT_TRUE(m.s().Timer1.enabled);

    // Another notice; the folder still unreadable at the next tick does not cover it.
    m.desk().fileDoubleClicked(Element::Filelif, 0);
    const std::string notice = m.value(Element::statusLine);
    // The folder is still unreadable, but its failure was already said once, so the reset's notice
    // stays.
    m.desk().timerTicked();
    EXPECT_EQ(m.value(Element::statusLine), notice);

    m.fs.allowListing(R"(D:\Res)");
    // The first tick after the folder reads again says so once. List2 is unchanged, so no report
    // is converted a second time.
    m.desk().timerTicked();
    EXPECT_EQ(m.value(Element::statusLine), R"(D:\Res : dossier de nouveau lisible)");
    EXPECT_EQ(m.value(Element::List2), "R12.cl,R13.cl") << "nothing is converted again";
}

// ---- the manual conversion with no report to convert ------------------------------------------

struct NoReportCase {
    // The test's name suffix, taken by the name generator at the end of the instantiation.
    const char* name;
    // Steps run after the start-up and before the manual conversion.
    std::function<void(MemoryDesk&)> moves;
    std::string status;
};

class ManualConversionWithoutReport : public ::testing::TestWithParam<NoReportCase> { };

TEST_P(ManualConversionWithoutReport, SaysSoAndTheProgramGoesOn)
{
    WindowsMachine m;
    m.startUp();
    // Each case builds and starts its own machine, so one case's moves never reach another case.
    GetParam().moves(m);

    m.desk().cllifClicked();

    // The failure text depends on how the report went missing, as the cases below show.
    EXPECT_EQ(m.value(Element::statusLine), GetParam().status);
    // Nothing to convert puts nothing in the lists.
    EXPECT_EQ(m.s().records.raceRecords, std::vector<std::string>());
    EXPECT_EQ(m.s().records.athleteRecords, std::vector<std::string>());
    // A failed manual conversion still leaves the caption of a stop by hand, and the start just
    // below still works.
    EXPECT_EQ(m.value(Element::fonctionauto), kStoppedByHand);

    m.desk().fonctionautoClicked();
    EXPECT_TRUE(m.desk().automaticModeRunning());
}

INSTANTIATE_TEST_SUITE_P(Cases, ManualConversionWithoutReport,
    ::testing::Values(NoReportCase { "ResultsFolderOnly", [](MemoryDesk&) {},
                          R"(D:\Res\ : aucun fichier de résultats choisi dans ce dossier)" },
        NoReportCase { "ResultsFolderOpenedSinceTheClick",
            [](MemoryDesk& m) {
                // The click is forgotten once another folder is opened: the failure names the new
                // folder, with its trailing separator.
                m.clickFile(Element::Fichier2, "R12.cl");
                m.open(Element::Repertoire2, R"(D:\Res\old)");
            },
            R"(D:\Res\old\ : aucun fichier de résultats choisi dans ce dossier)" },
        NoReportCase { "ReportRemovedSinceTheClick",
            [](MemoryDesk& m) {
                m.clickFile(Element::Fichier2, "R12.cl");
                // The name is still chosen but its file is gone, so the message speaks of a report
                // that was moved or deleted.
                m.fs.remove(R"(D:\Res\R12.cl)");
            },
            "R12.cl : fichier de résultats introuvable (déplacé ou supprimé)" },
        NoReportCase { "ReportReplacedByAFolder",
            [](MemoryDesk& m) {
                m.clickFile(Element::Fichier2, "R12.cl");
                m.fs.remove(R"(D:\Res\R12.cl)");
                // A folder now has the report's name. The message then treats the name as a folder
                // with no report chosen in it.
                m.fs.addFolder(R"(D:\Res\R12.cl)");
            },
            "R12.cl : aucun fichier de résultats choisi dans ce dossier" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManualConversionFirstStart, WithNoReportEverChosenSaysSo)
{
    // A plain memory desk with no settings text and no files, so no results folder and no report
    // was ever chosen.
    MemoryDesk m(text::PathStyle::windows(), R"(C:\Start)");
    m.startUp();
    ASSERT_EQ(m.value(Element::NomFic2), "");

    m.desk().cllifClicked();

    // With no folder to name, the failure has no prefix.
    EXPECT_EQ(m.value(Element::statusLine), "aucun fichier de résultats choisi");
    EXPECT_EQ(m.value(Element::fonctionauto), kStoppedByHand);
}

// ---- the reset of the return files --------------------------------------------------------------

struct ResetCase {
    const char* name;
    std::vector<const char*> returnFiles; // in E:\Ret
    const char* undeletable; // nullptr: every file can go
    bool clickReturnFileFirst; // Flif without its separator
    std::string events; // the deletions asked, in order
    std::string status;
    const char* goneBeforeReset = nullptr; // deleted by someone else after the list was drawn
};

// The file system's deletions among the words of a dump.
std::string removals(const std::string& dump)
{
    std::string found;
    for (std::size_t at = 0; (at = dump.find("remove:", at)) != std::string::npos;) {
        // The last word has no space after it; find then returns npos, and min turns that into the
        // end of the dump.
        const std::size_t end = std::min(dump.find(' ', at), dump.size());
        found += (found.empty() ? "" : " ") + dump.substr(at, end - at);
        // The search goes on from the word's end. Once that end is the dump's size, the next find
        // fails and the loop stops.
        at = end;
    }
    return found;
}

// The full reset notice, ending with the copy folder under E:\Ret\sauvegardes. Every case in which
// both files can go expects exactly this text.
const std::string kAfresh
    = "Fichiers de retour effacés : la prochaine conversion les recommence (copie dans « "
      "E:\\Ret\\sauvegardes\\2026-12-13_00-16-40 »)";

class ReturnFilesReset : public ::testing::TestWithParam<ResetCase> { };

TEST_P(ReturnFilesReset, DeletesBothFilesInOrderAndEmptiesTheRecords)
{
    const ResetCase& c = GetParam();
    WindowsMachine m;
    // The machine's own race file is removed, so each case's list decides which return files
    // exist.
    m.fs.remove(R"(E:\Ret\LSTRRSLT.txt)");
    for (const char* name : c.returnFiles)
        m.fs.addFile(std::string(R"(E:\Ret\)") + name);
    if (c.undeletable)
        m.fs.failDelete(std::string(R"(E:\Ret\)") + c.undeletable, "fichier en cours d'utilisation");
    m.fs.writeFile(R"(D:\Res\12F1JUM.cl)", fixture("results/lumiscope-indented-start-line.cl"));
    m.startUp();
    // records in the lists, none written: the return folder is busy for that conversion
    m.fs.holdElsewhere(R"(E:\Ret)", "occupé");
    m.clickFile(Element::Fichier2, "12F1JUM.cl");
    m.desk().cllifClicked();
    m.fs.releaseElsewhere(R"(E:\Ret)");
    // List1 must read 2 before the reset. If it does not, the status line tells why the conversion
    // failed.
    ASSERT_EQ(m.value(Element::List1), "2") << m.value(Element::statusLine);
    if (c.goneBeforeReset)
        m.fs.remove(std::string(R"(E:\Ret\)") + c.goneBeforeReset);
    // A click on the return file leaves the Flif label without its trailing separator, which is
    // why those removals show a single backslash.
    if (c.clickReturnFileFirst)
        m.clickFile(Element::Filelif, "LSTRRSLT.txt");
    m.view.clear();

    m.desk().fileDoubleClicked(Element::Filelif, m.fileRow(Element::Filelif, "LSTRRSLT.txt"));

    // The race file's deletion is asked first and the athletes file's second. A file already gone
    // gets no request, while a file that cannot be deleted still gets one.
    EXPECT_EQ(removals(m.view.dump()), c.events);
    EXPECT_EQ(m.value(Element::statusLine), c.status);
    // Both record counts go back to 0, even when one of the files stayed.
    EXPECT_EQ(m.value(Element::List1), "0");
    EXPECT_EQ(m.value(Element::ListTemps), "0");
    // Filelif lists only LSTRRSLT.txt among these files, so it stays listed only when that file
    // could not be deleted.
    const bool stays = c.undeletable && std::string(c.undeletable) == "LSTRRSLT.txt";
    // The Filelif value is the folder, a bar, then each listed name followed by a bar.
    EXPECT_EQ(m.value(Element::Filelif), stays ? R"(E:\Ret|LSTRRSLT.txt|)" : R"(E:\Ret||)");
    // Only the two return files are deleted; R.txt is left in place.
    EXPECT_TRUE(m.fs.exists(R"(E:\Ret\R.txt)")) << "nothing else goes";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReturnFilesReset,
    ::testing::Values(ResetCase { "BothFiles", { "LSTRRSLT.txt", "LSTRslt.txt", "R.txt" }, nullptr, false,
                          R"(remove:E:\Ret\\LSTRRSLT.txt remove:E:\Ret\\LSTRslt.txt)", kAfresh },
        // the label without its separator after a click on the return file
        ResetCase { "AfterAClickOnTheReturnFile", { "LSTRRSLT.txt", "LSTRslt.txt", "R.txt" }, nullptr, true,
            R"(remove:E:\Ret\LSTRRSLT.txt remove:E:\Ret\LSTRslt.txt)", kAfresh },
        ResetCase { "AthletesFileMissing", { "LSTRRSLT.txt", "R.txt" }, nullptr, false,
            R"(remove:E:\Ret\\LSTRRSLT.txt)", kAfresh },
        // either file gone since the list was drawn: the other one still goes
        ResetCase { "RaceFileGoneSinceListed", { "LSTRRSLT.txt", "LSTRslt.txt", "R.txt" }, nullptr, false,
            R"(remove:E:\Ret\\LSTRslt.txt)", kAfresh, "LSTRRSLT.txt" },
        ResetCase { "AthletesFileGoneSinceListed", { "LSTRRSLT.txt", "LSTRslt.txt", "R.txt" }, nullptr, false,
            R"(remove:E:\Ret\\LSTRRSLT.txt)", kAfresh, "LSTRslt.txt" },
        // a file that stays is said; the other goes all the same
        ResetCase { "RaceFileInUse", { "LSTRRSLT.txt", "LSTRslt.txt", "R.txt" }, "LSTRRSLT.txt", false,
            R"(remove:E:\Ret\\LSTRRSLT.txt remove:E:\Ret\\LSTRslt.txt)",
            "Fichiers de retour non effacés : LSTRRSLT.txt : fichier en cours d'utilisation (copie dans « "
            "E:\\Ret\\sauvegardes\\2026-12-13_00-16-40 ») (la prochaine conversion les remplace)" },
        ResetCase { "AthletesFileInUse", { "LSTRRSLT.txt", "LSTRslt.txt", "R.txt" }, "LSTRslt.txt", false,
            R"(remove:E:\Ret\\LSTRRSLT.txt remove:E:\Ret\\LSTRslt.txt)",
            "Fichiers de retour non effacés : LSTRslt.txt : fichier en cours d'utilisation (copie dans « "
            "E:\\Ret\\sauvegardes\\2026-12-13_00-16-40 ») (la prochaine conversion les remplace)" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReturnFilesResetNoFolder, WithNoReturnFolderChosenNothingIsDeleted)
{
    // A first start in a folder that holds a return file: the label is still empty.
    MemoryDesk m(text::PathStyle::windows(), R"(C:\Start)");
    // Return files sit in the start folder and its parent, but the return label is empty, so
    // neither is deleted.
    m.fs.addFile(R"(C:\Start\LSTRRSLT.txt)");
    m.fs.addFile(R"(C:\LSTRRSLT.txt)");
    m.startUp();
    ASSERT_EQ(m.value(Element::Flif), "");
    m.view.clear();

    m.desk().fileDoubleClicked(Element::Filelif, 0);

    EXPECT_EQ(removals(m.view.dump()), "");
    EXPECT_TRUE(m.fs.exists(R"(C:\Start\LSTRRSLT.txt)"));
    EXPECT_TRUE(m.fs.exists(R"(C:\LSTRRSLT.txt)"));
    // The notice still appears, but without the part about a copy, since no folder was named.
    EXPECT_EQ(
        m.value(Element::statusLine), "Fichiers de retour effacés : la prochaine conversion les recommence");
}

TEST_F(AutomaticMode, AResetLeavesTheModeRunningAndTheConvertedNamesKept)
{
    m.desk().fonctionautoClicked();
    m.desk().timerTicked();

    // The reset runs while the mode runs. It stops nothing and keeps the names already converted,
    // so List2 is unchanged.
    m.desk().fileDoubleClicked(Element::Filelif, 0);

    EXPECT_TRUE(m.desk().automaticModeRunning());
    EXPECT_EQ(m.value(Element::Timer1), "on/1000");
    EXPECT_EQ(m.value(Element::fonctionauto), kRunning);
    EXPECT_EQ(m.value(Element::List2), "R12.cl,R13.cl");
    EXPECT_FALSE(m.fs.exists(R"(E:\Ret\LSTRRSLT.txt)"));
}

} // namespace
} // namespace vexar::desktest

namespace vexar::desktest {
namespace {

using desk::Element;

// ---- the journal and the progress of a batch ---------------------------------------------------

class Journal : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* file : { R"(D:\Res\R12.cl)", R"(D:\Res\R13.cl)", R"(D:\Res\R14.cl)" })
            m.fs.addFile(file);
        m.fs.addFile(R"(E:\Ret\LSTRRSLT.txt)");
        // The same settings layout as WindowsMachine, with C:\Start as the start-list folder.
        m.fs.settingsText = R"(;C:\Start;C:\Start;D:\Res;E:\Ret;C:\Start;0;)";
        // This makes the view record what it is told of the journal, which journalLinesTold counts
        // below.
        m.view.recordJournal = true;
        // The files and settings are set before the start-up, because the start-up reads them.
        m.startUp();
    }

    MemoryDesk m { text::PathStyle::windows(), R"(C:\Start)" };
};

TEST_F(Journal, EveryFailureAndNoticeIsALineWithItsTimeNewestFirstAndInTheDaysFile)
{
    m.fs.time = "10:15:00";
    m.desk().fonctionautoClicked();
    // Three blank reports give three failures at 10:15:00.
    m.desk().timerTicked(); // reports of three spaces cannot be converted: three failures
    m.fs.time = "10:15:09";
    // Row -1 lies outside the list and deletes nothing; row 0 is the only listed return file.
    m.desk().fileDoubleClicked(Element::Filelif, -1); // outside the list: nothing
    ASSERT_EQ(m.desk().state().Filelif.names.size(), 1u);
    m.desk().fileDoubleClicked(Element::Filelif, 0);

    const std::vector<std::string> lines = desktest::journalTexts(m.desk().state());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
        "10:15:09  Fichiers de retour effacés : la prochaine conversion les recommence (copie dans « "
        "E:\\Ret\\sauvegardes\\2026-12-13_00-16-40 »)");
    // Ten characters of time and spacing, then "R14.cl :", make 18 characters. The failures come
    // newest first: R14, then R13, then R12.
    EXPECT_EQ(lines[1].substr(0, 18), "10:15:00  R14.cl :");
    EXPECT_EQ(lines[3].substr(0, 18), "10:15:00  R12.cl :");
    EXPECT_EQ(m.fs.journalLines, std::vector<std::string>(lines.rbegin(), lines.rend()))
        << "the day's file holds the same lines, oldest first";
    // substr(10) drops the time and its two spaces from the journal line.
    EXPECT_EQ(m.value(Element::statusLine), lines[0].substr(10)) << "the latest line is the status line";
}

TEST_F(Journal, KeepsABoundedNumberOfLinesInMemory)
{
    // With no report chosen, each click adds one failure line; five clicks more than the journal
    // holds test its bound.
    for (std::size_t i = 0; i < desk::Desk::kJournalLines + 5; ++i)
        m.desk().cllifClicked(); // no report chosen: one failure each
    // The memory journal stops at kJournalLines, while the file and the view receive every line.
    EXPECT_EQ(m.desk().state().journal.size(), desk::Desk::kJournalLines);
    EXPECT_EQ(m.fs.journalLines.size(), desk::Desk::kJournalLines + 5) << "the file keeps them all";
    EXPECT_EQ(m.view.journalLinesTold, desk::Desk::kJournalLines + 5) << "the view heard of each line";
}

TEST_F(Journal, AJournalFileThatCannotBeWrittenIsSaidOnceAndStopsNothing)
{
    // Every append to the day's file fails from now on.
    m.fs.journalError = "disque plein";
    m.desk().fonctionautoClicked();
    m.desk().timerTicked();
    m.desk().cllifClicked();

    const std::vector<std::string> lines = desktest::journalTexts(m.desk().state());
    std::size_t said = 0;
    for (const std::string& line : lines)
        said += line.find("journal du jour non enregistré : disque plein") != std::string::npos;
    EXPECT_EQ(said, 1u);
    // The write failure is not told to the view as an extra line. It comes within the line whose
    // write failed.
    EXPECT_EQ(m.view.journalLinesTold, lines.size()) << "the notice came with the line that failed";
    // The write failure stops nothing: all three reports are still recorded.
    EXPECT_EQ(m.value(Element::List2), "R12.cl,R13.cl,R14.cl") << "every report had its turn";
}

TEST_F(Journal, ADoubleClickOpensTheDaysFileOrSaysWhyNot)
{
    m.view.clear();
    m.desk().journalDoubleClicked();
    // No path for the day's file yet, so nothing is opened and the status line says why.
    EXPECT_EQ(m.value(Element::statusLine), "journal du jour : aucun fichier encore aujourd'hui");

    m.fs.dayJournal = R"(C:\Prog\TmpVexar\journal-2026-12-13.txt)";
    m.view.clear();
    m.desk().journalDoubleClicked();
    // With a path, the view is asked to open it and nothing else changes.
    EXPECT_EQ(m.view.dump(), R"(open:C:\Prog\TmpVexar\journal-2026-12-13.txt)");

    m.view.openFileError = "aucun programme pour l'ouvrir";
    m.desk().journalDoubleClicked();
    EXPECT_EQ(m.value(Element::statusLine),
        R"(C:\Prog\TmpVexar\journal-2026-12-13.txt : aucun programme pour l'ouvrir)");
    // A failure to open shows the path and the view's reason, and is marked as a failure.
    EXPECT_TRUE(m.s().statusIsFailure);
}

TEST_F(Journal, TheCountsOfTheReturnFilesStartAtNothing)
{
    // With no records, both counts read zero with singular nouns.
    EXPECT_EQ(m.value(Element::returnCounts), "0 course, 0 athlète");
}

TEST_F(Journal, ALongBatchLetsTheWindowRepaintItsProgressBeforeEachConversion)
{
    // An interval of zero lets progress be shown before every conversion.
    m.desk().setProgressInterval(std::chrono::milliseconds(0));
    // Journal recording is off, so the view's words hold no journal entries next to the progress
    // words.
    m.view.recordJournal = false;
    m.desk().fonctionautoClicked();
    m.view.clear();
    m.desk().timerTicked();

    std::string progress;
    for (const std::string& word : m.view.words()) {
        if (word.rfind("progress:", 0) == 0)
            progress += word + " ";
    }
    // One progress word comes before each of the three conversions, counting those already done:
    // 0, 1 and 2 of 3, and none after the last.
    EXPECT_EQ(progress, "progress:0/3 progress:1/3 progress:2/3 ");
    // The first status of the batch shows the count spaced, with an ellipsis.
    EXPECT_EQ(m.view.history(Element::statusLine).front(), "0 / 3 …");
}

TEST_F(Journal, NoProgressForASingleReportOrWhenTurnedOff)
{
    // nullopt turns progress off, so even a batch of three reports shows none.
    m.desk().setProgressInterval(std::nullopt);
    m.view.clear();
    m.desk().fonctionautoClicked();
    m.desk().timerTicked();
    EXPECT_EQ(m.view.dump().find("progress:"), std::string::npos);
}

} // namespace
} // namespace vexar::desktest
