/*
 * Runs convertStartList end to end on files in a scratch folder. From a comma-separated start list
 * it writes Startlist.csv into the camera folder and one Temp file per race key into the temporary
 * folder. It returns an outcome with a failure and its line, the lines read, the files written,
 * the write failures, the warnings and the skipped race keys. The fixture builds inputs that point
 * at the scratch folder's camera and temp subfolders, then reads the results back. The cases cover
 * plain races, stops at incomplete lines, keys that cannot name a file, unreadable or non-text
 * inputs, and names near the length limit.
 */
#include "startlist/StartListConversion.h"

#include "startlist/ScratchFolder.h"
#include "support/LongestName.h"
#include "text/Encoding.h"
#include "text/PathStyle.h"
#include "text/TextFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace vexar::startlist {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class StartListConversion : public ::testing::Test {
protected:
    // Fills every input field from the scratch folder; star picks the camera layout and defaults
    // to true, so only the layout tests pass it.
    StartListInput inputFor(const fs::path& startList, bool star = true) const
    {
        StartListInput input;
        input.startListFile = text::utf8FromPath(startList);
        input.starFormat = star;
        input.tempFolder = text::utf8FromPath(m_folder.temp());
        input.cameraFolder = text::utf8FromPath(m_folder.camera());
        return input;
    }
    std::string temporaryFile(std::string_view name) const
    {
        return ScratchFolder::read(m_folder.temp() / name);
    }
    static std::string input(const fs::path& startList) { return text::utf8FromPath(startList); }
    std::string cameraList() const { return ScratchFolder::read(m_folder.camera() / "Startlist.csv"); }
    // Each name is converted to UTF-8, so a non-ASCII name such as Temp1éF1JUM compares against a
    // UTF-8 literal on every platform.
    std::set<std::string> temporaryFolderNames() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder.temp()))
            names.insert(text::utf8FromPath(entry.path().filename()));
        return names;
    }

    // One scratch folder per test, with its camera and temp subfolders already created.
    ScratchFolder m_folder;
};

// The same file is converted twice, once per layout; the second run must replace both outputs,
// since exact contents are expected.
TEST_F(StartListConversion, OneRaceInBothCameraLayouts)
{
    const auto startList = m_folder.copyFixture("one-race-two-competitors.evt");

    StartListOutcome outcome = convertStartList(inputFor(startList, true));
    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    EXPECT_THAT(outcome.writeFailures, ElementsAre());
    // The event line becomes key, seven empty fields, distance and name. Each competitor line
    // becomes three empty fields, then lane before bib.
    EXPECT_EQ(cameraList(),
        "\r\n\r\n12F1JUM;;;;;;;;110;110m haies JU "
        "M\r\n;;;4;123;NOMA;Prenoma;CLUBA\r\n;;;5;7;NOMB;Prenomb;CLUBB\r\n");
    // In the temporary file the event line gets round code F in place of 4 and a trailing comma.
    // Competitor lines lose their leading comma, put the lane first and swap their two name
    // fields.
    EXPECT_EQ(temporaryFile("Temp12F1JUM"),
        "12,F,1,110m haies JU M,\r\n4,123,Prenoma,NOMA,CLUBA\r\n5,7,Prenomb,NOMB,CLUBB\r\n");
    // linesRead keeps each input line as read, without its CRLF.
    EXPECT_THAT(outcome.linesRead,
        ElementsAre("12,4,1,110m haies JU M", ",123,4,NOMA,Prenoma,CLUBA", ",7,5,NOMB,Prenomb,CLUBB"));
    // The temporary file is listed before the camera list.
    EXPECT_THAT(outcome.filesWritten,
        ElementsAre(text::utf8FromPath(m_folder.temp() / "Temp12F1JUM"),
            text::utf8FromPath(m_folder.camera() / "Startlist.csv")));

    outcome = convertStartList(inputFor(startList, false));
    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    EXPECT_EQ(cameraList(),
        "\r\n\r\n12F1JUM;;;;;;;;110;110m haies JU "
        "M\r\n;;;4;123;Prenoma;NOMA;CLUBA\r\n;;;5;7;Prenomb;NOMB;CLUBB\r\n");
    // The temporary files do not depend on the camera.
    EXPECT_EQ(temporaryFile("Temp12F1JUM"),
        "12,F,1,110m haies JU M,\r\n4,123,Prenoma,NOMA,CLUBA\r\n5,7,Prenomb,NOMB,CLUBB\r\n");
}

