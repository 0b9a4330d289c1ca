// Runs the real vexar-convert binary on results reports in a scratch folder.
#include "CommandRunner.h"
#include "support/ScratchFolder.h"
#include "text/Encoding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using vexar::testsupport::CommandRun;
using vexar::testsupport::readAll;
using vexar::testsupport::runConvert;

// The reports live under the fixtures folder the build names in VEXAR_FIXTURES_DIR; the tests
// never convert them in place but copy each into the scratch folder under the name the test needs.
const fs::path kFixtures = fs::path(VEXAR_FIXTURES_DIR) / "results";
// First line of both return files, ended by CR LF like every record line; each expected file
// starts with it, and a file equal to it alone holds no record yet.
const std::string kHeader = "Event;Round;Heat;Lap;Bib;Lane;idStatus;Time;Result;Rank;\"\r\n";

// Each test gets its own scratch folder: "in" receives the copied reports and "ret" is the return
// folder the command writes into.
class ResultsCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The return folder must exist beforehand; a test that wants a folder that cannot be
        // written names another one that is never created.
        fs::create_directories(m_root / "ret");
        fs::create_directories(m_root / "in");
    }

    // The vector is taken by value so that putting "results" in front leaves the caller's words
    // alone; an empty working folder keeps the tests' own folder.
    CommandRun run(std::vector<std::string> args, const fs::path& workingFolder = {}) const
    {
        args.insert(args.begin(), "results");
        return runConvert(args, m_root, workingFolder);
    }

    // A fixture copied under the name the timing system gives the race's report.
    std::string report(const char* fixture, const std::string& name) const
    {
        // copy_file refuses a target that already exists, so within one test each report name can
        // be given only once.
        fs::copy_file(kFixtures / fixture, m_root / "in" / name);
        // The returned path is both the word passed to the command and the prefix of its messages,
        // so expectations build lines from it.
        return (m_root / "in" / name).string();
    }
    std::string returnFolder() const { return (m_root / "ret").string(); }
    // readAll gives an empty string when the file is missing, so a comparison against kHeader also
    // fails when nothing was written.
    std::string raceFile() const { return readAll(m_root / "ret" / "LSTRRSLT.txt"); }
    std::string athleteFile() const { return readAll(m_root / "ret" / "LSTRslt.txt"); }

    vexar::testsupport::ScratchFolder m_folder { "vexar-cli-results" };
    // Bound to the folder's root: it must stay declared after m_folder, because members are built
    // in declaration order and a reference to an unbuilt folder would dangle.
    const fs::path& m_root = m_folder.root();
};

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* complaint; ///< the one line on standard error, before the hint
};

// Deriving from the fixture gives the parameterised cases the same "in" and "ret" folders made in
// SetUp.
class ResultsCommandUsage : public ResultsCommand, public ::testing::WithParamInterface<UsageCase> { };

TEST_P(ResultsCommandUsage, ExitsWith2AndOneLineAndAHint)
{
    std::vector<std::string> args = GetParam().args;
    std::string shown;
    // The word "RET" in a case stands for the return folder, whose path is known only once the
    // scratch folder exists; other words pass unchanged.
    for (auto& arg : args) {
        if (arg == "RET")
            arg = returnFolder();
        // Brackets around each word make an empty word or a leading space visible in a failure
        // message.
        shown += " [" + arg + "]";
    }
    const CommandRun run = this->run(args);
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.err,
        std::string(GetParam().complaint)
            + "\nEssayez « vexar-convert results --help » pour plus d'informations.\n")
        << shown;
    EXPECT_EQ(run.out, "") << shown;
    // A usage error must stop the command before it writes anything into the return folder.
    EXPECT_FALSE(fs::exists(m_root / "ret" / "LSTRRSLT.txt"));
}

