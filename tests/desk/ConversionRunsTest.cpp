// The automatic mode, the manual conversion and the reset as they convert real reports: the
// desk over the system's file system in a scratch folder, with its clock and its settings held
// by the test. The return files are compared byte for byte with the files that the same
// reports give when converted one after the other, outside the desk, into another folder.
#include "RecordingView.h"
#include "desk/Desk.h"
#include "platform/SystemFileSystem.h"
#include "results/ResultsConversion.h"
#include "settings/SettingsLine.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace vexar::desktest {
namespace {

using desk::Element;
using testsupport::ScratchFolder;

const std::string kHeader = "Event;Round;Heat;Lap;Bib;Lane;idStatus;Time;Result;Rank;\"";
// The race record of the report without a results table, under the names used below.
const std::string kRaceA = "10;A0;001;;;NC;NC;;Official;"; // 10A0001.cl
const std::string kRaceB = "10;B0;002;;;NC;NC;;Official;"; // 10B0002.cl
const std::string kRaceC = "10;C0;003;;;NC;NC;;Official;"; // 10C0003.cl
const std::string kRaceD = "10;D0;004;;;NC;NC;;Official;"; // 10D0004.cl
// The temporary folder holds no start list for those races: each journal line says so.
const std::string kNoStartList = " — 1 avertissement";

std::string crLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The system's file system, started in a folder of the scratch folder, with a clock and a
// settings file of the test's.
class ScratchFileSystem : public platform::SystemFileSystem {
public:
    explicit ScratchFileSystem(std::string start)
        : platform::SystemFileSystem(settings::SettingsPlaces {})
        , m_start(std::move(start))
    {
    }

    std::string currentFolder() override { return m_start; }
    std::string timeOfDay() override { return time; }
    // Reports the test drops count as written a minute before the mode looks at them.
    std::int64_t now() override { return platform::SystemFileSystem::now() + nowAhead; }
    std::string appendJournal(const std::string& line) override
    {
        journalLines.push_back(line);
        return {};
    }
    settings::SettingsFileRead readSettings() override
    {
        settings::SettingsFileRead read;
        read.found = !settingsLine.empty();
        read.path = "TempDir.ini";
        read.text = settingsLine;
        return read;
    }
    settings::SettingsFileWrite writeSettings(const settings::FolderSettings& s) override
    {
        settingsLine = settings::formatSettingsLine(s);
        return {};
    }