// The loop runs twice over the same start list and expects the same files after each run, so a run
// replaces its files and does not append to them.
TEST_F(StartListConversion, TemporaryFilesHoldTheRunUpToTheirLastCompetitor)
{
    const auto startList = m_folder.copyFixture("races-with-repeated-key-and-no-competitors.evt");
    // A race without competitors leaves an earlier run's file alone.
    m_folder.write("temp/Temp8F1CAF", "left by an earlier run\r\n");

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const StartListOutcome outcome = convertStartList(inputFor(startList));
        ASSERT_TRUE(outcome.ok()) << outcome.failure;
        EXPECT_THAT(outcome.writeFailures, ElementsAre());
        EXPECT_EQ(temporaryFolderNames(),
            (std::set<std::string> { "Temp", "Temp12F1JUM", "Temp3S2CAF", "Temp8F1CAF" }));

        // All temporary lines of the run in order. upTo[i] is the first i of them, so each race's
        // file is expected to be the prefix that ends with its last competitor line.
        const std::string lines[] = {
            "1,1,Premier,AVANT,CLUB0\r\n", // before the first event line
            "12,F,1,110m haies JU M,\r\n",
            "4,123,Prenoma,NOMA,CLUBA\r\n",
            "4,,Prenoma,NOMA,CLUBA\r\n", // the empty line
            "5,7,Prenomb,NOMB,CLUBB\r\n",
            "8,F,1,4X100m CA F,\r\n",
            "3,S,2,Hauteur,\r\n",
            "1,44,Prenomc,NOMC,CLUBC\r\n",
            "12,F,1,110m haies JU M,\r\n", // the same race key again
            "2,9,Prenomd,NOMD,CLUBD\r\n",
        };
        // upTo[0] stays empty and upTo[10] holds all ten lines.
        std::string upTo[11];
        for (int i = 0; i < 10; ++i)
            upTo[i + 1] = upTo[i] + lines[i];
        // The competitor before any event line falls under the empty key, whose file, Temp, holds
        // only that line.
        EXPECT_EQ(temporaryFile("Temp"), upTo[1]);
        // Temp3S2CAF ends at the eighth line, the competitor 44, and also holds every line before
        // its own event line.
        EXPECT_EQ(temporaryFile("Temp3S2CAF"), upTo[8]);
        // Key 12F1JUM comes twice; its single file runs to the last line, past the second event
        // line.
        EXPECT_EQ(temporaryFile("Temp12F1JUM"), upTo[10]);
        // 8F1CAF has no competitor line before the next event line, so its file is not rewritten.
        EXPECT_EQ(temporaryFile("Temp8F1CAF"), "left by an earlier run\r\n");

        // "Hauteur" keeps the relay's distance and category.
        EXPECT_EQ(cameraList(),
            "\r\n\r\n"
            ";;;1;1;AVANT;Premier;CLUB0\r\n"
            "12F1JUM;;;;;;;;110;110m haies JU M\r\n"
            ";;;4;123;NOMA;Prenoma;CLUBA\r\n"
            ";;;4;;NOMA;Prenoma;CLUBA\r\n"
            ";;;5;7;NOMB;Prenomb;CLUBB\r\n"
            "8F1CAF;;;;;;;;400;4X100m CA F\r\n"
            "3S2CAF;;;;;;;;400;Hauteur\r\n"
            ";;;1;44;NOMC;Prenomc;CLUBC\r\n"
            "12F1JUM;;;;;;;;110;110m haies JU M\r\n"
            ";;;2;9;NOMD;Prenomd;CLUBD\r\n");
    }
}

// line is the 1-based line of the incomplete record, and linesRead is how many lines were read,
// that line included. temporaryFiles is what the temp folder must then hold, and firstRaceFile is
// the expected content of Temp12F1JUM.
struct StopCase {
    const char* name;
    const char* fixture;
    std::size_t line;
    const char* reason;
    std::size_t linesRead;
    std::set<std::string> temporaryFiles;
    const char* firstRaceFile;
};

class StartListConversionStops : public ::testing::TestWithParam<StopCase> {
protected:
    ScratchFolder m_folder;
};