// Each case expects exit status 2, the complaint line, then the results command's own hint line.
INSTANTIATE_TEST_SUITE_P(Cases, ResultsCommandUsage,
    ::testing::Values(
        // what is missing
        UsageCase { "NothingGiven", {}, "vexar-convert : --return DOSSIER est obligatoire" },
        UsageCase { "NoReturnFolder", { "a.cl" }, "vexar-convert : --return DOSSIER est obligatoire" },
        UsageCase { "NoFiles", { "--return", "RET" }, "vexar-convert : aucun fichier de résultats donné" },
        // an option's folder
        UsageCase {
            "ReturnWithoutFolder", { "a.cl", "--return" }, "vexar-convert : --return attend un dossier" },
        UsageCase { "TempWithoutFolder", { "--return", "RET", "a.cl", "--temp" },
            "vexar-convert : --temp attend un dossier" },
        UsageCase { "ReturnTwice", { "--return", "RET", "--return", "RET", "a.cl" },
            "vexar-convert : --return est donné deux fois" },
        // an empty folder would put the return files in the root folder
        UsageCase {
            "EmptyReturnFolder", { "--return", "", "a.cl" }, "vexar-convert : --return attend un dossier" },
        UsageCase { "EmptyTemporaryFolder", { "--return", "RET", "--temp", "", "a.cl" },
            "vexar-convert : --temp attend un dossier" },
        // words that are no option of the command, before or after the reports
        UsageCase { "UnknownOption", { "--return", "RET", "--lumiscope", "a.cl" },
            "vexar-convert : option inconnue « --lumiscope »" },
        UsageCase { "UnknownShortOption", { "--return", "RET", "a.cl", "-s" },
            "vexar-convert : option inconnue « -s »" },
        UsageCase { "StartListOption", { "--camera", "RET", "--return", "RET", "a.cl" },
            "vexar-convert : option inconnue « --camera »" }),
    [](const auto& info) { return std::string(info.param.name); });

// Three reports in order, the middle one absent: the command must convert the other two, exit 1
// and write the races in the order given, the first report's race before the last one's.
TEST_F(ResultsCommand, ConvertsInOrderAndGoesOnAfterAFailedFile)
{
    const std::string first = report("lumiscope-indented-start-line.cl", "12F1JUM.cl");
    const std::string missing = (m_root / "in" / "1010204.cl").string();
    const std::string last = report("no-results-table.cl", "1010203.cl");

    // The fixtures' temporary folder supplies the start list that names the first race's event,
    // round and heat and checks its bibs.
    const CommandRun run = this->run(
        { "--return", returnFolder(), "--temp", (kFixtures / "temp").string(), first, missing, last });

    EXPECT_EQ(run.status, 1);
    // one failure; the other lines are the races' warnings (the temporary start list holds two of
    // the first race's bibs, and the last race has none)
    std::vector<std::string> failures;
    std::istringstream err(run.err);
    // Lines holding " : avertissement : " are warnings; every other line on standard error counts
    // as a failure, and exactly one is wanted.
    for (std::string line; std::getline(err, line);) {
        if (line.find(" : avertissement : ") == std::string::npos)
            failures.push_back(line);
    }
    ASSERT_EQ(failures.size(), 1u) << run.err;
    EXPECT_THAT(failures.front(), StartsWith(missing + " : le fichier de résultats ne peut pas être lu : "));
    EXPECT_EQ(raceFile(),
        kHeader + "12;1;F;D\xE9part : 14:;4:32:05  Temps;-0.4;-0.4;;Official;\r\n"
            + "10;10;203;;;NC;NC;;Official;\r\n");
    // Six athlete lines, all of the first race; the last report has no results table, so it adds a
    // race line but no athlete.
    EXPECT_EQ(athleteFile(),
        kHeader + "12;1;F;9999;123;4;1;134500;13.45;1;\r\n" + "12;1;F;9999;7;5;1;138000;13.80;2;\r\n"
            + "12;1;F;9999;1045;12;1;98700;9.87;3;\r\n" + "12;1;F;9999;88;6;4;0;0.00;0;\r\n"
            + "12;1;F;9999;99;7;3;0;0.00;0;\r\n" + "12;1;F;9999;55;3;2;0;0.00;0;\r\n");
}

// --star with no --temp succeeds silently on standard error; the race line keeps the layout's wind
// value, and standard output names the report converted.
TEST_F(ResultsCommand, StarLayoutWithoutTemporaryFolder)
{
    const std::string file = report("star-400m-wind-line.cl", "40SF002.cl");
    const CommandRun run = this->run({ "--star", "--return", returnFolder(), file });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, HasSubstr(file));
    EXPECT_EQ(raceFile(), kHeader + "40;SF;3;;;+1.2;+1.2;;Official;\r\n");
    EXPECT_THAT(athleteFile(), StartsWith(kHeader + "40;SF;3;9999;210;3;1;624500;62.345;1;\r\n"));
}

