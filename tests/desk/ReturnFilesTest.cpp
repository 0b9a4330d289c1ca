// The return files as the meeting's record: a race converted again replaces its records where
// they stand, a report is converted only once it is still, both files change together or not
// at all, another writer's races are kept, and a restart continues the day's files. The desk
// runs over the in-memory file system, whose reports hold real report text.
#include "MemoryDesk.h"
#include "results/ReturnRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexar::desktest {
namespace {

using desk::Element;

const std::string kHeader = std::string(results::recordHeader()) + "\r\n";
const char* const kReport = "results/lumiscope-indented-start-line.cl";
const char* const kRaceFile = "/ret/LSTRRSLT.txt";
const char* const kAthleteFile = "/ret/LSTRslt.txt";
// The race of the report, named after its file: there is no temporary start list for it.
const std::string kRace = "12;F1;F1JUM;";
// Its journal line ends with its warnings: no temporary start list, and a 9.87 ranked behind a
// 13.80. They change nothing in the files.
const std::string kWarned = " — 2 avertissements";

// The first lines of a report, as a writer that stopped half-way leaves it.
std::string firstLines(const std::string& text, int count)
{
    std::size_t at = 0;
    for (int i = 0; i < count && at != std::string::npos; ++i) {
        at = text.find('\n', at);
        if (at != std::string::npos)
            ++at;
    }
    return text.substr(0, at);
}

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

std::size_t countOf(const std::vector<std::string>& lines, const std::string& start)
{
    std::size_t n = 0;
    for (const std::string& line : lines)
        n += line.rfind(start, 0) == 0;
    return n;
}

class ReturnFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.fs.addFolder("/res");
        m.fs.addFolder("/ret");
        m.fs.addFolder("/tmp");
        m.fs.copies = "/prog/TmpVexar/sauvegardes";
        m.fs.settingsText = ";/res;/res;/res;/ret;/tmp;0;";
        m.view.recordJournal = true;
    }

    void drop(const std::string& name, const std::string& bytes)
    {
        m.fs.writeFile("/res/" + name, bytes, ++m_time);
    }
    std::vector<std::string> races() const { return linesOf(m.fs.contentsOf(kRaceFile)); }
    std::vector<std::string> athletes() const { return linesOf(m.fs.contentsOf(kAthleteFile)); }
    std::string journal() const
    {
        std::string all;
        for (const std::string& line : m.fs.journalLines)
            all += line + "\n";
        return all;
    }
    void convertByHand(const std::string& name)
    {
        m.desk().fileClicked(Element::Fichier2, -1);
        m.desk().folderClicked(Element::Repertoire2, 0);
        m.clickFile(Element::Fichier2, name);
        m.desk().cllifClicked();
    }

    MemoryDesk m { text::PathStyle::posix(), "/res" };
    const std::string m_whole = fixture(kReport);
    std::int64_t m_time = 100;
};

TEST_F(ReturnFiles, AReportConvertedHalfThenWholeIsReplacedWhereItStandsAndOnce)
{
    drop("10A0001.cl", fixture("results/no-results-table.cl"));
    drop("12F1JUM.cl", firstLines(m_whole, 19));
    m.startUp();
    m.desk().fonctionautoClicked();
    m.desk().timerTicked();
    ASSERT_EQ(athletes().size(), 1u + 2u) << journal();
    drop("10B0002.cl", fixture("results/no-results-table.cl"));
    m.desk().timerTicked();

    // The writer saves the rest of the race: a look sees the change, the next one converts it.
    drop("12F1JUM.cl", m_whole);
    m.desk().timerTicked();
    ASSERT_EQ(athletes().size(), 3u) << "not yet: the report has just changed";
    m.desk().timerTicked();

    const std::vector<std::string> r = races();
    ASSERT_EQ(r.size(), 4u) << m.fs.contentsOf(kRaceFile);
    EXPECT_EQ(r[2].rfind(kRace, 0), 0u) << "the race keeps its place between the other two";
    EXPECT_EQ(countOf(r, kRace), 1u);
    EXPECT_EQ(countOf(athletes(), kRace), 6u);
    EXPECT_NE(journal().find("12F1JUM.cl a changé : ses résultats sont remplacés (6 athlètes, avant 2)"),
        std::string::npos)
        << journal();
    EXPECT_EQ(m.value(Element::returnCounts), "3 courses, 6 athlètes\n3 courses à vérifier");
    EXPECT_EQ(journal().find("n'est pas converti une seconde fois"), std::string::npos);
}