TEST_P(StartListConversionStops, AtAnIncompleteLineAndKeepsTheCameraList)
{
    const StopCase& c = GetParam();
    const auto startList = m_folder.copyFixture(c.fixture);
    // An earlier camera list is put in place so the test can see that a stop leaves it as it was.
    m_folder.write("camera/Startlist.csv", "previous list\r\n");
    StartListInput input;
    input.startListFile = text::utf8FromPath(startList);
    input.tempFolder = text::utf8FromPath(m_folder.temp());
    input.cameraFolder = text::utf8FromPath(m_folder.camera());

    const StartListOutcome outcome = convertStartList(input);

    // The failure gives the file path, ", ligne", the line number and then the reason.
    EXPECT_EQ(outcome.failure, input.startListFile + ", ligne " + std::to_string(c.line) + " : " + c.reason);
    EXPECT_EQ(outcome.failureLine, c.line);
    EXPECT_EQ(outcome.linesRead.size(), c.linesRead);
    EXPECT_EQ(ScratchFolder::read(m_folder.camera() / "Startlist.csv"), "previous list\r\n");
    // The races read before the stop have their files.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder.temp()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, c.temporaryFiles);
    EXPECT_EQ(ScratchFolder::read(m_folder.temp() / "Temp12F1JUM"), c.firstRaceFile);
}

// An event line needs at least 4 fields and a competitor line at least 6. One field short stops
// the run at that line, after the first race's event line and first competitor have been read.
INSTANTIATE_TEST_SUITE_P(Fixtures, StartListConversionStops,
    ::testing::Values(StopCase { "EventLineWithThreeFields", "event-line-with-three-fields.evt", 3,
                          "ligne d'épreuve incomplète : au moins 4 champs attendus, 3 trouvés", 3,
                          { "Temp12F1JUM" }, "12,F,1,110m haies JU M,\r\n4,123,Prenoma,NOMA,CLUBA\r\n" },
        StopCase { "CompetitorLineWithFiveFields", "competitor-line-with-five-fields.evt", 4,
            "ligne de concurrent incomplète : au moins 6 champs attendus, 5 trouvés", 4, { "Temp12F1JUM" },
            "12,F,1,110m haies JU M,\r\n4,123,Prenoma,NOMA,CLUBA\r\n" }),
    [](const auto& info) { return std::string(info.param.name); });

// Race keys holding a slash name no file. They are listed in skippedRaceKeys, and their lines
// still go into later races' files and into the camera list.
TEST_F(StartListConversion, RaceKeysThatCannotNameAFileGetNone)
{
    const auto startList = m_folder.copyFixture("race-keys-that-name-no-file.evt");
    // With a folder "Temp" in place, the first race's key would lead two folders up.
    fs::create_directory(m_folder.temp() / "Temp");

    const StartListOutcome outcome = convertStartList(inputFor(startList));

    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    // 12F2VE/S gets its slash from the category VE/S that "200m VE/SE F" yields.
    EXPECT_THAT(outcome.skippedRaceKeys, ElementsAre("/../../escaped21", "12F2VE/S"));
    EXPECT_THAT(outcome.writeFailures, ElementsAre());
    // Nothing is created two folders above the temp folder, where /../../escaped21 would lead.
    EXPECT_FALSE(fs::exists(m_folder.root() / "escaped21"));
    EXPECT_EQ(temporaryFolderNames(), (std::set<std::string> { "Temp", "Temp12F1JUM" }));
    // The folder Temp made above stays empty as well.
    EXPECT_TRUE(fs::is_empty(m_folder.temp() / "Temp"));
    // The run goes on: the later race's file holds every line, the skipped races' too.
    EXPECT_EQ(temporaryFile("Temp12F1JUM"),
        "/../../escaped,2,1,Hauteur,\r\n3,2,Prenomb,NOMB,CLUBB\r\n12,F,2,200m VE/SE F,\r\n"
        "2,1,Prenoma,NOMA,CLUBA\r\n12,F,1,110m haies JU M,\r\n4,3,Prenomc,NOMC,CLUBC\r\n");
    EXPECT_THAT(cameraList(), HasSubstr("12F2VE/S;;;;;;;;200;200m VE/SE F\r\n"));
}