    std::string time = "09:00:00";
    std::int64_t nowAhead = 60000;
    std::vector<std::string> journalLines;
    std::string settingsLine;

private:
    std::string m_start;
};

class ConversionRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder : { "start", "evt", "cam", "meet", "back", "back2", "tmp", "expect" })
            std::filesystem::create_directories(m_scratch / folder);
    }

    /// A folder of the scratch folder as the labels write it.
    std::string at(const std::string& name) const { return m_scratch.text() + m_sep + name; }

    /// The desk over the results folder "meet", the return folder "back" and the temporary
    /// folder "tmp", Lumiscope layout unless star.
    desk::Desk& openMeeting(bool star = false)
    {
        m_fs.settingsLine = ";" + at("evt") + ";" + at("cam") + ";" + at("meet") + ";" + at("back") + ";"
            + at("tmp") + (star ? ";1;" : ";0;");
        m_desk = std::make_unique<desk::Desk>(m_fs, m_view);
        m_view.watch(*m_desk);
        m_desk->startUp();
        EXPECT_TRUE(m_desk->settingsReading().ok()) << m_desk->settingsReading().failure;
        return *m_desk;
    }

    void dropReport(const std::string& name, const char* fixture = "no-results-table.cl")
    {
        std::filesystem::copy_file(std::filesystem::path(VEXAR_FIXTURES_DIR) / "results" / fixture,
            m_scratch / "meet" / name, std::filesystem::copy_options::overwrite_existing);
    }

    /// Converts the report outside the desk, after those converted so far, into "expect".
    void expectConverted(const std::string& name)
    {
        results::ResultsConversionInput input;
        input.resultsFile = at("meet") + m_sep + name;
        input.fileName = name;
        input.returnFolder = at("expect");
        input.tempFolder = at("tmp");
        results::convertResultsReport(input, m_expectedFiles, m_expectedKeeper);
    }
    void expectReset()
    {
        m_expectedKeeper.reset(at("expect"), results::ReturnFolderText::Trimmed);
        std::filesystem::remove(m_scratch / "expect" / "LSTRRSLT.txt");
        std::filesystem::remove(m_scratch / "expect" / "LSTRslt.txt");
    }

    std::string returnFile(const char* name, const char* folder = "back") const
    {
        return ScratchFolder::read(m_scratch / folder / name);
    }
    bool returnFileThere(const char* name, const char* folder = "back") const
    {
        return std::filesystem::exists(m_scratch / folder / name);
    }

    /// Both return files hold what the same reports give outside the desk.
    void expectReturnFilesAsExpected(const char* folder = "back")
    {
        for (const char* name : { "LSTRRSLT.txt", "LSTRslt.txt" })
            EXPECT_EQ(returnFile(name, folder), returnFile(name, "expect")) << name << " in " << folder;
    }

    const desk::DeskState& s() const { return m_desk->state(); }
    std::string value(Element e) const { return valueOf(s(), e); }

    int row(Element list, const std::string& name) const
    {
        const std::vector<std::string>& names = list == Element::Fichier2 ? s().Fichier2.names
            : list == Element::Filelif                                    ? s().Filelif.names
                                                                          : s().Fichier.names;
        for (int i = 0; i < int(names.size()); ++i) {
            if (names[std::size_t(i)] == name)
                return i;
        }
        ADD_FAILURE() << desk::elementName(list) << " lists no " << name;
        return -1;
    }

    /// Opens the subfolder of that name in the return folder's list, or its parent ("..").
    void openReturnSubfolder(const std::string& name)
    {
        const std::vector<desk::FolderEntry>& entries = s().Dirlif.entries;
        const int current = s().Dirlif.highlighted;
        for (int i = 0; i < int(entries.size()); ++i) {
            const bool parent = name == ".." && i == current - 1;
            if (parent || (!entries[std::size_t(i)].open && entries[std::size_t(i)].name == name)) {
                m_desk->folderOpened(Element::Dirlif, i);
                return;
            }
        }
        ADD_FAILURE() << "no folder " << name << " under " << s().Dirlif.folder;
    }

    ScratchFolder m_scratch { "desk" };
    const char m_sep = text::PathStyle::native().separator;
    ScratchFileSystem m_fs { at("start") };
    RecordingView m_view;
    std::unique_ptr<desk::Desk> m_desk;
    results::ReturnRecordLists m_expected;
    results::SystemConversionFiles m_expectedFiles;
    results::ReturnFileKeeper m_expectedKeeper { m_expectedFiles, m_expected };
};

// ---- the sweep ---------------------------------------------------------------------------------

TEST_F(ConversionRuns, StartConvertsEveryReportInNameOrderAndNamesTheLast)
{
    for (const char* name : { "10C0003.cl", "10A0001.cl", "10B0002.cl" })
        dropReport(name);
    for (const char* name : { "10A0001.cl", "10B0002.cl", "10C0003.cl" })
        expectConverted(name);
    desk::Desk& d = openMeeting();

    d.fonctionautoClicked();
    d.timerTicked(); // the second look at the reports found at the start

    expectReturnFilesAsExpected();
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA, kRaceB, kRaceC }));
    EXPECT_EQ(returnFile("LSTRslt.txt"), crLf({ kHeader }));
    EXPECT_EQ(value(Element::List2), "10A0001.cl,10B0002.cl,10C0003.cl");
    EXPECT_EQ(value(Element::NomFic2), at("meet") + m_sep + "10C0003.cl");
    EXPECT_EQ(value(Element::NomFic3), "10C0003.cl");
    EXPECT_EQ(s().Filelif.names, std::vector<std::string> { "LSTRRSLT.txt" })
        << "the return file just written";
    EXPECT_TRUE(d.automaticModeRunning());
    EXPECT_EQ(value(Element::statusLine),
        "10C0003.cl converti : 1 course, 0 athlète (épreuve 10, tour C0, série 003)" + kNoStartList);
}