// The second report fails at its title block, yet the return file keeps what the good report
// before it wrote.
TEST_F(ResultsCommand, FileEndingBeforeItsTitleBlockLeavesTheEarlierRunsFiles)
{
    const std::string good = report("no-results-table.cl", "1010203.cl");
    const std::string early = report("title-block-ends-early.cl", "1010205.cl");
    const CommandRun run = this->run({ "--return", returnFolder(), good, early });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        early + " : le fichier se termine à la ligne 13, avant la fin de son bloc de titre (ligne 14)\n");
    EXPECT_EQ(raceFile(), kHeader + "10;10;203;;;NC;NC;;Official;\r\n");
}

TEST_F(ResultsCommand, ReturnFolderThatCannotBeWrittenFails)
{
    const std::string file = report("no-results-table.cl", "1010203.cl");
    // "gone" is never created, so writing the return files fails with the system's reason, and the
    // run exits 1.
    const CommandRun run = this->run({ "--return", (m_root / "gone").string(), file });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        file + " : les fichiers de retour de « " + (m_root / "gone").string()
            + " » ne sont pas écrits : fichier ou dossier introuvable\n");
}

// ---- the meeting's record: continued, replaced, set aside

TEST_F(ResultsCommand, ContinuesTheDaysFilesAndReplacesARaceNamedAgain)
{
    const std::string first = report("no-results-table.cl", "1010203.cl");
    const std::string second = report("lumiscope-indented-start-line.cl", "12F1JUM.cl");
    // First run: the return files hold one race, from the report with no results table.
    ASSERT_EQ(run({ "--return", returnFolder(), first }).status, 0);

    // a second command the same day continues the files; a report named twice keeps one race
    const CommandRun again = run({ "--return", returnFolder(), second, second, first });
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(raceFile(),
        kHeader + "10;10;203;;;NC;NC;;Official;\r\n"
            + "12;F1;F1JUM;D\xE9part : 14:;4:32:05  Temps;-0.4;-0.4;;Official;\r\n");
    EXPECT_THAT(
        again.out, HasSubstr(second + " : 1 course, 6 athlètes (remplacent 6 athlètes de la même course)"));
    // The summary counts what was taken over from the earlier run that day: one race and no
    // athlete, since that race had none.
    EXPECT_THAT(again.out, HasSubstr("écrits aujourd'hui, continués : 1 course, 0 athlète repris"));

    // --new keeps a copy, then starts afresh
    const CommandRun fresh = run({ "--return", returnFolder(), "--new", first });
    EXPECT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(raceFile(), kHeader + "10;10;203;;;NC;NC;;Official;\r\n");
    std::size_t copies = 0;
    // Exactly one copy of the athlete file must sit among the backup subfolders; the iterator
    // throws if "sauvegardes" was never made.
    for (const auto& entry : fs::directory_iterator(m_root / "ret" / "sauvegardes"))
        copies += fs::exists(entry.path() / "LSTRslt.txt");
    EXPECT_EQ(copies, 1u);
}