// The key byte 0xE9 is read as the Windows-1252 é, and the file name is made from that character,
// while the file's contents keep the byte.
TEST_F(StartListConversion, WindowsBytesOfTheKeyBecomeTheFileNamesCharacters)
{
    const auto startList
        = m_folder.write("accents.evt", "1\xE9,4,1,100m JU M\r\n,1,1,B\xC9RARD,\xC9lodie,C\r\n");

    const StartListOutcome outcome = convertStartList(inputFor(startList));

    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    // Compared as UTF-8, since temporaryFolderNames converts each name.
    EXPECT_EQ(temporaryFolderNames(), (std::set<std::string> { "Temp1éF1JUM" }));
    // The contents keep their Windows-1252 bytes.
    EXPECT_EQ(ScratchFolder::read(m_folder.temp() / text::pathFromUtf8("Temp1éF1JUM")),
        "1\xE9,F,1,100m JU M,\r\n1,1,\xC9lodie,B\xC9RARD,C\r\n");
    EXPECT_EQ(cameraList(),
        "\r\n\r\n1\xE9"
        "F1JUM;;;;;;;;100;100m JU M\r\n;;;1;1;B\xC9RARD;\xC9lodie;C\r\n");
}

// Two races whose temporary files Windows takes for one (the temporary folder is read from
// Windows, over a share, even when written on Linux), and a race whose file would be the
// program's settings: the earlier race keeps its file, the later one gets none and is named in
// a warning with the race it collides with. The settings file is never touched.
#ifdef _WIN32
constexpr const char* kTemp54WithADot = "Temp54"; // Windows drops the dot as it makes the file
#else
// Off Windows the dot stays in the file name, so the earlier race's file is listed with it.
constexpr const char* kTemp54WithADot = "Temp54.";
#endif

// files holds the names the temp folder must contain after the run; warnings holds the outcome's
// warnings in order.
struct WindowsNameCase {
    const char* name;
    const char* startList;
    std::set<std::string> files; ///< besides TempDir.ini
    std::vector<std::string> warnings;
};

class StartListWindowsNames : public ::testing::TestWithParam<WindowsNameCase> {
protected:
    ScratchFolder m_folder;
};

// Each start list holds two races. The test checks that no race overwrites the settings file or
// another race's file, and that the run still succeeds.
TEST_P(StartListWindowsNames, GiveTheLaterRaceNoTemporaryFile)
{
    const WindowsNameCase& c = GetParam();
    const auto startList = m_folder.write("races.evt", c.startList);
    // the settings file, when the temporary folder is the program's folder TmpVexar
    std::ofstream(m_folder.temp() / "TempDir.ini", std::ios::binary) << ";C:\\Res;";
    StartListInput input;
    input.startListFile = text::utf8FromPath(startList);
    input.tempFolder = text::utf8FromPath(m_folder.temp());
    input.cameraFolder = text::utf8FromPath(m_folder.camera());

    const StartListOutcome outcome = convertStartList(input);

    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    EXPECT_THAT(outcome.writeFailures, ElementsAre());
    EXPECT_EQ(outcome.warnings, c.warnings);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder.temp()))
        names.insert(text::utf8FromPath(entry.path().filename()));
    std::set<std::string> expected = c.files;
    expected.insert("TempDir.ini");
    EXPECT_EQ(names, expected);
    // The settings file keeps its exact bytes after the run.
    EXPECT_EQ(ScratchFolder::read(m_folder.temp() / "TempDir.ini"), ";C:\\Res;")
        << "the settings were replaced";
    // The second race's competitor, with lane 2 and bib 2, is still in the camera list, so a
    // refusal only affects the temporary file.
    EXPECT_THAT(ScratchFolder::read(m_folder.camera() / "Startlist.csv"), HasSubstr(";;;2;2;"))
        << "the camera list keeps every race";
}