TEST_F(ConversionRuns, AnIdleTickConvertsNothingRewritesNothingAndShowsTheNewTime)
{
    dropReport("10A0001.cl");
    desk::Desk& d = openMeeting();
    d.fonctionautoClicked();
    d.timerTicked(); // the second look at the reports found at the start
    ASSERT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA }));
    // Any rewrite would replace this.
    ASSERT_EQ(text::replaceFile(m_scratch / "back" / "LSTRRSLT.txt", "untouched"), "");
    m_view.clear();
    m_fs.time = "14:32:07";

    d.timerTicked();

    EXPECT_EQ(returnFile("LSTRRSLT.txt"), "untouched");
    EXPECT_EQ(s().records.raceRecords.size(), 2u);
    EXPECT_EQ(value(Element::Heure), "14:32:07");
    EXPECT_EQ(m_view.dump(), "Heure");
}

TEST_F(ConversionRuns, TwoReportsArrivingBetweenTicksAreConvertedInNameOrderOnceStill)
{
    dropReport("10B0002.cl");
    desk::Desk& d = openMeeting();
    d.fonctionautoClicked();
    d.timerTicked(); // the second look at the reports found at the start

    // One sorts before the converted report, the other after it. The first look finds them new;
    // the next, unchanged, converts them.
    dropReport("10C0003.cl");
    dropReport("10A0001.cl");
    d.timerTicked();
    EXPECT_EQ(value(Element::List2), "10B0002.cl");
    d.timerTicked();

    for (const char* name : { "10B0002.cl", "10A0001.cl", "10C0003.cl" })
        expectConverted(name);
    expectReturnFilesAsExpected();
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceB, kRaceA, kRaceC }));
    EXPECT_EQ(value(Element::List2), "10A0001.cl,10B0002.cl,10C0003.cl");
    EXPECT_EQ(value(Element::NomFic3), "10C0003.cl");
}

TEST_F(ConversionRuns, AnotherReturnFolderGetsEveryReportConvertedAgain)
{
    dropReport("10A0001.cl");
    dropReport("10B0002.cl");
    desk::Desk& d = openMeeting();
    d.fonctionautoClicked();
    d.timerTicked(); // the second look at the reports found at the start

    openReturnSubfolder("..");
    openReturnSubfolder("back2");
    ASSERT_EQ(value(Element::Flif), at("back2") + m_sep);
    EXPECT_EQ(value(Element::List2), "");
    d.timerTicked();
    d.timerTicked();

    // The records accumulated so far go along into the new folder's files.
    for (const char* name : { "10A0001.cl", "10B0002.cl", "10A0001.cl", "10B0002.cl" })
        expectConverted(name);
    expectReturnFilesAsExpected("back2");
    EXPECT_EQ(returnFile("LSTRRSLT.txt", "back"), crLf({ kHeader, kRaceA, kRaceB }));
    EXPECT_EQ(value(Element::List2), "10A0001.cl,10B0002.cl");
}

TEST_F(ConversionRuns, AReportLeavingTheFolderMakesNothingConvertedTwice)
{
    for (const char* name : { "10A0001.cl", "10B0002.cl", "10C0003.cl" })
        dropReport(name);
    desk::Desk& d = openMeeting();
    d.fonctionautoClicked();
    d.timerTicked(); // the second look at the reports found at the start

    std::filesystem::remove(m_scratch / "meet" / "10B0002.cl");
    d.timerTicked();
    EXPECT_EQ(s().records.raceRecords.size(), 4u);

    // As many reports as converted names again, one of them new.
    dropReport("10D0004.cl");
    d.timerTicked();
    d.timerTicked();
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA, kRaceB, kRaceC, kRaceD }));
    EXPECT_EQ(value(Element::List2), "10A0001.cl,10B0002.cl,10C0003.cl,10D0004.cl");
}

