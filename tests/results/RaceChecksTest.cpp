/*
 * Tests the checks made on a converted race. Each result time is read as a count of millionths of
 * a second. A race's competitors are picked out of a temporary start-list text. The mapped
 * athletes are compared with that list to give worded warnings, and the same checks are run
 * through whole report conversions of fixture files. Parameterized suites feed tables of cases to
 * raceTimeOf, raceStartListOf and checkRace. Warnings are compared as one joined text, so a
 * failing case shows every line at once. The conversion suites copy each fixture into a scratch
 * folder under its race key, because the file name names the race, and point the conversion at a
 * shared folder of temporary start lists.
 */
#include "results/RaceChecks.h"

#include "ScratchFolder.h"
#include "results/ResultsConversion.h"
#include "text/Encoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vexar::results {
namespace {
namespace fs = std::filesystem;

// Reports, temporary start lists and expected return files for these tests all lie under this
// folder.
const fs::path kRaces = fs::path(VEXAR_FIXTURES_DIR) / "results" / "race-checks";

// Gives each parameterized row the name field of its case, so rows print under their own names.
// gtest accepts only letters, digits and underscores here, so each name must use only those and be
// unique within its suite.
auto rowName = [](const auto& info) { return std::string(info.param.name); };

// Ends every line, the last one included, with a newline. An empty vector gives an empty string,
// which is what a case expecting no warnings compares against.
std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// Keeps only the text of each warning, in the order checkRace gave them, so an unexpected kind or
// order shows up as a text difference.
std::string textsOf(const std::vector<RaceWarning>& warnings)
{
    std::vector<std::string> texts;
    for (const RaceWarning& warning : warnings)
        texts.push_back(warning.text);
    return joined(texts);
}

// ---- times as the results give them, in millionths of a second

struct TimeCase {
    const char* name;
    std::string result;
    // Empty when the result holds no time that can be compared, as opposed to a time of zero.
    std::optional<std::uint64_t> expected;
};

class RaceTime : public testing::TestWithParam<TimeCase> { };

TEST_P(RaceTime, InMillionthsOfASecond)
{
    // The result is echoed on failure because several rows differ only in spaces or one character.
    EXPECT_EQ(raceTimeOf(GetParam().result), GetParam().expected)
        << "result: \"" << GetParam().result << "\"";
}

// Worked values: "1:00.41" is 60.41 s, so 60410000; "2:10:15" is 2 h, 10 min and 15 s, which is
// 7815 s, so 7815000000. "0.00" is still a time and gives 0, while "", "DSQ", "12.", "10,52" and
// three colons give no time at all.
INSTANTIATE_TEST_SUITE_P(Cases, RaceTime,
    testing::Values(TimeCase { "Hundredths", "10.52", 10520000 },
        TimeCase { "OneDigitSeconds", "9.87", 9870000 }, TimeCase { "Thousandths", "62.345", 62345000 },
        TimeCase { "Minutes", "1:00.41", 60410000 }, TimeCase { "HoursAndMinutes", "2:10:15", 7815000000 },
        TimeCase { "NoDecimals", "48", 48000000 }, TimeCase { "SpacesAround", " 10.52 ", 10520000 },
        TimeCase { "StatusResult", "0.00", 0 },
        // no time: nothing to compare
        TimeCase { "Empty", "", std::nullopt }, TimeCase { "StatusWordLeftAsResult", "DSQ", std::nullopt },
        TimeCase { "LetterInTheDecimals", "12.3x", std::nullopt },
        TimeCase { "DotWithoutDecimals", "12.", std::nullopt },
        TimeCase { "ThreeColons", "1:2:3:4.5", std::nullopt },
        TimeCase { "NothingBeforeTheColon", ":02.34", std::nullopt },
        TimeCase { "DecimalComma", "10,52", std::nullopt }),
    rowName);

TEST(RaceTime, AMinuteTimeComesAfterAnyTimeInSeconds)
{
    // "1:00.41" is before "59.87" as text: the comparison must not be the text's
    EXPECT_LT(*raceTimeOf("59.87"), *raceTimeOf("1:00.41"));
    // 119.99 s against 120 s: the minutes column must carry the comparison even when the seconds
    // read higher.
    EXPECT_LT(*raceTimeOf("1:59.99"), *raceTimeOf("2:00.00"));
    // 3599.99 s against 3600 s, checking the step from minutes to hours.
    EXPECT_LT(*raceTimeOf("59:59.99"), *raceTimeOf("1:00:00"));
}

// ---- the race's own lines in a temporary start-list file

struct StartListCase {
    const char* name;
    std::vector<std::string> lines; // joined with CR LF
    std::string titleKey;
    // Each competitor is followed by one space. "" means the keyed line was found but no
    // competitor line followed it.
    std::string expected; // "lane/bib" per competitor, or "(none)"
};

class RaceStartList : public testing::TestWithParam<StartListCase> { };

TEST_P(RaceStartList, IsTheCompetitorsAfterTheChosenLineUpToTheNextEventLine)
{
    const std::string contents = text::joinLines(GetParam().lines);
    const auto competitors = raceStartListOf(contents, GetParam().titleKey);
    // The dump stays "(none)" only when no line holds the key. A found race with no competitors
    // clears it to the empty string, so the two cases stay apart.
    std::string dump = "(none)";
    if (competitors) {
        dump.clear();
        for (const StartListCompetitor& competitor : *competitors)
            dump += competitor.lane + "/" + competitor.bib + " ";
    }
    // The input lines are printed on failure, since the case name alone does not show which line
    // was taken as an event line.
    EXPECT_EQ(dump, GetParam().expected) << joined(GetParam().lines);
}

// The key "110m " carries its trailing space, as checkRace receives it. A line such as "9,2,3,200m
// SE/VE F," ends the chosen race, while a competitor line ending in a comma does not. A competitor
// with an empty bib is dropped, and one with an empty lane is kept as "/602 ".
INSTANTIATE_TEST_SUITE_P(Cases, RaceStartList,
    testing::Values(StartListCase { "OneRace",
                        { "12,F,1,110m haies JU M,", "4,123,Prenoma,NOMA,CLUBA", "5,7,Prenomb,NOMB,CLUBB" },
                        "110m ", "4/123 5/7 " },
        // the file of a race holds every race read before it: the last line with the key wins
        StartListCase { "EarlierRacesOfTheRunAreSkipped",
            { "3,S,1,100m SE F,", "1,312,Léa,MARCHAND,ACV", "3,S,2,100m SE F,", "1,330,Camille,GRANDIN,SOR" },
            "100m ", "1/330 " },
        StartListCase { "StopsAtTheNextEventLine",
            { "3,S,1,100m SE F,", "1,312,Léa,MARCHAND,ACV", "9,2,3,200m SE/VE F,", "2,901,Zoé,MAILLARD,SOR" },
            "100m ", "1/312 " },
        // a competitor without a club ends with a comma too, but his first name is no heat
        StartListCase { "CompetitorWithoutAClubIsNoEventLine",
            { "21,F,1,400m SE M,", "6,411,Erwan,PRIGENT,", "7,419,Romain,CHAUVIN,SOR" }, "400m ",
            "6/411 7/419 " },
        StartListCase { "EmptyLinesAndCompetitorsWithoutABibAreSkipped",
            { "5,F,1,100m finale 1,", "", "3,,Prenoma,NOMA,CLUBA", "4,88,Prenomb,NOMB,CLUBB" }, "100m ",
            "4/88 " },
        StartListCase { "NoLaneDrawn", { "15,F,1,800m SE F,", ",602,Océane,HUET,EAC" }, "800m ", "/602 " },
        StartListCase {
            "RaceWithoutCompetitors", { "15,F,1,800m SE F,", "16,F,1,1500m SE F," }, "800m ", "" },
        StartListCase {
            "NoLineHoldsTheKey", { "4,S,1,200m SE M,", "4,801,Karim,BLANC,ACV" }, "100m ", "(none)" }),
    rowName);

// ---- races checked from their mapped athletes

AthleteValues athlete(std::string rank, std::string lane, std::string bib, std::string result)
{
    // Builds one athlete's values in the order rank, lane, bib and result, with "1" and "" as the
    // last two values.
    return { std::move(rank), std::move(lane), std::move(bib), std::move(result), "1", "" };
}

AthleteValues status(std::string lane, std::string bib, std::string code)
{
    // A status line has rank "0", result "0.00", the given code as its fifth value and "0" as its
    // sixth. As the Clean row shows, such a line still gives its bib a result, yet it takes no
    // part in the rank checks.
    return { "0", std::move(lane), std::move(bib), "0.00", std::move(code), "0" };
}

struct CheckCase {
    const char* name;
    std::vector<AthleteValues> athletes;
    std::optional<std::string> startList; // competitor lines after "12,F,1,110m haies JU M,"
    std::vector<std::string> expected;
};

class CheckRace : public testing::TestWithParam<CheckCase> { };

TEST_P(CheckRace, WarnsOfWhatTheResultsAndTheStartListDisagreeOn)
{
    // With no start list the race text stays empty, which checkRace reports as a missing temporary
    // file while still checking bibs and ranks.
    std::optional<std::string> contents;
    // The event line is added here, so each row lists only its competitor lines.
    if (GetParam().startList)
        contents = "12,F,1,110m haies JU M,\r\n" + *GetParam().startList;
    // "12F1JUM" opens every warning text, and "110m " picks the event line added above.
    EXPECT_EQ(
        textsOf(checkRace("12F1JUM", GetParam().athletes, contents, "110m ")), joined(GetParam().expected))
        << "start list:\n"
        << contents.value_or("(no file)");
}

// Draws bibs 45, 46, 47 and 48 in lanes 3, 4, 5 and 6.
const std::string kFourLanes = "3,45,A,AA,C\r\n4,46,B,BB,C\r\n5,47,D,DD,C\r\n6,48,E,EE,C\r\n";

// Ranks are each compared with the slowest time of the rank before. In AfterATie, rank 2 holds
// 13.70 and 13.90, so rank 4 at 13.85 is faster than 13.90 and is warned. In TiedAthletes, rank 4
// at 13.81 equals rank 2's slowest time of 13.81, so it gets no warning. In FirstTimeTypedWrong,
// rank 3 at 14.02 is compared with 13.80, not with 14.45, so only one warning results.
INSTANTIATE_TEST_SUITE_P(Rows, CheckRace,
    testing::Values(CheckCase { "Clean",
                        { athlete("1", "4", "46", "13.45"), athlete("2", "3", "45", "13.80"),
                            athlete("3", "6", "48", "14.02"), status("5", "47", "2") },
                        kFourLanes, {} },
        CheckCase { "LeadingZerosAreTheSameBibAndLane",
            { athlete("1", "04", "046", "13.45"), athlete("2", "3", "45", "13.80"),
                athlete("3", "6", "48", "14.02"), athlete("4", "5", "047", "14.50") },
            kFourLanes, {} },
        CheckCase { "BibTypedWrongIsOneAbsentAndOneWithoutResult",
            { athlete("1", "4", "64", "13.45"), athlete("2", "3", "45", "13.80"),
                athlete("3", "6", "48", "14.02"), athlete("4", "5", "47", "14.50") },
            kFourLanes,
            { "12F1JUM : dossard 64 absent de la liste de départ", "12F1JUM : dossard 46 sans résultat" } },
        CheckCase { "LaneNotComparedWhereEitherIsMissing",
            { athlete("1", "", "46", "13.45"), athlete("2", "3", "45", "13.80"),
                athlete("3", "6", "48", "14.02"), athlete("4", "5", "47", "14.50") },
            "3,45,A,AA,C\r\n4,46,B,BB,C\r\n5,47,D,DD,C\r\n,48,E,EE,C\r\n", {} },
        CheckCase { "ThreeTimes",
            { athlete("1", "4", "46", "13.45"), athlete("2", "3", "46", "13.80"),
                athlete("3", "5", "46", "14.02") },
            "4,46,B,BB,C\r\n", { "12F1JUM : dossard 46 3 fois dans les résultats" } },
        CheckCase { "BibTheStartListGivesTwiceIsMissingOnce", { athlete("1", "3", "45", "13.45") },
            "3,45,A,AA,C\r\n4,46,B,BB,C\r\n5,46,B,BB,C\r\n", { "12F1JUM : dossard 46 sans résultat" } },
        CheckCase { "LinesWithoutABibAreNotCompared", { athlete("1", "4", "", "13.45") }, "", {} },
        // ranks: each against the slowest of the rank before
        CheckCase { "FirstTimeTypedWrongGivesOneWarning",
            { athlete("1", "4", "46", "14.45"), athlete("2", "3", "45", "13.80"),
                athlete("3", "6", "48", "14.02"), athlete("4", "5", "47", "14.50") },
            kFourLanes, { "12F1JUM : dossard 45 à la place 2 en 13.80, plus vite que la place 1 en 14.45" } },
        CheckCase { "TiedAthletesAreNotComparedWithEachOther",
            { athlete("1", "4", "46", "13.45"), athlete("2", "3", "45", "13.81"),
                athlete("2", "6", "48", "13.80"), athlete("4", "5", "47", "13.81") },
            kFourLanes, {} },
        CheckCase { "AfterATieTheSlowestOfTheTieCounts",
            { athlete("1", "4", "46", "13.45"), athlete("2", "3", "45", "13.70"),
                athlete("2", "6", "48", "13.90"), athlete("4", "5", "47", "13.85") },
            kFourLanes, { "12F1JUM : dossard 47 à la place 4 en 13.85, plus vite que la place 2 en 13.90" } },
        CheckCase { "RanksComparedInRankOrderNotLineOrder",
            { athlete("2", "3", "45", "13.80"), athlete("1", "4", "46", "13.45"),
                athlete("3", "6", "48", "14.02") },
            "3,45,A,AA,C\r\n4,46,B,BB,C\r\n6,48,E,EE,C\r\n", {} },
        CheckCase { "StatusesAndAthletesWithoutTimeAreNotRanked",
            { athlete("1", "4", "46", "13.45"), status("3", "45", "4"), athlete("3", "6", "48", ""),
                athlete("4", "5", "47", "13.50") },
            kFourLanes, {} },
        CheckCase { "NoTemporaryFileStillChecksBibsAndRanks",
            { athlete("1", "4", "46", "13.45"), athlete("2", "3", "46", "13.40") }, std::nullopt,
            { "12F1JUM : pas de fichier Temp12F1JUM, épreuve, tour et série tirés du nom du fichier",
                "12F1JUM : dossard 46 deux fois dans les résultats",
                "12F1JUM : dossard 46 à la place 2 en 13.40, plus vite que la place 1 en 13.45" } }),
    rowName);

TEST(CheckRace, EachWarningNamesItsKindAndBib)
{
    // The results give bib "007" in lane 5, and the list gives bib "7" in lane 4. The bibs match
    // despite the zeros, so the lane is the only difference.
    const std::vector<RaceWarning> warnings = checkRace("12F1JUM", { athlete("1", "5", "007", "13.45") },
        "12,F,1,110m haies JU M,\r\n4,7,A,AA,\r\n", "110m ");
    ASSERT_EQ(warnings.size(), 1u) << textsOf(warnings);
    EXPECT_EQ(warnings[0].kind, RaceWarningKind::LaneDiffers);
    // The bib is reported as the results wrote it, leading zeros included.
    EXPECT_EQ(warnings[0].bib, "007");
    EXPECT_EQ(warnings[0].text, "12F1JUM : dossard 007 au couloir 5, tiré au couloir 4");
}

// ---- small races converted with their temporary start-list files

struct RaceFixture {
    const char* name;
    const char* report; // under race-checks/
    const char* raceKey; // the report is converted under this name
    std::vector<std::string> expected;
    // This is only checked when a row expects warnings, and then every warning of that race must
    // be of this one kind.
    RaceWarningKind kind = RaceWarningKind::NoTemporaryFile; // of every warning, when there are some
};

class CheckedRace : public testing::TestWithParam<RaceFixture> {
protected:
    // Copies the fixture under the race key plus ".cl", because the conversion takes the race's
    // name from the file name. The conversion then reads it through the shared temporary folder.
    ResultsConversionResult convert(const RaceFixture& race)
    {
        // copy_file fails if the target exists. Each parameterized row gets a new fixture object
        // and so a fresh scratch folder.
        fs::copy_file(kRaces / race.report, m_folder / (std::string(race.raceKey) + ".cl"));
        ResultsConversionInput input;
        input.resultsFile = text::utf8FromPath(m_folder / (std::string(race.raceKey) + ".cl"));
        input.fileName = std::string(race.raceKey) + ".cl";
        input.returnFolder = m_folder.text();
        input.starFormat = true;
        input.tempFolder = text::utf8FromPath(kRaces / "temp");
        return convertResultsReport(input, m_files, m_keeper);
    }