#ifndef _WIN32
// Two commands writing into one return folder at once take turns: every race is there once,
// and both files hold the same races.
TEST_F(ResultsCommand, TwoWritersAtOnceKeepEveryRaceOnceInBothFiles)
{
    // One shell line runs both writers in the background from the scratch root, with relative
    // report and return paths, and waits for both.
    std::string shell = "cd '" + m_root.string() + "' && { ";
    for (const char* writer : { "A", "B" }) {
        std::string files;
        for (int i = 0; i < 50; ++i) {
            char name[32];
            // Names such as "1A00000.cl" and "1B00049.cl": fifty reports per writer, none shared.
            std::snprintf(name, sizeof name, "1%s%05d.cl", writer, i);
            // Writer A's reports have no athletes and writer B's have six each, which gives the
            // 300 athletes counted below.
            report(writer[0] == 'A' ? "no-results-table.cl" : "lumiscope-indented-start-line.cl", name);
            files += std::string(" in/") + name;
        }
        // Both writers append their standard error to one file, which must stay empty.
        shell += "'" + std::string(VEXAR_CONVERT) + "' results --return ret" + files
            + " >/dev/null 2>>errors & ";
    }
    shell += "wait; }";
    ASSERT_EQ(std::system(shell.c_str()), 0);
    EXPECT_EQ(readAll(m_root / "errors"), "");

    std::vector<std::string> races;
    std::istringstream raceLines(raceFile());
    for (std::string line; std::getline(raceLines, line);)
        races.push_back(line.substr(0, line.find(';', line.find(';', line.find(';') + 1) + 1) + 1));
    // One header plus 100 races: no race lost when the two writers overlap.
    ASSERT_EQ(races.size(), 101u);
    std::sort(races.begin() + 1, races.end());
    // After sorting, two equal neighbours would mean a race written twice.
    EXPECT_EQ(std::adjacent_find(races.begin() + 1, races.end()), races.end()) << "a race twice";
    std::size_t athletes = 0;
    std::istringstream athleteLines(athleteFile());
    for (std::string line; std::getline(athleteLines, line);) {
        if (line.rfind("Event;", 0) == 0)
            continue;
        ++athletes;
        const std::string race = line.substr(0, line.find(';', line.find(';', line.find(';') + 1) + 1) + 1);
        // Every athlete line must belong to a race present in the race file, so the two files
        // describe the same races.
        EXPECT_TRUE(std::binary_search(races.begin() + 1, races.end(), race)) << line;
    }
    EXPECT_EQ(athletes, 50u * 6u);
}
#endif

// Folders are used exactly as given: " ret" is not "ret".
TEST_F(ResultsCommand, ReturnFolderWithALeadingSpaceIsUsedAsGiven)
{
    const std::string file = report("no-results-table.cl", "1010203.cl");
    fs::create_directories(m_root / " ret");

    // The command runs in the scratch root so that the relative " ret" resolves there and not to
    // "ret".
    const CommandRun run = this->run({ "--return", " ret", file }, m_root);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readAll(m_root / " ret" / "LSTRRSLT.txt"), kHeader + "10;10;203;;;NC;NC;;Official;\r\n");
    // Neither return file may land in "ret", proving the leading space was not trimmed.
    EXPECT_FALSE(fs::exists(m_root / "ret" / "LSTRRSLT.txt"));
    EXPECT_FALSE(fs::exists(m_root / "ret" / "LSTRslt.txt"));
}

TEST_F(ResultsCommand, MissingTemporaryFolderIsAWarningAndTheRunGoesOn)
{
    const std::string file = report("lumiscope-indented-start-line.cl", "12F1JUM.cl");
    const std::string missing = (m_root / "no-temp").string();

    // The temporary folder named here does not exist; the run must still succeed, with warnings.
    const CommandRun run = this->run({ "--return", returnFolder(), "--temp", missing, file });

    EXPECT_EQ(run.status, 0) << run.err;
    // Three warnings in order: the missing folder once for the run, then for the race the fallback
    // to its file name and a bib check.
    EXPECT_EQ(run.err,
        "vexar-convert : avertissement : le dossier temporaire « " + missing
            + " » n'existe pas, les courses sont nommées d'après le nom de leur fichier\n" + file
            + " : avertissement : 12F1JUM : pas de fichier Temp12F1JUM, épreuve, tour et série tirés du nom "
              "du "
              "fichier\n"
            + file
            + " : avertissement : 12F1JUM : dossard 1045 à la place 3 en 9.87, plus vite que la place 2 en "
              "13.80\n");
    // With no start list the race key comes from the name 12F1JUM: "12;F1;F1JUM;", where a start
    // list gave "12;1;F" earlier.
    EXPECT_THAT(raceFile(), HasSubstr("\r\n12;F1;F1JUM;"));
}

// ---- races checked against their start lists: warnings on standard error, --strict for scripts

struct StrictCase {
    const char* name;
    // Each pair is a fixture file under race-checks and the race key that becomes the copied
    // report's name.
    std::vector<std::pair<const char*, const char*>> reports; // fixture under race-checks/, race key
    bool strict;
    int status;
};