TEST_F(ConversionRuns, AFailingReportIsShownRecordedAndNotTriedAgain)
{
    dropReport("10A0001.cl");
    dropReport("10B0002.cl", "title-block-ends-early.cl");
    dropReport("10C0003.cl");
    desk::Desk& d = openMeeting();

    d.fonctionautoClicked();
    d.timerTicked(); // the second look at the reports found at the start

    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA, kRaceC }));
    // Newest first: the report after it converted (and its warning), the failure, the report
    // before it (and its warning).
    ASSERT_EQ(s().journal.size(), 5u);
    EXPECT_EQ(s().journal[2].text,
        "09:00:00  10B0002.cl : le fichier se termine à la ligne 13, avant la fin de son bloc de "
        "titre "
        "(ligne 14)");
    EXPECT_TRUE(d.automaticModeRunning());
    EXPECT_EQ(value(Element::List2), "10A0001.cl,10B0002.cl,10C0003.cl");

    // The reset says something else; a report read again would say its failure once more.
    d.fileDoubleClicked(Element::Filelif, 0);
    const std::string notice = value(Element::statusLine);
    d.timerTicked();
    EXPECT_EQ(value(Element::statusLine), notice);
}

// A window without a status line (the command line's watch) tells failures apart by it.
TEST_F(ConversionRuns, TheStatusLineSaysWhetherItTellsAFailure)
{
    dropReport("10B0002.cl", "title-block-ends-early.cl");
    desk::Desk& d = openMeeting();
    d.fonctionautoClicked();
    d.timerTicked();
    EXPECT_TRUE(s().statusIsFailure) << value(Element::statusLine);

    dropReport("10A0001.cl");
    d.timerTicked();
    d.timerTicked();
    EXPECT_FALSE(s().statusIsFailure) << value(Element::statusLine);
    EXPECT_EQ(value(Element::statusLine).substr(0, 21), "10A0001.cl converti :");
}

// ---- the manual conversion -----------------------------------------------------------------------

TEST_F(ConversionRuns, TheSameReportTwiceByHandReplacesItsRecords)
{
    dropReport("2010101.cl", "lumiscope-indented-start-line.cl");
    expectConverted("2010101.cl");
    expectConverted("2010101.cl");
    desk::Desk& d = openMeeting();
    d.fileClicked(Element::Fichier2, row(Element::Fichier2, "2010101.cl"));

    d.cllifClicked();
    ASSERT_EQ(value(Element::statusLine),
        "2010101.cl converti : 1 course, 6 athlètes (épreuve 20, tour 10, série 101) — "
        "2 "
        "avertissements");
    d.cllifClicked();

    expectReturnFilesAsExpected();
    EXPECT_EQ(s().records.athleteRecords.size(), 7u);
    EXPECT_EQ(value(Element::List2), "") << "a report converted by hand is not recorded";
    // The lists hold what the files hold.
    EXPECT_EQ(crLf(s().records.raceRecords), returnFile("LSTRRSLT.txt"));
    EXPECT_EQ(crLf(s().records.athleteRecords), returnFile("LSTRslt.txt"));
}

TEST_F(ConversionRuns, AManualConversionDuringTheModeStopsItAndTheNextStartConvertsWhatItDidNot)
{
    dropReport("10A0001.cl");
    desk::Desk& d = openMeeting();
    d.fonctionautoClicked();
    d.timerTicked(); // the second look at the reports found at the start
    dropReport("10B0002.cl");
    // A single click on the folder list shows the new report.
    d.folderClicked(Element::Repertoire2, 0);
    d.fileClicked(Element::Fichier2, row(Element::Fichier2, "10B0002.cl"));

    d.cllifClicked();

    EXPECT_EQ(value(Element::fonctionauto), " &Marche ");
    EXPECT_EQ(value(Element::Heure), " En Attente ");
    EXPECT_EQ(value(Element::Timer1), "off/1000");
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA, kRaceB }));
    EXPECT_EQ(value(Element::List2), "10A0001.cl");
    EXPECT_EQ(value(Element::statusLine),
        "10B0002.cl converti : 1 course, 0 athlète (épreuve 10, tour B0, série 002)" + kNoStartList);

    d.fonctionautoClicked();
    d.timerTicked();
    EXPECT_TRUE(d.automaticModeRunning());
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA, kRaceB }))
        << "its race replaced, not repeated";
    EXPECT_EQ(value(Element::List2), "10A0001.cl,10B0002.cl");
}