TEST_F(ReturnFiles, AReportConvertedAgainByHandReplacesItsRace)
{
    drop("12F1JUM.cl", m_whole);
    m.startUp();
    convertByHand("12F1JUM.cl");
    convertByHand("12F1JUM.cl");

    EXPECT_EQ(races().size(), 2u);
    EXPECT_EQ(athletes().size(), 7u);
    EXPECT_EQ(m.value(Element::statusLine),
        "12F1JUM.cl converti : ses résultats remplacent ceux de la même course (6 athlètes, avant 6) "
        "(épreuve 12, tour F1, série F1JUM)"
            + kWarned);
}

// Only what the program saw decides: the file's time against a clock that a share may set
// apart never does.
TEST_F(ReturnFiles, ReportsFoundAtTheStartWaitForTheFirstTickWhateverTheClockSays)
{
    for (const std::int64_t skew : { -3600000LL, 0LL, 3600000LL }) {
        SCOPED_TRACE(skew);
        MemoryDesk d { text::PathStyle::posix(), "/res" };
        d.fs.addFolder("/ret");
        d.fs.settingsText = ";/res;/res;/res;/ret;/res;0;";
        d.fs.writeFile("/res/12F1JUM.cl", firstLines(m_whole, 19), 500);
        d.fs.clock = 500 + skew;
        d.startUp();
        d.desk().fonctionautoClicked();
        EXPECT_FALSE(d.fs.exists(kRaceFile)) << "nothing converted at the start";

        d.fs.writeFile("/res/12F1JUM.cl", m_whole, 500); // same time, more bytes: still written
        d.desk().timerTicked();
        EXPECT_FALSE(d.fs.exists(kRaceFile)) << "it changed since the start's look";
        d.desk().timerTicked();
        EXPECT_EQ(linesOf(d.fs.contentsOf(kAthleteFile)).size(), 7u);
    }
}

// A writer that rewrites a digit leaves the size as it was: the time alone tells the change.
TEST_F(ReturnFiles, ASameSizeWithAnotherTimeIsAChangeToo)
{
    drop("12F1JUM.cl", m_whole);
    m.startUp();
    m.desk().fonctionautoClicked();
    drop("12F1JUM.cl", m_whole); // between the start's look and the first tick
    m.desk().timerTicked();
    EXPECT_FALSE(m.fs.exists(kRaceFile)) << "converted while its time still changed";
    m.desk().timerTicked();
    ASSERT_EQ(athletes().size(), 7u);

    drop("12F1JUM.cl", m_whole);
    m.desk().timerTicked();
    m.desk().timerTicked();
    EXPECT_NE(journal().find("12F1JUM.cl a changé : ses résultats sont remplacés (6 athlètes, avant 6)"),
        std::string::npos)
        << journal();
}

// A tick that finds several reports still reads them all into the lists, then writes the two
// return files once; a report that fails leaves the others converted.
TEST_F(ReturnFiles, SeveralReportsAtOneLookAreWrittenOnce)
{
    drop("10A0001.cl", fixture("results/no-results-table.cl"));
    drop("12F1JUM.cl", m_whole);
    drop("30A0001.cl", fixture("results/title-block-ends-early.cl"));
    m.startUp();
    m.desk().fonctionautoClicked();
    std::vector<std::string> writes;
    m.fs.onEvent = [&](const std::string& event) {
        if (event.rfind("replace:", 0) == 0)
            writes.push_back(event);
    };

    m.desk().timerTicked();

    EXPECT_EQ(
        writes, (std::vector<std::string> { "replace:/ret//LSTRRSLT.txt", "replace:/ret//LSTRslt.txt" }));
    EXPECT_EQ(races().size(), 3u);
    EXPECT_EQ(athletes().size(), 7u);
    const std::string said = journal();
    EXPECT_LT(said.find("10A0001.cl converti"), said.find("12F1JUM.cl converti")) << said;
    EXPECT_LT(said.find("12F1JUM.cl converti"), said.find("30A0001.cl : le fichier se termine")) << said;
}