    ScratchFolder m_folder;
    ReturnRecordLists m_lists;
    SystemConversionFiles m_files;
    // Declared after m_files and m_lists, because members are built in declaration order and the
    // keeper is given both.
    ReturnFileKeeper m_keeper { m_files, m_lists };
};

TEST_P(CheckedRace, GivesItsWarningsWordForWord)
{
    const ResultsConversionResult result = convert(GetParam());
    // A conversion that fails gives no warnings to compare, so the test stops here.
    ASSERT_TRUE(result.ok()) << result.failure;
    EXPECT_EQ(textsOf(result.raceWarnings), joined(GetParam().expected)) << GetParam().report;
    for (const RaceWarning& warning : result.raceWarnings)
        EXPECT_EQ(warning.kind, GetParam().kind) << warning.text;
}

INSTANTIATE_TEST_SUITE_P(Races, CheckedRace,
    testing::Values(RaceFixture { "Clean", "clean-race.cl", "21F1SEM", {} },
        RaceFixture { "BibNotOnStartList", "bib-not-on-start-list.cl", "3S1SEF",
            { "3S1SEF : dossard 350 absent de la liste de départ" }, RaceWarningKind::NotOnStartList },
        RaceFixture { "RunnerMissingFromResults", "runner-missing-from-results.cl", "3S2SEF",
            { "3S2SEF : dossard 319 sans résultat" }, RaceWarningKind::NoResult },
        RaceFixture { "AthletesInSwappedLanes", "athletes-in-swapped-lanes.cl", "12F1JUM",
            { "12F1JUM : dossard 122 au couloir 2, tiré au couloir 3",
                "12F1JUM : dossard 117 au couloir 3, tiré au couloir 2" },
            RaceWarningKind::LaneDiffers },
        RaceFixture { "SameBibTwice", "same-bib-twice.cl", "7F1CAM",
            { "7F1CAM : dossard 507 deux fois dans les résultats" }, RaceWarningKind::BibTwice },
        RaceFixture { "RanksOutOfOrder", "ranks-out-of-order.cl", "15F1SEF",
            { "15F1SEF : dossard 602 à la place 3 en 2:09.87, plus vite que la place 2 en 2:10.02" },
            RaceWarningKind::RanksOutOfOrder },
        RaceFixture { "NoTemporaryFile", "no-temporary-file.cl", "30F1MAF",
            { "30F1MAF : pas de fichier Temp30F1MAF, épreuve, tour et série tirés du nom du fichier" },
            RaceWarningKind::NoTemporaryFile },
        RaceFixture { "RaceNotInTemporaryFile", "race-not-in-temporary-file.cl", "4S1SEM",
            { "4S1SEM : « 100m » absent de Temp4S1SEM, épreuve, tour et série tirés du nom du fichier" },
            RaceWarningKind::RaceNotInTemporaryFile }),
    rowName);

// The same-bib-twice report warns when a temporary folder is given, as the row above shows.
// Without a folder, the result carries no warnings at all.
TEST(CheckedRaces, WithoutATemporaryFolderNothingIsLookedUpAndNothingChecked)
{
    ScratchFolder folder;
    fs::copy_file(kRaces / "same-bib-twice.cl", folder / "7F1CAM.cl");
    ResultsConversionInput input;
    input.resultsFile = text::utf8FromPath(folder / "7F1CAM.cl");
    input.fileName = "7F1CAM.cl";
    input.returnFolder = folder.text();
    input.starFormat = true;
    ReturnRecordLists lists;
    SystemConversionFiles files;
    ReturnFileKeeper keeper(files, lists);
    const ResultsConversionResult result = convertResultsReport(input, files, keeper);
    ASSERT_TRUE(result.ok()) << result.failure;
    EXPECT_TRUE(result.raceWarnings.empty()) << textsOf(result.raceWarnings);
}

// The return files of the races above, converted as one batch, are byte for byte those the
// conversion wrote before races were checked (race-checks/expected/, written then).
TEST(CheckedRaces, ReturnFilesAreThoseOfTheConversionWithoutChecks)
{
    ScratchFolder folder;
    std::vector<ResultsConversionInput> inputs;
    std::size_t warned = 0;
    // The eight reports of the parameterized suite, each under its own race key.
    for (const auto& [report, raceKey] : std::vector<std::pair<std::string, std::string>> {
             { "clean-race.cl", "21F1SEM" }, { "bib-not-on-start-list.cl", "3S1SEF" },
             { "runner-missing-from-results.cl", "3S2SEF" }, { "athletes-in-swapped-lanes.cl", "12F1JUM" },
             { "same-bib-twice.cl", "7F1CAM" }, { "ranks-out-of-order.cl", "15F1SEF" },
             { "no-temporary-file.cl", "30F1MAF" }, { "race-not-in-temporary-file.cl", "4S1SEM" } }) {
        fs::copy_file(kRaces / report, folder / (raceKey + ".cl"));
        ResultsConversionInput input;
        input.resultsFile = text::utf8FromPath(folder / (raceKey + ".cl"));
        input.fileName = raceKey + ".cl";
        // All eight share one return folder, so their records gather in the same two return files.
        input.returnFolder = text::utf8FromPath(folder / "ret");
        input.starFormat = true;
        input.tempFolder = text::utf8FromPath(kRaces / "temp");
        inputs.push_back(std::move(input));
    }
    // Created only after the inputs are built, and before the batch writes into it.
    fs::create_directories(folder / "ret");
    ReturnRecordLists lists;
    SystemConversionFiles files;
    ReturnFileKeeper keeper(files, lists);
    const BatchConversion batch = convertResultsReports(inputs, files, keeper);
    for (const ResultsConversionResult& result : batch.results) {
        ASSERT_TRUE(result.ok()) << result.failure;
        // Counts races that have at least one warning, not the number of warnings.
        warned += result.raceWarnings.empty() ? 0 : 1;
    }
    EXPECT_EQ(warned, 7u) << "every race but the clean one has its warnings";
    // The two return files must match byte for byte, so the checks may add warnings but must not
    // change what is written.
    EXPECT_EQ(bytesOf(folder / "ret" / "LSTRRSLT.txt"), bytesOf(kRaces / "expected" / "LSTRRSLT.txt"));
    EXPECT_EQ(bytesOf(folder / "ret" / "LSTRslt.txt"), bytesOf(kRaces / "expected" / "LSTRslt.txt"));
}

} // namespace
} // namespace vexar::results