// ---- the reset of the return files ---------------------------------------------------------------

TEST_F(ConversionRuns, AResetStartsTheReturnFilesAfresh)
{
    dropReport("10A0001.cl");
    dropReport("2010101.cl", "lumiscope-indented-start-line.cl");
    desk::Desk& d = openMeeting();
    d.fileClicked(Element::Fichier2, row(Element::Fichier2, "10A0001.cl"));
    d.cllifClicked();
    ASSERT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA }));
    // One of the two is already gone.
    std::filesystem::remove(m_scratch / "back" / "LSTRslt.txt");

    d.fileDoubleClicked(Element::Filelif, row(Element::Filelif, "LSTRRSLT.txt"));

    EXPECT_FALSE(returnFileThere("LSTRRSLT.txt"));
    EXPECT_TRUE(s().records.raceRecords.empty());
    EXPECT_TRUE(s().records.athleteRecords.empty());
    EXPECT_EQ(s().Filelif.names, std::vector<std::string>()) << "the deleted return file has left the list";
    EXPECT_EQ(value(Element::statusLine)
                  .rfind("Fichiers de retour effacés : la prochaine conversion les "
                         "recommence (copie dans « "
                          + at("back") + m_sep + "sauvegardes" + m_sep,
                      0),
        0u)
        << value(Element::statusLine);

    // The next run writes the header and its own records only.
    d.fileClicked(Element::Fichier2, row(Element::Fichier2, "2010101.cl"));
    d.cllifClicked();
    expectConverted("2010101.cl");
    expectReturnFilesAsExpected();
}

TEST_F(ConversionRuns, AResetWhileTheModeRunsLeavesItRunningAndTheNextReportStartsTheFiles)
{
    dropReport("10A0001.cl");
    desk::Desk& d = openMeeting();
    d.fonctionautoClicked();
    d.timerTicked(); // the second look at the reports found at the start

    d.fileDoubleClicked(Element::Filelif, 0);

    EXPECT_TRUE(d.automaticModeRunning());
    EXPECT_EQ(value(Element::Timer1), "on/1000");
    EXPECT_EQ(value(Element::List2), "10A0001.cl");
    EXPECT_FALSE(returnFileThere("LSTRRSLT.txt"));
    EXPECT_FALSE(returnFileThere("LSTRslt.txt"));

    dropReport("10B0002.cl");
    d.timerTicked();
    d.timerTicked();
    EXPECT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceB }));
    EXPECT_EQ(returnFile("LSTRslt.txt"), crLf({ kHeader }));
}

// ---- the journal and the return files' counts ------------------------------------------------------