// The batch's one write fails: both files keep their bytes, and every report it converted says so.
TEST_F(ReturnFiles, ABatchWhoseWriteFailsSaysSoForEachReportAndKeepsItsRaces)
{
    drop("10A0001.cl", fixture("results/no-results-table.cl"));
    drop("12F1JUM.cl", m_whole);
    m.startUp();
    m.desk().fonctionautoClicked();
    m.fs.holdElsewhere("/ret", "occupé");

    m.desk().timerTicked();

    EXPECT_FALSE(m.fs.exists(kRaceFile));
    for (const char* report : { "10A0001.cl", "12F1JUM.cl" })
        EXPECT_NE(journal().find(std::string(report)
                      + " : les fichiers de retour de « /ret/ » ne sont pas écrits : occupé"),
            std::string::npos)
            << journal();
    EXPECT_EQ(m.value(Element::returnCounts), "2 courses, 6 athlètes\n2 courses à vérifier")
        << "the races wait in the lists, with their warnings";

    // Once the folder is free, the next write holds them.
    m.fs.releaseElsewhere("/ret");
    drop("10B0002.cl", fixture("results/no-results-table.cl"));
    m.desk().timerTicked();
    m.desk().timerTicked();
    EXPECT_EQ(races().size(), 4u);
}

TEST_F(ReturnFiles, AReportOpenForWritingWaitsUntilItsWriterLetsItGo)
{
    drop("12F1JUM.cl", m_whole);
    m.fs.setBeingWritten("/res/12F1JUM.cl", true);
    m.startUp();
    m.desk().fonctionautoClicked();
    m.desk().timerTicked();
    m.desk().timerTicked();
    EXPECT_FALSE(m.fs.exists(kRaceFile));

    m.fs.setBeingWritten("/res/12F1JUM.cl", false);
    m.desk().timerTicked();
    EXPECT_EQ(athletes().size(), 7u);
}

TEST_F(ReturnFiles, WhenTheSecondFileCannotBeReplacedBothKeepTheirBytesAndTheMessageSaysWhich)
{
    m.fs.writeFile(kRaceFile, kHeader + "1;S;1;;;;;;Official;\r\n", 50);
    m.fs.writeFile(kAthleteFile, kHeader, 50);
    const std::string raceBefore = m.fs.contentsOf(kRaceFile);
    m.fs.failReplace(kAthleteFile, "opération non permise");
    drop("12F1JUM.cl", m_whole);
    m.startUp();

    convertByHand("12F1JUM.cl");

    EXPECT_EQ(m.fs.contentsOf(kRaceFile), raceBefore);
    EXPECT_EQ(m.fs.contentsOf(kAthleteFile), kHeader);
    EXPECT_EQ(m.value(Element::statusLine),
        "12F1JUM.cl : le fichier de retour « /ret/LSTRRSLT.txt » n'a pas été remplacé, car « LSTRslt.txt » "
        "n'a pas pu être écrit ; le fichier de retour « /ret/LSTRslt.txt » n'a pas pu être écrit : opération "
        "non permise"
            + kWarned);
}

TEST_F(ReturnFiles, AnotherWritersRacesAreTakenInEachOnce)
{
    drop("12F1JUM.cl", m_whole);
    drop("10A0001.cl", fixture("results/no-results-table.cl"));
    m.startUp();
    convertByHand("10A0001.cl");

    // Another program puts its own race in, and a newer version of ours.
    m.fs.writeFile(kRaceFile, m.fs.contentsOf(kRaceFile) + "7;F;2;;;;;;Official;\r\n", 900);
    m.fs.writeFile(kAthleteFile, m.fs.contentsOf(kAthleteFile) + "7;F;2;9999;5;3;1;120000;12.00;1;\r\n", 900);
    convertByHand("12F1JUM.cl");

    const std::vector<std::string> r = races();
    ASSERT_EQ(r.size(), 4u) << m.fs.contentsOf(kRaceFile);
    EXPECT_EQ(r[1].rfind("10;A0;001;", 0), 0u);
    EXPECT_EQ(r[2].rfind("7;F;2;", 0), 0u);
    EXPECT_EQ(r[3].rfind(kRace, 0), 0u);
    EXPECT_EQ(countOf(athletes(), "7;F;2;"), 1u);
    EXPECT_EQ(m.value(Element::returnCounts), "3 courses, 7 athlètes\n2 courses à vérifier")
        << "the race taken in has no warnings of ours";
    EXPECT_NE(journal().find("changés par un autre programme depuis la dernière écriture : leurs "
                             "enregistrements sont repris (1 course de plus)"),
        std::string::npos)
        << journal();
}