// Names are taken as equal when they differ only in letter case, accented capitals included, or in
// trailing spaces and dots. In those rows the earlier race keeps its file, and the warning names
// both keys. A key that would make TempDir.ini, in any case or with a trailing dot, is refused,
// and the other race is still written.
INSTANTIATE_TEST_SUITE_P(Keys, StartListWindowsNames,
    ::testing::Values(
        WindowsNameCase { "DifferentKeysBothWritten",
            "54,,,100m\r\n,1,1,A,B,C\r\n55,,,200m\r\n,2,2,D,E,F\r\n", { "Temp54", "Temp55" }, {} },
        WindowsNameCase { "TrailingSpace", "54,,,100m\r\n,1,1,A,B,C\r\n54,, ,200m\r\n,2,2,D,E,F\r\n",
            { "Temp54" },
            { "course « 54  » refusée : Windows lui donne le même fichier temporaire qu'à la course « 54 "
              "»" } },
        WindowsNameCase { "TrailingDotFirst", "54,,.,100m\r\n,1,1,A,B,C\r\n54,,,200m\r\n,2,2,D,E,F\r\n",
            { kTemp54WithADot },
            { "course « 54 » refusée : Windows lui donne le même fichier temporaire qu'à la course « 54. "
              "»" } },
        WindowsNameCase { "LetterCase", "7,4,1,100m /se\r\n,1,1,A,B,C\r\n7,4,1,200m /SE\r\n,2,2,D,E,F\r\n",
            { "Temp7F1se" },
            { "course « 7F1SE » refusée : Windows lui donne le même fichier temporaire qu'à la course « "
              "7F1se »" } },
        WindowsNameCase { "AccentedCapital", "\xE9,,,100m\r\n,1,1,A,B,C\r\n\xC9,,,200m\r\n,2,2,D,E,F\r\n",
            { "Tempé" },
            { "course « É » refusée : Windows lui donne le même fichier temporaire qu'à la course « é »" } },
        WindowsNameCase { "SettingsFileName", "Dir.ini,,,100m\r\n,1,1,A,B,C\r\n55,,,200m\r\n,2,2,D,E,F\r\n",
            { "Temp55" },
            { "course « Dir.ini » refusée : son fichier temporaire « TempDir.ini » serait le fichier des "
              "réglages du programme" } },
        WindowsNameCase { "SettingsFileNameAsWindowsReadsIt",
            "dir.INI.,,,100m\r\n,1,1,A,B,C\r\n55,,,200m\r\n,2,2,D,E,F\r\n", { "Temp55" },
            { "course « dir.INI. » refusée : son fichier temporaire « Tempdir.INI. » serait le fichier des "
              "réglages du programme" } }),
    [](const auto& info) { return std::string(info.param.name); });

// Three ways of having no readable start list: a missing file, a folder, and an empty path. Each
// one fails before any output file is written.
TEST_F(StartListConversion, StartListThatCannotBeReadWritesNothing)
{
    StartListOutcome outcome = convertStartList(inputFor(m_folder.root() / "missing.evt"));
    EXPECT_THAT(outcome.failure,
        StartsWith(text::utf8FromPath(m_folder.root() / "missing.evt") + " : lecture impossible ("));

    outcome = convertStartList(inputFor(m_folder.temp()));
    EXPECT_EQ(outcome.failure,
        text::utf8FromPath(m_folder.temp()) + " : lecture impossible (c'est un dossier, pas un fichier)");

    StartListInput noFile = inputFor(m_folder.root());
    noFile.startListFile.clear();
    outcome = convertStartList(noFile);
    EXPECT_EQ(outcome.failure, "aucune liste de départ n'est choisie");

    // failureLine stays 0 when the failure is not tied to a line.
    EXPECT_EQ(outcome.failureLine, 0u);
    EXPECT_TRUE(fs::is_empty(m_folder.temp()));
    EXPECT_TRUE(fs::is_empty(m_folder.camera()));
}