class ResultsCommandChecks : public ResultsCommand, public ::testing::WithParamInterface<StrictCase> { };

TEST_P(ResultsCommandChecks, ExitWith3OnlyWhenStrictAndARaceHadWarnings)
{
    std::vector<std::string> args
        = { "--star", "--return", returnFolder(), "--temp", (kFixtures / "race-checks" / "temp").string() };
    if (GetParam().strict)
        args.push_back("--strict");
    for (const auto& [fixture, raceKey] : GetParam().reports)
        args.push_back(report((std::string("race-checks/") + fixture).c_str(), std::string(raceKey) + ".cl"));
    // A case expecting status 1 adds a report that does not exist, so that a failure meets the
    // warnings.
    if (GetParam().status == 1)
        args.push_back((m_root / "in" / "1010204.cl").string()); // no such report
    const CommandRun run = this->run(args);
    EXPECT_EQ(run.status, GetParam().status) << run.err;
}

// Warnings alone give 3 only with --strict; a failed conversion gives 1 even with --strict, as it
// outranks warnings.
INSTANTIATE_TEST_SUITE_P(Rows, ResultsCommandChecks,
    ::testing::Values(StrictCase { "WarningsWithoutStrict", { { "same-bib-twice.cl", "7F1CAM" } }, false, 0 },
        StrictCase { "WarningsWithStrict",
            { { "clean-race.cl", "21F1SEM" }, { "same-bib-twice.cl", "7F1CAM" } }, true, 3 },
        StrictCase { "CleanWithStrict", { { "clean-race.cl", "21F1SEM" } }, true, 0 },
        // a failed conversion says more than a warning
        StrictCase { "FailureAndWarningsWithStrict", { { "same-bib-twice.cl", "7F1CAM" } }, true, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsCommand, EachRaceWarningIsALineOnStandardErrorAndTheirNumberEndsTheRacesLine)
{
    const std::string clean = report("race-checks/clean-race.cl", "21F1SEM.cl");
    const std::string swapped = report("race-checks/athletes-in-swapped-lanes.cl", "12F1JUM.cl");

    const CommandRun run = this->run({ "--star", "--return", returnFolder(), "--temp",
        (kFixtures / "race-checks" / "temp").string(), clean, swapped });

    EXPECT_EQ(run.status, 0) << run.err;
    // Standard output gives one line per report; a race with warnings ends its line with their
    // count after a dash.
    EXPECT_EQ(run.out,
        clean + " : 1 course, 8 athlètes\n" + swapped + " : 1 course, 5 athlètes — 2 avertissements\n");
    EXPECT_EQ(run.err,
        swapped + " : avertissement : 12F1JUM : dossard 122 au couloir 2, tiré au couloir 3\n" + swapped
            + " : avertissement : 12F1JUM : dossard 117 au couloir 3, tiré au couloir 2\n");
    // The warnings report the swap, but the athlete record keeps lane 2 as the camera gave it, not
    // the drawn lane 3.
    EXPECT_THAT(athleteFile(), HasSubstr("\r\n12;1;F;9999;122;2;1;146100;14.61;2;\r\n"))
        << "the record keeps the lane the camera gave";
}

TEST_F(ResultsCommand, Utf8ReportIsConvertedWithAWarning)
{
    const std::string file = report("utf8-bom-letters-outside-windows-1252.cl", "12F1JUM.cl");

    const CommandRun run = this->run({ "--return", returnFolder(), file });

    EXPECT_EQ(run.status, 0) << run.err;
    // A UTF-8 report with a byte order mark is still converted; the two characters Windows-1252
    // lacks become "?", and the warning says how many.
    EXPECT_EQ(run.err,
        file
            + " : avertissement : fichier lu en UTF-8 : 2 caractères que Windows-1252 ne peut pas écrire "
              "sont "
              "devenus « ? »\n");
    EXPECT_EQ(run.out, file + " : 1 course, 6 athlètes\n");
    EXPECT_THAT(raceFile(), HasSubstr("\r\n12;F1;F1JUM;D\xE9part : 14:;"));
}

// The report's name names the race in the return files, which are Windows-1252: a name whose
// letters the code page cannot hold is said, never turned into "?" unseen.
TEST_F(ResultsCommand, ANameWithLettersOutsideTheCodePageIsSaid)
{
    // pathFromUtf8 and utf8FromPath build and print the file name the same way on both platforms.
    const fs::path copied = m_root / "in" / vexar::text::pathFromUtf8("ŁódźF1SEM.cl");
    fs::copy_file(kFixtures / "lumiscope-indented-start-line.cl", copied);
    const std::string file = vexar::text::utf8FromPath(copied);

    const CommandRun run = this->run({ "--return", returnFolder(), file });

    EXPECT_EQ(run.status, 0) << run.err;
    // The warning names the two letters lost in the race's name in Windows-1252; ó has a place in
    // that code page and stays, so the race key begins "?\xF3d?".
    EXPECT_EQ(run.err,
        file
            + " : avertissement : le nom « ŁódźF1SEM » a 2 caractères que Windows-1252 ne peut pas écrire, "
              "la "
              "course s'appelle « ?ód?F1SEM » dans les fichiers de retour\n");
    EXPECT_THAT(raceFile(),
        HasSubstr("\r\n?\xF3"
                  "d?;F1;"));
}

#ifndef _WIN32
// A Linux name in the bytes of a Windows machine ("été" copied from a stick written there) is
// read in the timing system's code page: the race is named with its accents.
TEST_F(ResultsCommand, ANameInTheCodePagesBytesNamesTheRaceWithItsAccents)
{
    // The file name holds bytes of Windows-1252, not UTF-8; only Linux can store such a name,
    // hence the guard.
    const std::string file = report("lumiscope-indented-start-line.cl",
        "\xE9t\xE9"
        "F1SEM.cl");

    const CommandRun run = this->run({ "--return", returnFolder(), file });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(raceFile(), HasSubstr("\r\n\xE9t\xE9;F1;"));
    // No "?" anywhere: the name's bytes pass to the return file as they are.
    EXPECT_EQ(raceFile().find('?'), std::string::npos) << raceFile();
}
#endif

TEST_F(ResultsCommand, ReportThatIsNotTextFailsAndLeavesTheReturnFiles)
{
    const std::string good = report("no-results-table.cl", "1010203.cl");
    const std::string utf16 = report("utf16-little-endian.cl", "12F1JUM.cl");

    // The good report comes first, so the return files exist when the UTF-16 report fails.
    const CommandRun run = this->run({ "--return", returnFolder(), good, utf16 });

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        utf16
            + " : le fichier de résultats ne peut pas être lu : ce n'est pas un fichier texte Windows-1252 : "
              "il "
              "est en UTF-16\n");
    EXPECT_EQ(raceFile(), kHeader + "10;10;203;;;NC;NC;;Official;\r\n");
    // The good report has no athletes, so the athlete file keeps only its header.
    EXPECT_EQ(athleteFile(), kHeader);
}

#ifndef _WIN32
TEST_F(ResultsCommand, ReportThatIsNotARegularFileFailsAtOnce)
{
    // A link to /dev/zero and a named pipe are both refused before any read, which could otherwise
    // run on without end or wait for a writer.
    fs::create_symlink("/dev/zero", m_root / "in" / "12F1JUM.cl");
    ASSERT_EQ(::mkfifo((m_root / "in" / "12F2JUM.cl").c_str(), 0600), 0);
    const std::string zero = (m_root / "in" / "12F1JUM.cl").string();
    const std::string pipe = (m_root / "in" / "12F2JUM.cl").string();

    const CommandRun run = this->run({ "--return", returnFolder(), zero, pipe });

    EXPECT_EQ(run.status, 1);
    const std::string reason = " : le fichier de résultats ne peut pas être lu : ce n'est pas un fichier "
                               "ordinaire (périphérique, tube "
                               "ou socket)\n";
    // Each report gets the same reason in the order given, and with nothing converted no race file
    // is created.
    EXPECT_EQ(run.err, zero + reason + pipe + reason);
    EXPECT_FALSE(fs::exists(m_root / "ret" / "LSTRRSLT.txt"));
}
#endif

} // namespace