TEST_F(ReturnFiles, ARestartTheSameDayContinuesTheFiles)
{
    m.fs.writeFile(kRaceFile, kHeader + "7;F;2;;;;;;Official;\r\n", m.fs.clock - 1000);
    m.fs.writeFile(kAthleteFile, kHeader + "7;F;2;9999;5;3;1;120000;12.00;1;\r\n", m.fs.clock - 1000);
    drop("12F1JUM.cl", m_whole);
    m.startUp();
    EXPECT_EQ(m.fs.journalLines.front(),
        "09:00:00  Fichiers de retour dans « /ret/ » : 1 course, 1 athlète, écrits aujourd'hui : la "
        "prochaine "
        "conversion les continue");

    convertByHand("12F1JUM.cl");

    EXPECT_EQ(races().size(), 3u);
    EXPECT_EQ(athletes().size(), 8u);
    EXPECT_EQ(races()[1].rfind("7;F;2;", 0), 0u);
    EXPECT_NE(
        journal().find(
            "Fichiers de retour de « /ret/ », écrits aujourd'hui, continués : 1 course, 1 athlète repris"),
        std::string::npos)
        << journal();
}

TEST_F(ReturnFiles, FilesOfAnEarlierDayOrOfAnotherKindAreCopiedAsideThenStartedAfresh)
{
    struct Case {
        const char* name;
        std::string raceFile;
        std::int64_t written;
        const char* notice;
    };
    const Case cases[] = {
        { "EarlierDay", kHeader + "7;F;2;;;;;;Official;\r\n", -1000,
            "Fichiers de retour de « /ret/ » du 2026-12-12 copiés dans « "
            "/prog/TmpVexar/sauvegardes/2026-12-13_00-16-40 », puis recommencés" },
        { "NotAReturnFile", "Liste des engagés\r\n", 900,
            "« /ret/LSTRRSLT.txt » n'est pas un fichier de retour : copié dans « "
            "/prog/TmpVexar/sauvegardes/2026-12-13_00-16-40 », puis recommencés" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDesk d { text::PathStyle::posix(), "/res" };
        d.fs.addFolder("/ret");
        d.fs.copies = "/prog/TmpVexar/sauvegardes";
        d.fs.settingsText = ";/res;/res;/res;/ret;/res;0;";
        d.fs.writeFile(kRaceFile, c.raceFile, c.written);
        d.fs.writeFile("/res/12F1JUM.cl", m_whole, 5);
        d.startUp();
        d.clickFile(Element::Fichier2, "12F1JUM.cl");
        d.desk().cllifClicked();

        EXPECT_EQ(d.fs.contentsOf("/prog/TmpVexar/sauvegardes/2026-12-13_00-16-40/LSTRRSLT.txt"), c.raceFile);
        const std::vector<std::string> r = linesOf(d.fs.contentsOf(kRaceFile));
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[1].rfind(kRace, 0), 0u);
        bool said = false;
        for (const std::string& line : d.fs.journalLines)
            said = said || line.find(c.notice) != std::string::npos;
        EXPECT_TRUE(said) << c.notice;
    }
}

TEST_F(ReturnFiles, TheResetKeepsACopyBeforeItDeletes)
{
    drop("12F1JUM.cl", m_whole);
    m.startUp();
    convertByHand("12F1JUM.cl");
    const std::string before = m.fs.contentsOf(kAthleteFile);

    m.desk().fileDoubleClicked(Element::Filelif, 0);

    EXPECT_FALSE(m.fs.exists(kRaceFile));
    EXPECT_EQ(m.fs.contentsOf("/prog/TmpVexar/sauvegardes/2026-12-13_00-16-40/LSTRslt.txt"), before);
    EXPECT_EQ(m.value(Element::statusLine),
        "Fichiers de retour effacés : la prochaine conversion les recommence (copie dans « "
        "/prog/TmpVexar/sauvegardes/2026-12-13_00-16-40 »)");
}

TEST_F(ReturnFiles, AReturnFolderHeldByAnotherWriterWritesNothingAndSaysWhy)
{
    drop("12F1JUM.cl", m_whole);
    m.fs.holdElsewhere(
        "/ret", "un autre programme écrit dans ce dossier depuis plus de 10 s (fichier ~vexar.lock)");
    m.startUp();
    convertByHand("12F1JUM.cl");

    EXPECT_FALSE(m.fs.exists(kRaceFile));
    EXPECT_EQ(m.value(Element::statusLine),
        "12F1JUM.cl : les fichiers de retour de « /ret/ » ne sont pas écrits : un autre programme écrit dans "
        "ce dossier depuis plus de 10 s (fichier ~vexar.lock)"
            + kWarned);

    // Once it is free, the next conversion writes what was kept in the lists.
    m.fs.releaseElsewhere("/ret");
    drop("10A0001.cl", fixture("results/no-results-table.cl"));
    convertByHand("10A0001.cl");
    EXPECT_EQ(races().size(), 3u);
}