// A temporary file that cannot be written is a write failure, not a failure of the run. That file
// keeps its old contents, and the next race's file and the camera list are still written.
TEST_F(StartListConversion, FilesThatCannotBeWrittenAreReportedAndTheRestWritten)
{
    const auto startList = m_folder.write(
        "two-races.evt", "1,4,1,100m JU M\r\n,1,1,A,B,C\r\n2,4,1,200m JU M\r\n,2,2,D,E,F\r\n");
    m_folder.write("temp/Temp1F1JUM", "kept\r\n");
    // Leaves only read permissions, so replacing Temp1F1JUM is expected to fail.
    fs::permissions(m_folder.temp() / "Temp1F1JUM", fs::perms::owner_read | fs::perms::group_read);

    const StartListOutcome outcome = convertStartList(inputFor(startList));

    EXPECT_TRUE(outcome.ok()) << outcome.failure;
    ASSERT_EQ(outcome.writeFailures.size(), 1u);
    EXPECT_THAT(
        outcome.writeFailures[0], StartsWith(text::utf8FromPath(m_folder.temp() / "Temp1F1JUM") + " : "));
    EXPECT_THAT(outcome.writeFailures[0], HasSubstr("lecture seule"));
    EXPECT_EQ(temporaryFile("Temp1F1JUM"), "kept\r\n");
    // Temp2F1JUM also holds the first race, since each temporary file holds the run up to its last
    // competitor.
    EXPECT_EQ(
        temporaryFile("Temp2F1JUM"), "1,F,1,100m JU M,\r\n1,1,B,A,C\r\n2,F,1,200m JU M,\r\n2,2,E,D,F\r\n");
    EXPECT_THAT(cameraList(), StartsWith("\r\n\r\n1F1JUM;"));
}

// Missing output folders are reported and not created, no file is written, and the run still
// counts as ok.
TEST_F(StartListConversion, MissingOutputFoldersAreReported)
{
    const auto startList = m_folder.copyFixture("one-race-two-competitors.evt");
    StartListInput input = inputFor(startList);
    input.tempFolder = text::utf8FromPath(m_folder.root() / "no-temp");
    input.cameraFolder = text::utf8FromPath(m_folder.root() / "no-camera");

    const StartListOutcome outcome = convertStartList(input);

    EXPECT_TRUE(outcome.ok()) << outcome.failure;
    ASSERT_EQ(outcome.writeFailures.size(), 2u);
    // The missing temp folder is reported once, for all its files, with a message of its own. The
    // camera list's failure names its full path, joined with the native separator.
    EXPECT_EQ(outcome.writeFailures[0],
        input.tempFolder + " : le dossier temporaire n'existe pas, fichiers temporaires non écrits");
    EXPECT_THAT(outcome.writeFailures[1],
        StartsWith(text::PathStyle::native().join(input.cameraFolder, "Startlist.csv")
            + " : écriture impossible ("));
    EXPECT_THAT(outcome.filesWritten, ElementsAre());
    EXPECT_FALSE(fs::exists(m_folder.root() / "no-temp"));
    EXPECT_FALSE(fs::exists(m_folder.root() / "no-camera"));
}

// Inputs that once broke the fuzzer's checks: the first byte picks the camera, the rest is
// the start list.
TEST_F(StartListConversion, FuzzFindingsRunToAReportedEnd)
{
    const fs::path findings = fs::path(VEXAR_FIXTURES_DIR) / "startlist" / "fuzz";
    int replayed = 0;
    for (const auto& entry : fs::directory_iterator(findings)) {
        SCOPED_TRACE(entry.path().filename().string());
        // Each finding starts from empty output folders, so files left by an earlier finding
        // cannot satisfy its checks.
        fs::remove_all(m_folder.temp());
        fs::remove_all(m_folder.camera());
        fs::create_directory(m_folder.temp());
        fs::create_directory(m_folder.camera());
        const std::string bytes = ScratchFolder::read(entry.path());
        // A finding needs at least the byte that picks the camera.
        ASSERT_FALSE(bytes.empty());
        const auto startList = m_folder.write("finding.evt", bytes.substr(1));

        // Only the lowest bit of the first byte is used: an odd byte gives the star layout.
        const StartListOutcome outcome = convertStartList(inputFor(startList, bytes[0] & 1));

        // Whatever the input, a successful run writes exactly its cameraRecords after the two
        // blank lines. Every temporary file, ok or not, must be a prefix of all the run's
        // temporary lines joined, and every write failure must name a Temp file in the temp
        // folder.
        if (outcome.ok()) {
            EXPECT_EQ(cameraList(), "\r\n\r\n" + text::joinLines(outcome.cameraRecords));
        }
        const std::string allLines = text::joinLines(outcome.temporaryLines);
        for (const auto& file : fs::directory_iterator(m_folder.temp()))
            EXPECT_THAT(allLines, StartsWith(ScratchFolder::read(file.path())));
        for (const auto& failure : outcome.writeFailures)
            EXPECT_THAT(failure, StartsWith(text::utf8FromPath(m_folder.temp() / "Temp")));
        ++replayed;
    }
    // Fails when the findings folder is empty, so the loop cannot pass without replaying anything.
    EXPECT_GT(replayed, 0);
}