TEST_F(ConversionRuns, EachConversionIsAJournalLineWithItsRaceAndTheCountsFollowTheReturnFiles)
{
    dropReport("10A0001.cl");
    dropReport("2010101.cl", "lumiscope-indented-start-line.cl");
    desk::Desk& d = openMeeting();
    m_fs.time = "11:02:03";

    d.fonctionautoClicked();
    d.timerTicked(); // the second look at the reports found at the start

    // Newest first, each conversion's warnings under its line; the day's file in the order
    // they were said, each conversion's warnings under its line there too.
    const std::vector<std::string> lines = journalTexts(s());
    const std::vector<std::string> expected = {
        "11:02:03  2010101.cl converti : 1 course, 6 athlètes (épreuve 20, tour 10, série 101) — 2 "
        "avertissements",
        "11:02:03  2010101 : pas de fichier Temp2010101, épreuve, tour et série tirés du nom du fichier",
        "11:02:03  2010101 : dossard 1045 à la place 3 en 9.87, plus vite que la place 2 en 13.80",
        "11:02:03  10A0001.cl converti : 1 course, 0 athlète (épreuve 10, tour A0, série 001) — 1 "
        "avertissement",
        "11:02:03  10A0001 : pas de fichier Temp10A0001, épreuve, tour et série tirés du nom du fichier",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(m_fs.journalLines,
        (std::vector<std::string> { expected[3], expected[4], expected[0], expected[1], expected[2] }));
    const std::vector<desk::JournalMark> marks
        = { desk::JournalMark::WarnedRace, desk::JournalMark::RaceWarning, desk::JournalMark::RaceWarning,
              desk::JournalMark::WarnedRace, desk::JournalMark::RaceWarning };
    for (std::size_t i = 0; i < marks.size() && i < s().journal.size(); ++i)
        EXPECT_EQ(s().journal[i].mark, marks[i]) << s().journal[i].text;
    EXPECT_EQ(value(Element::returnCounts), "2 courses, 6 athlètes\n2 courses à vérifier");

    d.cllifClicked(); // the last one again, by hand: its race is replaced
    EXPECT_EQ(value(Element::returnCounts), "2 courses, 6 athlètes\n2 courses à vérifier");

    d.fileDoubleClicked(Element::Filelif, 0);
    EXPECT_EQ(value(Element::returnCounts), "0 course, 0 athlète");
    EXPECT_EQ(s().journal[0].text.rfind(
                  "11:02:03  Fichiers de retour effacés : la prochaine conversion les recommence", 0),
        0u);
}

// ---- reports still being written --------------------------------------------------------------

class ReportsBeingWritten : public ConversionRuns {
protected:
    /// Writes the first bytes of a fixture report as the timing system does, in pieces.
    void writePart(
        const std::string& name, std::size_t bytes, const char* fixture = "lumiscope-indented-start-line.cl")
    {
        const std::string whole
            = ScratchFolder::read(std::filesystem::path(VEXAR_FIXTURES_DIR) / "results" / fixture);
        ASSERT_LT(bytes, whole.size() + 1);
        std::ofstream(m_scratch / "meet" / name, std::ios::binary | std::ios::trunc)
            << whole.substr(0, bytes);
    }
    std::size_t sizeOf(const char* fixture) const
    {
        return ScratchFolder::read(std::filesystem::path(VEXAR_FIXTURES_DIR) / "results" / fixture).size();
    }
};

TEST_F(ReportsBeingWritten, AReportGrowingOverThreeTicksIsConvertedOnceWholeAtTheTickAfterItStops)
{
    const std::size_t whole = sizeOf("lumiscope-indented-start-line.cl");
    desk::Desk& d = openMeeting();
    d.fonctionautoClicked();

    for (const std::size_t part : { whole / 4, whole / 2, whole }) {
        writePart("12F1JUM.cl", part);
        d.timerTicked();
        EXPECT_EQ(value(Element::List2), "") << "converted while still growing, at " << part << " bytes";
        EXPECT_FALSE(returnFileThere("LSTRRSLT.txt"));
    }
    d.timerTicked(); // the first look at which it is still
    d.timerTicked();

    expectConverted("12F1JUM.cl");
    expectReturnFilesAsExpected();
    EXPECT_EQ(value(Element::List2), "12F1JUM.cl");
    EXPECT_EQ(s().records.raceRecords.size(), 2u) << "converted once";
    EXPECT_EQ(value(Element::statusLine).substr(0, 21), "12F1JUM.cl converti :");
}

TEST_F(ReportsBeingWritten, AReportWrittenJustBeforeTheStartWaitsForTheNextLook)
{
    m_fs.nowAhead = 0; // the report was written a moment ago
    writePart("12F1JUM.cl", sizeOf("lumiscope-indented-start-line.cl") / 2);
    desk::Desk& d = openMeeting();
    d.fonctionautoClicked();
    EXPECT_EQ(value(Element::List2), "");
    EXPECT_FALSE(returnFileThere("LSTRRSLT.txt"));

    writePart("12F1JUM.cl", sizeOf("lumiscope-indented-start-line.cl"));
    d.timerTicked();
    EXPECT_EQ(value(Element::List2), "");
    d.timerTicked();

    expectConverted("12F1JUM.cl");
    expectReturnFilesAsExpected();
}

TEST_F(ReportsBeingWritten, AFailedReportIsTriedAgainOnlyOnceItHasChanged)
{
    dropReport("30A0001.cl", "title-block-ends-early.cl");
    desk::Desk& d = openMeeting();
    d.fonctionautoClicked();
    d.timerTicked(); // the second look at the reports found at the start
    ASSERT_EQ(value(Element::statusLine).substr(0, 12), "30A0001.cl :");

    m_view.clear();
    d.timerTicked();
    d.timerTicked();
    EXPECT_EQ(m_view.dump().find("NomFic3"), std::string::npos) << "tried again unchanged: " << m_view.dump();
    EXPECT_EQ(value(Element::List2), "30A0001.cl");

    // The timing operator saves the race again, whole this time.
    dropReport("30A0001.cl");
    d.timerTicked();
    EXPECT_EQ(value(Element::statusLine).substr(0, 12), "30A0001.cl :") << "it waits until it is still";
    d.timerTicked();

    expectConverted("30A0001.cl");
    expectReturnFilesAsExpected();
    EXPECT_EQ(value(Element::List2), "30A0001.cl");
}

TEST_F(ReportsBeingWritten, AConvertedReportThatChangesReplacesItsRaceOnceStillAgain)
{
    dropReport("10A0001.cl");
    desk::Desk& d = openMeeting();
    d.fonctionautoClicked();
    d.timerTicked(); // the second look at the reports found at the start
    expectConverted("10A0001.cl");
    ASSERT_EQ(returnFile("LSTRRSLT.txt"), crLf({ kHeader, kRaceA }));

    std::ofstream(m_scratch / "meet" / "10A0001.cl", std::ios::binary | std::ios::app) << "\r\n";
    d.timerTicked();
    EXPECT_EQ(value(Element::statusLine).find("a changé"), std::string::npos)
        << "not while it may still change";
    d.timerTicked();
    EXPECT_EQ(value(Element::statusLine),
        "10A0001.cl a changé : ses résultats sont remplacés (0 athlète, avant 0) (épreuve 10, tour A0, "
        "série 001)"
            + kNoStartList);

    m_view.clear();
    d.timerTicked();
    d.timerTicked();
    EXPECT_EQ(m_view.dump().find("statusLine"), std::string::npos)
        << "converted more than once: " << m_view.dump();
    expectReturnFilesAsExpected();
    EXPECT_EQ(s().records.raceRecords.size(), 2u);
}

TEST_F(ConversionRuns, ARaceWithWarningsStandsOutWithoutStoppingTheModeUntilItIsCleanAgain)
{
    // Two hurdlers ran in each other's lane, as the start list drew them.
    const std::filesystem::path races = std::filesystem::path(VEXAR_FIXTURES_DIR) / "results" / "race-checks";
    std::filesystem::copy_file(races / "temp" / "Temp12F1JUM", m_scratch / "tmp" / "Temp12F1JUM");
    std::filesystem::copy_file(races / "athletes-in-swapped-lanes.cl", m_scratch / "meet" / "12F1JUM.cl");
    desk::Desk& d = openMeeting(true);
    m_view.recordJournal = true;

    d.fonctionautoClicked();
    d.timerTicked();

    ASSERT_EQ(s().journal.size(), 3u) << value(Element::journal);
    EXPECT_EQ(s().journal[0].text,
        "09:00:00  12F1JUM.cl converti : 1 course, 5 athlètes (épreuve 12, tour 1, série F) — 2 "
        "avertissements");
    EXPECT_EQ(s().journal[0].mark, desk::JournalMark::WarnedRace);
    EXPECT_EQ(s().journal[1].text, "09:00:00  12F1JUM : dossard 122 au couloir 2, tiré au couloir 3");
    EXPECT_EQ(s().journal[2].text, "09:00:00  12F1JUM : dossard 117 au couloir 3, tiré au couloir 2");
    EXPECT_EQ(s().journal[1].mark, desk::JournalMark::RaceWarning);
    EXPECT_EQ(s().journal[2].mark, desk::JournalMark::RaceWarning);
    EXPECT_EQ(m_view.history(Element::journal).size(), 1u)
        << "the race and its warnings reach the window at once";
    EXPECT_EQ(m_view.journalLinesTold, 3u);
    EXPECT_EQ(value(Element::statusLine), s().journal[0].text.substr(10));
    EXPECT_FALSE(s().statusIsFailure);
    EXPECT_EQ(value(Element::returnCounts), "1 course, 5 athlètes\n1 course à vérifier");
    EXPECT_TRUE(d.automaticModeRunning());
    EXPECT_TRUE(m_view.boxes.empty());
    EXPECT_NE(
        returnFile("LSTRslt.txt").find("\r\n12;1;F;9999;122;2;1;146100;14.61;2;\r\n"), std::string::npos)
        << "the record keeps the lane the camera gave";

    // The draw was changed at the call room: the start list is put right and the report
    // written again; its race replaces itself, with no warning.
    std::ofstream(m_scratch / "tmp" / "Temp12F1JUM", std::ios::binary | std::ios::trunc)
        << "12,F,1,110m haies JU M,\r\n1,104,Hugo,LAMBERT,ACV\r\n2,122,Th\xE9o,M\xC9NARD,EAC\r\n"
           "3,117,Samuel,OKAFOR,SCB\r\n4,109,Jules,RIVI\xC8RE,SOR\r\n5,131,Nathan,DELACROIX,ACV\r\n";
    std::ofstream(m_scratch / "meet" / "12F1JUM.cl", std::ios::binary | std::ios::app) << "\r\n";
    m_fs.time = "09:00:02";
    d.timerTicked();
    d.timerTicked();

    EXPECT_EQ(s().journal[0].text,
        "09:00:02  12F1JUM.cl a changé : ses résultats sont remplacés (5 athlètes, avant 5) (épreuve 12, "
        "tour 1, "
        "série F)");
    EXPECT_EQ(s().journal[0].mark, desk::JournalMark::None);
    EXPECT_EQ(value(Element::returnCounts), "1 course, 5 athlètes");
}

// ---- a small meeting from start to end -----------------------------------------------------------

TEST_F(ConversionRuns, ASmallMeetingFromStartToEnd)
{
    // The start-list conversion left the first race's temporary file.
    std::filesystem::copy_file(std::filesystem::path(VEXAR_FIXTURES_DIR) / "results" / "temp" / "Temp12F1JUM",
        m_scratch / "tmp" / "Temp12F1JUM");
    dropReport("1010203.cl");
    desk::Desk& d = openMeeting();
    ASSERT_EQ(s().TmpDir.folder, at("tmp"));

    d.fonctionautoClicked();
    int second = 0;
    const auto nextTick = [&] {
        m_fs.time = "09:00:0" + std::to_string(++second);
        d.timerTicked();
    };
    nextTick();
    dropReport("12F1JUM.cl", "lumiscope-indented-start-line.cl");
    nextTick();
    nextTick();
    dropReport("30A0001.cl", "title-block-ends-early.cl");
    nextTick();
    dropReport("2010101.cl", "lumiscope-indented-start-line.cl");
    nextTick();
    nextTick();
    EXPECT_EQ(value(Element::Heure), "09:00:06");
    d.fonctionautoClicked();

    for (const char* name : { "1010203.cl", "12F1JUM.cl", "30A0001.cl", "2010101.cl" })
        expectConverted(name);
    expectReturnFilesAsExpected();
    // The temporary file named the race of 12F1JUM.cl.
    EXPECT_NE(
        returnFile("LSTRRSLT.txt").find("\r\n12;1;F;D\xE9part : 14:;4:32:05  Temps;-0.4;-0.4;;Official;\r\n"),
        std::string::npos)
        << returnFile("LSTRRSLT.txt");
    EXPECT_EQ(value(Element::List2), "1010203.cl,12F1JUM.cl,2010101.cl,30A0001.cl");
    EXPECT_EQ(value(Element::statusLine).substr(0, 21), "2010101.cl converti :");
    // under the last conversion's line, its warnings: no start list, a rank out of order
    EXPECT_EQ(s().journal[3].text.substr(0, 22), "09:00:05  30A0001.cl :")
        << "the failure stays in the journal";
    EXPECT_EQ(value(Element::fonctionauto), "&Marche");
    EXPECT_EQ(value(Element::Heure), "En Attente");
}

} // namespace
} // namespace vexar::desktest