// The return folder unreachable when the last race came: the next looks write it, with no
// other report needed.
TEST_F(ReturnFiles, ARaceThatCouldNotBeWrittenIsWrittenAtALaterLook)
{
    drop("12F1JUM.cl", m_whole);
    m.startUp();
    m.desk().fonctionautoClicked();
    m.fs.holdElsewhere("/ret", "occupé");
    m.desk().timerTicked();
    m.desk().timerTicked();
    EXPECT_FALSE(m.fs.exists(kRaceFile));

    m.fs.releaseElsewhere("/ret");
    int looks = 0;
    while (!m.fs.exists(kRaceFile) && looks < 20) {
        m.desk().timerTicked();
        ++looks;
    }

    EXPECT_LE(looks, 10) << "tried again within ten looks";
    EXPECT_EQ(athletes().size(), 7u);
    EXPECT_EQ(m.value(Element::statusLine),
        "Fichiers de retour écrits : les courses en attente y sont (1 course, 6 athlètes, 1 course à "
        "vérifier)");
    const std::size_t lines = m.fs.journalLines.size();
    m.desk().timerTicked();
    EXPECT_EQ(m.fs.journalLines.size(), lines) << "nothing more to write";
}

// ---- the results folder's news: a report its writer finished goes in at once

TEST_F(ReturnFiles, AReportMovedInIsConvertedAtItsNewsAndOnce)
{
    m.startUp();
    m.desk().fonctionautoClicked();
    EXPECT_EQ(m.fs.watched, "/res");

    drop("12F1JUM.cl", m_whole);
    m.fs.news.finished = { "12F1JUM.cl" };
    m.desk().folderNewsArrived();
    ASSERT_EQ(athletes().size(), 7u) << "converted without waiting for a look";

    m.desk().timerTicked();
    m.desk().timerTicked();
    EXPECT_EQ(m.fs.journalLines.size(), 3u) << "the conversion and its two warnings, once\n" << journal();
}

TEST_F(ReturnFiles, NewsOfAReportStillOpenForWritingWaitsForTheLooks)
{
    m.startUp();
    m.desk().fonctionautoClicked();
    drop("12F1JUM.cl", firstLines(m_whole, 19));
    m.fs.setBeingWritten("/res/12F1JUM.cl", true);
    m.fs.news.finished = { "12F1JUM.cl" };
    m.desk().folderNewsArrived();
    EXPECT_FALSE(m.fs.exists(kRaceFile));

    drop("12F1JUM.cl", m_whole);
    m.fs.setBeingWritten("/res/12F1JUM.cl", false);
    m.desk().timerTicked();
    m.desk().timerTicked();
    EXPECT_EQ(athletes().size(), 7u);
}

// A writer that closes the report between two parts: the first part goes in at its news, the
// whole race replaces it at the next.
TEST_F(ReturnFiles, AReportFinishedTwiceReplacesItsRaceAtTheSecondNews)
{
    m.startUp();
    m.desk().fonctionautoClicked();
    drop("12F1JUM.cl", firstLines(m_whole, 19));
    m.fs.news.finished = { "12F1JUM.cl" };
    m.desk().folderNewsArrived();
    ASSERT_EQ(athletes().size(), 3u);

    drop("12F1JUM.cl", m_whole);
    m.fs.news.finished = { "12F1JUM.cl" };
    m.desk().folderNewsArrived();
    EXPECT_EQ(athletes().size(), 7u);
    EXPECT_EQ(countOf(races(), kRace), 1u);
    EXPECT_NE(journal().find("12F1JUM.cl a changé : ses résultats sont remplacés (6 athlètes, avant 2)"),
        std::string::npos)
        << journal();
}

TEST_F(ReturnFiles, LostNewsTakesAFullLookAndNewsWhileStoppedIsNone)
{
    drop("12F1JUM.cl", m_whole);
    m.startUp();
    m.fs.news.finished = { "12F1JUM.cl" };
    m.desk().folderNewsArrived();
    EXPECT_FALSE(m.fs.exists(kRaceFile)) << "the mode is stopped";
    EXPECT_EQ(m.fs.watched, "");

    m.desk().fonctionautoClicked(); // the report's first look
    m.fs.news.lost = true;
    m.desk().folderNewsArrived(); // a full look: its second
    EXPECT_EQ(athletes().size(), 7u);

    m.desk().fonctionautoClicked();
    EXPECT_EQ(m.fs.watched, "") << "a stopped mode hears of nothing";
}

} // namespace
} // namespace vexar::desktest