// ---- files that are not Windows-1252 text

TEST_F(StartListConversion, Utf8StartListWithItsMarkKeepsTheMarkOutOfTheRaceKey)
{
    // The fixture is UTF-8 with its byte order mark just before the race key; the mark must not
    // become part of 12F1JUM.
    const auto startList = m_folder.copyFixture("utf8-bom-before-the-race-key.evt");

    const StartListOutcome outcome = convertStartList(inputFor(startList));

    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    EXPECT_THAT(outcome.writeFailures, ElementsAre());
    EXPECT_EQ(temporaryFolderNames(), (std::set<std::string> { "Temp12F1JUM" }));
    // accents become their Windows-1252 bytes; the one letter it has not, "?"
    EXPECT_EQ(temporaryFile("Temp12F1JUM"),
        "12,F,1,110m haies JU M,\r\n4,123,Andr\xE9,N\xC9MO,CLUBA\r\n5,7,Zo\xEB ?,NOMB,CLUBB\r\n");
    EXPECT_EQ(cameraList(),
        "\r\n\r\n12F1JUM;;;;;;;;110;110m haies JU M\r\n;;;4;123;N\xC9MO;Andr\xE9;CLUBA\r\n"
        ";;;5;7;NOMB;Zo\xEB ?;CLUBB\r\n");
    // The warning names the file, says it was read as UTF-8, and counts the characters that became
    // "?".
    EXPECT_THAT(outcome.warnings,
        ElementsAre(input(startList)
            + " : fichier lu en UTF-8 : 1 caractère que Windows-1252 ne peut pas "
              "écrire est devenu « ? »"));
    // The first line read holds no trace of the mark.
    EXPECT_EQ(outcome.linesRead.front(), "12,4,1,110m haies JU M");
}

// reason is the text expected inside the parentheses of the read failure.
struct NotTextCase {
    const char* name;
    const char* fixture;
    const char* reason;
};

class StartListThatIsNotText : public StartListConversion,
                               public ::testing::WithParamInterface<NotTextCase> { };

// A file that is not Windows-1252 text fails as a whole: no line number, no lines read, and
// neither output folder changes.
TEST_P(StartListThatIsNotText, WritesNothing)
{
    const auto startList = m_folder.copyFixture(GetParam().fixture);
    m_folder.write("camera/Startlist.csv", "previous list\r\n");

    const StartListOutcome outcome = convertStartList(inputFor(startList));

    EXPECT_EQ(outcome.failure, input(startList) + " : lecture impossible (" + GetParam().reason + ")");
    EXPECT_EQ(outcome.failureLine, 0u);
    EXPECT_THAT(outcome.linesRead, ElementsAre());
    EXPECT_EQ(cameraList(), "previous list\r\n");
    EXPECT_TRUE(fs::is_empty(m_folder.temp()));
}

