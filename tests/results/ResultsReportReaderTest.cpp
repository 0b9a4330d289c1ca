/*
 * Checks how lines of a fixed-column results report are cut into fields: athlete lines in the
 * Lumiscope and STAR layouts, the table header and title offset tests, title keys, distances, wind
 * and start lines, and the split of a report text into lines. Most expectations pin a column range
 * numbered from 1, so the traces below count characters from the line's start. Parameterised
 * suites name each generated test after its case.
 */
#include "results/ResultsReportReader.h"

#include <gtest/gtest.h>

#include <string>

namespace vexar::results {
namespace {

// Joins the four fields into one text so that a single comparison checks them all and a failure
// prints every field; the labels keep an empty field visible, as in "lane= bib".
std::string dump(const AthleteLine& line)
{
    return "rank=" + line.rank + " lane=" + line.lane + " bib=" + line.bib + " result=" + line.result;
}

// Column 74 onwards, after the name and club padding.
std::string withResult(std::string start, const std::string& result)
{
    // resize pads a shorter start with spaces or cuts a longer one, so the result always begins at
    // index 73; the 19-character "1     4    123 NOMA" gains 54 spaces.
    start.resize(73, ' ');
    return start + result;
}

struct AthleteCase {
    const char* name;
    bool star;
    std::string line;
    std::string expected;
};

class ReadAthleteLine : public testing::TestWithParam<AthleteCase> { };

TEST_P(ReadAthleteLine, TakesTheLayoutsColumns)
{
    const AthleteCase& c = GetParam();
    EXPECT_EQ(dump(readAthleteLine(c.line, c.star)), c.expected) << "line: \"" << c.line << "\"";
}

// Traces: in "12   12   1045 NOMB" columns 6 and 7 hold "12" and columns 8 to 14 hold "   1045",
// trimmed to 1045. In the STAR line "1   3   abcdefgh" the one-character lane moves the bib to
// columns 8 to 14, " abcdef", so "gh" is dropped. From column 74, the fifteen characters "  10.23*
// PB   " trim to "10.23*  PB", leaving out "extra". The last argument names each test after its
// case, so names stay unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ReadAthleteLine,
    testing::Values(
        // Lumiscope: lane in columns 6 and 7, the bib in the seven columns after it
        AthleteCase { "LumiscopeOneDigitLane", false, withResult("1     4    123 NOMA", "13.45"),
            "rank=1 lane=4 bib=123 result=13.45" },
        AthleteCase { "LumiscopeTwoDigitLaneMovesBib", false, withResult("12   12   1045 NOMB", "1:02.34"),
            "rank=12 lane=12 bib=1045 result=1:02.34" },
        AthleteCase { "LumiscopeEmptyLaneBibFromColumn7", false, withResult("3      123456X", "9.87"),
            "rank=3 lane= bib=123456 result=9.87" },
        // STAR: lane in columns 5 to 8; a one-character lane puts the bib in 8 to 14,
        // two characters in 9 to 15, no lane in 7 to 13
        AthleteCase { "StarOneCharacterLane", true, withResult("1   3      210 NOMA", "10.23"),
            "rank=1 lane=3 bib=210 result=10.23" },
        AthleteCase { "StarTwoCharacterLane", true, withResult("2   12      17 NOMB", "10.50"),
            "rank=2 lane=12 bib=17 result=10.50" },
        AthleteCase { "StarEmptyLane", true, "4       45678X", "rank=4 lane= bib=45678 result=" },
        AthleteCase {
            "StarBibColumnsFollowLaneWidth", true, "1   3   abcdefgh", "rank=1 lane=3 bib=abcdef result=" },
        // the result stops at column 88 and is trimmed
        AthleteCase { "ResultStopsAtColumn88", false, withResult("1     4    123", "  10.23*  PB   extra"),
            "rank=1 lane=4 bib=123 result=10.23*  PB" },
        AthleteCase { "LineOf73CharactersHasNoResult", false, withResult("1     4    123", ""),
            "rank=1 lane=4 bib=123 result=" },
        // short lines: the last n of a shorter text are the whole text, so the fields
        // are taken from what is there rather than from the columns in brackets
        AthleteCase { "EmptyLine", false, "", "rank= lane= bib= result=" },
        AthleteCase { "RankOnly", true, "7", "rank=7 lane=7 bib=7 result=" },
        AthleteCase {
            "ShortLumiscopeLineLaneFromItsEnd", false, "1 23", "rank=1 2 lane=23 bib=1 23 result=" },
        AthleteCase { "ShortStarLineLaneFromItsEnd", true, "12345", "rank=123 lane=2345 bib=12345 result=" },
        AthleteCase { "SpacesOnly", true, std::string(100, ' '), "rank= lane= bib= result=" }),
    [](const auto& info) { return std::string(info.param.name); });

// Only the exact, case-sensitive word "Rang" at the first character counts; a leading space, lower
// case or a three-letter prefix is not a header.
TEST(TableHeader, OnlyRangInColumnOne)
{
    EXPECT_TRUE(isTableHeader("Rang  Cl Dossard"));
    EXPECT_TRUE(isTableHeader("Rang"));
    EXPECT_FALSE(isTableHeader(" Rang"));
    EXPECT_FALSE(isTableHeader("rang"));
    EXPECT_FALSE(isTableHeader("Ran"));
}

// Only a space as first character shifts the title block; a tab or an empty line does not.
TEST(OffsetLine, OnlyALeadingSpaceShiftsTheTitleBlock)
{
    EXPECT_TRUE(offsetLineShiftsTitleBlock(" Meeting"));
    EXPECT_FALSE(offsetLineShiftsTitleBlock("Meeting"));
    EXPECT_FALSE(offsetLineShiftsTitleBlock(""));
    EXPECT_FALSE(offsetLineShiftsTitleBlock("\tMeeting"));
}

struct TextCase {
    const char* name;
    std::string line;
    std::string expected;
};

class TitleKey : public testing::TestWithParam<TextCase> { };

// Leading spaces are dropped, then at most five characters are kept, trailing spaces included: "
// ab  " gives "ab  " and "   110m haies JU M" gives "110m ".
TEST_P(TitleKey, FirstFiveCharactersAfterLeadingSpaces)
{
    EXPECT_EQ(titleKeyOf(GetParam().line), GetParam().expected) << "line: \"" << GetParam().line << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleKey,
    testing::Values(TextCase { "Indented", "   110m haies JU M", "110m " },
        TextCase { "NotIndented", "400m SE", "400m " }, TextCase { "ShorterThanFive", "  60m", "60m" },
        TextCase { "SpacesOnly", "     ", "" }, TextCase { "Empty", "", "" },
        TextCase { "TrailingSpacesKept", "  ab  ", "ab  " }),
    [](const auto& info) { return std::string(info.param.name); });

class Distance : public testing::TestWithParam<TextCase> { };

// In "Epreuve 12 - Finale    1234567890" the 19-character title and four spaces put the first
// digit at column 24, so columns 24 to 30 give "1234567"; a line shorter than 24 characters gives
// an empty text.
TEST_P(Distance, Columns24To30Trimmed)
{
    EXPECT_EQ(distanceOf(GetParam().line), GetParam().expected) << "line: \"" << GetParam().line << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, Distance,
    testing::Values(TextCase { "Padded", "Epreuve 12 - Finale    400    Vitesse", "400" },
        TextCase { "EndsInsideColumns", "Epreuve 12 - Finale     10", "10" },
        TextCase { "StopsAtColumn30", "Epreuve 12 - Finale    1234567890", "1234567" },
        TextCase { "ShorterThan24", "Epreuve", "" }),
    [](const auto& info) { return std::string(info.param.name); });

// The field follows the label wherever it stands: the one character after "Vitesse du vent :" is
// skipped whatever it is, then up to five are taken, so "_1.2" gives "1.2" and a bare label gives
// an empty text. Without the space before the colon the label is not found.
TEST(RaceLineWind, FiveCharactersAfterTheLabelWhereverItStands)
{
    EXPECT_EQ(raceLineWindField("Vitesse du vent : +1.2 m/s"), std::optional<std::string>("+1.2 "));
    EXPECT_EQ(raceLineWindField("Epreuve 12   400   Vitesse du vent : -0.4  m/s"),
        std::optional<std::string>("-0.4 "));
    EXPECT_EQ(raceLineWindField("xVitesse du vent :_1.2"), std::optional<std::string>("1.2"));
    EXPECT_EQ(raceLineWindField("Vitesse du vent :"), std::optional<std::string>(""));
    EXPECT_EQ(raceLineWindField("Vitesse du vent: +1.2"), std::nullopt);
    EXPECT_EQ(raceLineWindField("Epreuve 12   400"), std::nullopt);
}

// The start texts come from fixed columns, not from the label: "Heure de " puts D at column 10, so
// the first text is columns 10 to 21, "Départ : 14:", and the second, fourteen characters from
// column 20, begins with the "4:" that the first one ends with.
TEST(StartOrWindLine, StartTextsOverlapInColumns20And21)
{
    const StartOrWindLine read = readStartOrWindLine("Heure de D\xE9part : 14:32:05  Temps officiel");
    EXPECT_TRUE(read.isStart);
    EXPECT_EQ(read.startTextA, "D\xE9part : 14:");
    EXPECT_EQ(read.startTextB, "4:32:05  Temps");
    EXPECT_EQ(read.windField, std::nullopt);
}

// A line holding the start word is read as a start line even when it also holds the wind label,
// and its wind field stays empty; "Départ" alone ends before column 10, so both texts are empty.
TEST(StartOrWindLine, StartWinsOverWindAndShortLinesGiveWhatIsThere)
{
    const StartOrWindLine both = readStartOrWindLine("D\xE9part   Vitesse du vent : 1.2");
    EXPECT_TRUE(both.isStart);
    EXPECT_EQ(both.startTextA, "Vitesse du v");
    EXPECT_EQ(both.windField, std::nullopt);

    const StartOrWindLine shortStart = readStartOrWindLine("D\xE9part");
    EXPECT_TRUE(shortStart.isStart);
    EXPECT_EQ(shortStart.startTextA, "");
    EXPECT_EQ(shortStart.startTextB, "");

    // the accent is the Windows-1252 byte; the UTF-8 spelling is another text
    EXPECT_FALSE(readStartOrWindLine("Départ 14:32").isStart);
}

// Unlike raceLineWindField, columns 18 to 22 are taken wherever the label stands: with three
// leading spaces they hold "t : 1" instead of " 1.2 ".
TEST(StartOrWindLine, WindValueAtColumns18To22WhereverTheLabelIs)
{
    EXPECT_EQ(
        readStartOrWindLine("Vitesse du vent : 1.2 m/s").windField, std::optional<std::string>(" 1.2 "));
    EXPECT_EQ(
        readStartOrWindLine("   Vitesse du vent : 1.2 m/s").windField, std::optional<std::string>("t : 1"));
    EXPECT_EQ(readStartOrWindLine("Vitesse du vent :").windField, std::optional<std::string>(""));
    EXPECT_EQ(readStartOrWindLine("Temps officiel").windField, std::nullopt);
}

// CR LF, a lone LF and a lone CR each end a line; an empty line between two terminators is kept,
// but a terminator at the very end adds no empty last line.
TEST(ReportLines, LoneLfEndsALineToo)
{
    EXPECT_EQ(splitReportLines("a\r\nb\nc\rd"), (std::vector<std::string> { "a", "b", "c", "d" }));
    EXPECT_EQ(splitReportLines("a\n\nb\n"), (std::vector<std::string> { "a", "", "b" }));
}

} // namespace
} // namespace vexar::results