// UTF-16 text and a NUL byte inside a competitor line are both refused while reading.
INSTANTIATE_TEST_SUITE_P(Fixtures, StartListThatIsNotText,
    ::testing::Values(NotTextCase { "Utf16", "utf16-little-endian.evt",
                          "ce n'est pas un fichier texte Windows-1252 : il est en UTF-16" },
        NotTextCase { "NulByte", "nul-byte-in-competitor-line.evt",
            "ce n'est pas un fichier texte : il contient des octets nuls" }),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// A symlink to /dev/zero and a named pipe are refused by their file type before any read. Reading
// /dev/zero never reaches an end, and opening a pipe with no writer blocks.
TEST_F(StartListConversion, StartListThatIsNotARegularFileIsRefusedAtOnce)
{
    fs::create_symlink("/dev/zero", m_folder.root() / "zero.evt");
    // mkfifo returns 0 on success; the test stops if the pipe cannot be made.
    ASSERT_EQ(::mkfifo((m_folder.root() / "pipe.evt").c_str(), 0600), 0);
    for (const char* name : { "zero.evt", "pipe.evt" }) {
        const StartListOutcome outcome = convertStartList(inputFor(m_folder.root() / name));
        EXPECT_EQ(outcome.failure,
            input(m_folder.root() / name)
                + " : lecture impossible (ce n'est pas un fichier ordinaire (périphérique, tube ou socket))");
    }
    EXPECT_TRUE(fs::is_empty(m_folder.temp()));
    EXPECT_TRUE(fs::is_empty(m_folder.camera()));
}
#endif

// ---- race keys near the file-name limit

using testsupport::longestNameIn;

// belowTheLongest is how many characters the file name stays under the longest name the temp
// folder takes.
struct LongKeyCase {
    const char* name;
    std::size_t belowTheLongest;
};

class StartListWithALongRaceKey : public StartListConversion,
                                  public ::testing::WithParamInterface<LongKeyCase> { };

TEST_P(StartListWithALongRaceKey, WritesItsTemporaryFileWhenTheNameFits)
{
    // "Temp" + event number + "F1JUM"
    const std::size_t nameLength = longestNameIn(m_folder.temp()) - GetParam().belowTheLongest;
    // "Temp" and "F1JUM" take 9 characters and the number gets the rest: if the longest name were
    // 255, the number would be 246 sevens.
    const std::string number(nameLength - 9, '7');
    const auto startList = m_folder.write("long.evt", number + ",4,1,100m JU M\r\n,1,1,A,B,C\r\n");

    const StartListOutcome outcome = convertStartList(inputFor(startList));

    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    EXPECT_THAT(outcome.writeFailures, ElementsAre());
    EXPECT_EQ(temporaryFolderNames(), (std::set<std::string> { "Temp" + number + "F1JUM" }));
    // The event line gets round code F, and the competitor line has its name fields swapped.
    EXPECT_EQ(temporaryFile("Temp" + number + "F1JUM"), number + ",F,1,100m JU M,\r\n1,1,B,A,C\r\n");
}

// Names at the longest length, 3 below it, and 24 below it.
INSTANTIATE_TEST_SUITE_P(Lengths, StartListWithALongRaceKey,
    ::testing::Values(LongKeyCase { "TheLongest", 0 }, LongKeyCase { "ThreeBelow", 3 },
        LongKeyCase { "TwentyFourBelow", 24 }),
    [](const auto& info) { return std::string(info.param.name); });

// A killed run left its temporary files in both output folders; the next run takes them away.
TEST_F(StartListConversion, LeftoversOfAKilledRunGoAtTheNextRun)
{
    const auto startList = m_folder.copyFixture("one-race-two-competitors.evt");
    // Each leftover gets a write time one hour in the past before the run.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::path& leftover : { m_folder.temp() / "~vx3k9qft.tmp",
             m_folder.temp() / "~Temp12F1JUM.tmp991-0", m_folder.camera() / "~vxa0a0wr.tmp" }) {
        std::ofstream(leftover, std::ios::binary) << "half a file";
        fs::last_write_time(leftover, longAgo);
    }

    const StartListOutcome outcome = convertStartList(inputFor(startList));

    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    // Only the race's file stays in temp, and the camera folder ends up with a single entry.
    EXPECT_EQ(temporaryFolderNames(), (std::set<std::string> { "Temp12F1JUM" }));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.camera()), fs::directory_iterator()), 1);
}

// A 300-character key makes a name too long for a file. That race gets a write failure, the next
// race is still written, and the camera list still starts with the long key.
TEST_F(StartListConversion, KeyTooLongForAFileNameIsReportedAndTheRunGoesOn)
{
    const std::string longKey(300, 'A');
    const auto startList = m_folder.write(
        "long.evt", longKey + ",4,1,100m JU M\r\n,1,1,A,B,C\r\n2,4,1,200m JU M\r\n,2,2,D,E,F\r\n");

    const StartListOutcome outcome = convertStartList(inputFor(startList));

    EXPECT_TRUE(outcome.ok()) << outcome.failure;
    ASSERT_EQ(outcome.writeFailures.size(), 1u);
    EXPECT_THAT(
        outcome.writeFailures[0], StartsWith(text::utf8FromPath(m_folder.temp() / ("Temp" + longKey))));
    EXPECT_EQ(temporaryFolderNames(), (std::set<std::string> { "Temp2F1JUM" }));
    EXPECT_THAT(cameraList(), StartsWith("\r\n\r\n" + longKey + "F1JUM;"));
}

} // namespace
} // namespace vexar::startlist
