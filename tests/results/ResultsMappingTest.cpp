/*
 * Tests the functions that map timing-system output to results records. Race identifiers come from
 * a file base name, from the semi-final rule and from a temporary start list. Wind strings, star
 * marks, the 400 m minute conversion, status words and times are each checked on their own, then
 * together through mapAthlete. Each group is a parameterised gtest fixture over a case struct, and
 * every case is a single comparison. The dump helpers turn the outputs into one string such as
 * "10|10|203" (event|round|heat), so a failure shows every field at once.
 */
#include "results/ResultsMapping.h"

#include <gtest/gtest.h>

#include <string>

namespace vexar::results {
namespace {

// Joins in event, round, heat order, the same order the expected strings in the cases below use.
std::string dump(const RaceIdentifiers& ids)
{
    return ids.event + "|" + ids.round + "|" + ids.heat;
}

// An absent optional means mapAthlete produced no record at all, which has to print differently
// from a record whose fields are all empty.
std::string dump(const std::optional<AthleteValues>& values)
{
    if (!values)
        return "(no record)";
    return "rank=" + values->rank + " lane=" + values->lane + " bib=" + values->bib
        + " result=" + values->result + " status=" + values->idStatus + " time=" + values->time;
}

// gtest only accepts instance names made of letters, digits and underscores, so every case's name
// field is written as one plain identifier.
auto rowName = [](const auto& info) { return std::string(info.param.name); };

// ---- identifiers from the base name

struct BaseNameCase {
    const char* name;
    std::string baseName;
    std::string expected; // event|round|heat
};

class IdentifiersFromBaseName : public testing::TestWithParam<BaseNameCase> { };

TEST_P(IdentifiersFromBaseName, EventRoundAndHeat)
{
    // The event is everything but the last five characters and the round is the next two. The heat
    // is the last three, unless an upper-case F moves its start.
    EXPECT_EQ(dump(identifiersFromBaseName(GetParam().baseName)), GetParam().expected)
        << "base name: " << GetParam().baseName;
}

// For "12F1JUM" the F is the third character, so the heat is the last five characters, "F1JUM".
// For "1234F" the F is fifth, asking for seven characters, and all five are taken.
INSTANTIATE_TEST_SUITE_P(Cases, IdentifiersFromBaseName,
    testing::Values(BaseNameCase { "NoF", "1010203", "10|10|203" },
        BaseNameCase { "ExactlyFiveCharacters", "12345", "|12|345" },
        // an "F" at position p makes the heat the last p + 2 characters
        BaseNameCase { "FFourthTakesSix", "XY1F2345", "XY1|F2|1F2345" },
        BaseNameCase { "RaceKey", "12F1JUM", "12|F1|F1JUM" },
        BaseNameCase { "FFirstTakesThree", "F1234", "|F1|234" },
        BaseNameCase { "FLateTakesAll", "1234F", "|12|1234F" },
        BaseNameCase { "LowerCaseFIsNotF", "ab1f2345", "ab1|f2|345" },
        BaseNameCase { "FirstFCounts", "9F1F2345", "9F1|F2|2345" },
        BaseNameCase { "Windows1252BytesAreCharacters",
            "12\xE9"
            "34F",
            "1|2\xE9|12\xE9"
            "34F" }),
    rowName);

TEST(SemiFinalRule, OnlyRoundSFBecomesHeat3)
{
    // The F inside "SF" is the fourth character, so before the rule the heat is the last six
    // characters.
    RaceIdentifiers semi = identifiersFromBaseName("10SF102");
    ASSERT_EQ(dump(semi), "10|SF|0SF102");
    // The rule only looks at the round. Exactly "SF" replaces the heat with "3".
    applySemiFinalRule(semi);
    EXPECT_EQ(dump(semi), "10|SF|3");

    // A lower-case round, a round with a space in it, and a round that is not "SF" all leave the
    // identifiers unchanged.
    for (const char* baseName : { "10sf102", "10S F12", "1010203" }) {
        RaceIdentifiers other = identifiersFromBaseName(baseName);
        const std::string before = dump(other);
        applySemiFinalRule(other);
        EXPECT_EQ(dump(other), before) << baseName;
    }
}

// ---- temporary start-list file

struct TemporaryCase {
    const char* name;
    std::string titleKey;
    std::string contents;
    std::string expected; // event|round|heat, starting from 12|F1|F1JUM
};

class TemporaryStartList : public testing::TestWithParam<TemporaryCase> { };

TEST_P(TemporaryStartList, MatchingLinesGiveEventHeatRound)
{
    const TemporaryCase& c = GetParam();
    // Every case starts from the same base name, so "12|F1|F1JUM" in an expected string means
    // nothing was overridden.
    RaceIdentifiers ids = identifiersFromBaseName("12F1JUM");
    applyTemporaryStartList(ids, c.titleKey, c.contents);
    EXPECT_EQ(dump(ids), c.expected) << "key \"" << c.titleKey << "\" in "
                                     << testing::PrintToString(c.contents);
}

// Lines are comma-separated, and the key is compared case-sensitively. In the cases shown, lines
// that contain the key are the ones that match. Each field that is present overrides its
// identifier, so one field changes only the event, and an empty third field empties the round.
// Trailing spaces are trimmed and leading ones kept.
INSTANTIATE_TEST_SUITE_P(Cases, TemporaryStartList,
    testing::Values(
        // the second field (round code) becomes the heat, the third (heat) the round
        TemporaryCase { "EventLineSwapsHeatAndRound", "110m ",
            "12,F,1,110m haies JU M,\r\n4,123,Prenoma,NOMA,CLUBA\r\n5,7,Prenomb,NOMB,CLUBB\r\n", "12|1|F" },
        TemporaryCase { "NoMatchKeepsTheBaseName", "200m ", "12,F,1,110m haies JU M,\r\n", "12|F1|F1JUM" },
        TemporaryCase { "EmptyFile", "110m ", "", "12|F1|F1JUM" },
        TemporaryCase { "KeyIsCaseSensitive", "110M ", "12,F,1,110m haies JU M,\r\n", "12|F1|F1JUM" },
        TemporaryCase { "TwoFieldsKeepTheRound", "110m", "7,110m  \r\n", "7|F1|110m" },
        TemporaryCase { "OneFieldSetsTheEventOnly", "110m", "110m haies", "110m haies|F1|F1JUM" },
        TemporaryCase { "EmptyThirdFieldEmptiesTheRound", "110m", "7,110m,\r\n", "7||110m" },
        TemporaryCase {
            "LastMatchWins", "110m ", "1,A,2,110m ,\r\n9,Z,9,200m ,\r\n3,B,4,110m ,\r\n", "3|4|B" },
        TemporaryCase { "TrailingSpacesGoLeadingStay", "110m", " 12 , F ,1  ,110m,\r\n", " 12|1| F" },
        TemporaryCase { "EmptyKeyMatchesEveryNonEmptyLine", "", "1,A,2\r\n\r\n", "1|2|A" },
        // temporary files end lines like start lists: a lone CR does, a lone LF does not
        TemporaryCase { "LoneCrEndsALine", "110m", "12,F,1,110m\r9,X,8,other", "12|1|F" },
        TemporaryCase { "LoneLfDoesNotEndALine", "110m", "9,X,8,other\n12,F,1,110m,", "9|8|X" },
        TemporaryCase { "BytesKept", "110m", "12,F\xE9,1,110m,\r\n", "12|1|F\xE9" }),
    rowName);

// ---- wind

struct WindCase {
    const char* name;
    std::string field;
    std::string expected;
};

class WindLine : public testing::TestWithParam<WindCase> { };

TEST_P(WindLine, SignAndNoWind)
{
    EXPECT_EQ(windFromWindLine(GetParam().field), GetParam().expected)
        << "field: \"" << GetParam().field << "\"";
}

// Spaces are removed anywhere in the field. A '+' is put in front of anything that does not start
// with '-', even a leading '+'. Only the padded " Pas " counts as no wind and gives "NC".
INSTANTIATE_TEST_SUITE_P(Cases, WindLine,
    testing::Values(WindCase { "PositiveGetsPlus", " 1.2 ", "+1.2" },
        WindCase { "NegativeKept", " -0.8", "-0.8" }, WindCase { "PasIsNoWind", " Pas ", "NC" },
        WindCase { "PasUnpaddedIsAValue", "Pas  ", "+Pas" }, WindCase { "LineTooShortGivesPlus", "", "+" },
        WindCase { "PlusGetsASecondOne", " +1.2", "++1.2" },
        WindCase { "InnerSpacesRemoved", "- 0.8", "-0.8" }, WindCase { "SpacesOnly", "     ", "+" }),
    rowName);

// Spaces are removed, but no sign is added and "Pas" is kept as text. With no wind line at all the
// result is empty.
TEST(RaceLineWind, TakenAsWrittenWithoutSignOrNoWindRule)
{
    EXPECT_EQ(windFromRaceLine(std::string("+1.2 ")), "+1.2");
    EXPECT_EQ(windFromRaceLine(std::string(" 1. 2")), "1.2");
    EXPECT_EQ(windFromRaceLine(std::string(" Pas ")), "Pas");
    EXPECT_EQ(windFromRaceLine(std::nullopt), "");
}

// ---- athlete rules

TEST(CutAtStar, KeepsWhatStandsBeforeTheFirstStar)
{
    // Only the first star matters, and a space standing before it stays in the result.
    EXPECT_EQ(cutAtStar("10.23*"), "10.23");
    EXPECT_EQ(cutAtStar("10.23 *"), "10.23 ");
    EXPECT_EQ(cutAtStar("1*2*3"), "1");
    EXPECT_EQ(cutAtStar("*"), "");
    EXPECT_EQ(cutAtStar("10.23"), "10.23");
}

struct FourHundredCase {
    const char* name;
    std::string result;
    std::string distance;
    bool star;
    std::string expected;
};

class FourHundredMetres : public testing::TestWithParam<FourHundredCase> { };

TEST_P(FourHundredMetres, MinutesBecomeSeconds)
{
    const FourHundredCase& c = GetParam();
    EXPECT_EQ(apply400mRule(c.result, c.distance, c.star), c.expected)
        << c.result << " over " << c.distance << (c.star ? " (STAR)" : " (Lumiscope)");
}

// Only a distance of exactly "400", with one or two minutes, is converted. "1:02.345" gives 60 +
// 2.345 = 62.345. The STAR layout keeps eight-character results unchanged, but a seven-character
// "102.345" is read as minute 1 followed by 02.345. In the Lumiscope layout, "1:02.3456789" gives
// 105.789: minute 1 plus 45.789 taken from the last six characters.
INSTANTIATE_TEST_SUITE_P(Cases, FourHundredMetres,
    testing::Values(FourHundredCase { "OneMinute", "1:02.345", "400", false, "62.345" },
        FourHundredCase { "TwoMinutes", "2:01.100", "400", false, "121.100" },
        FourHundredCase { "LumiscopeTakesTheLastSix", "1:02.3456789", "400", false, "105.789" },
        FourHundredCase { "StarEightCharactersStay", "1:02.345", "400", true, "1:02.345" },
        FourHundredCase { "StarSevenCharacters", "102.345", "400", true, "62.345" },
        FourHundredCase { "LumiscopeSevenCharacters", "202.345", "400", false, "122.345" },
        FourHundredCase { "ThreeMinutesStay", "3:02.345", "400", false, "3:02.345" },
        FourHundredCase { "OtherDistanceStays", "1:02.345", "200", false, "1:02.345" },
        FourHundredCase { "DistanceMustBeExactly400", "1:02.345", "400m", false, "1:02.345" },
        // seven characters with a colon: the seconds are not where the rule looks for them
        FourHundredCase { "ColonInTheSecondsStays", "1:02.34", "400", false, "1:02.34" },
        FourHundredCase { "ColonInTheSecondsStaysStar", "1:02.34", "400", true, "1:02.34" },
        FourHundredCase { "NonDigitSecondsStay", "1:0x.345", "400", false, "1:0x.345" },
        FourHundredCase { "ShortResultStays", "1:02", "400", false, "1:02" },
        FourHundredCase { "EmptyResultStays", "", "400", false, "" }),
    rowName);

struct StatusCase {
    const char* name;
    std::string word;
    std::string star; // code in the STAR layout, empty when not a status there
    std::string lumiscope; // code in the Lumiscope layout
};

class StatusWords : public testing::TestWithParam<StatusCase> { };

TEST_P(StatusWords, CodePerLayout)
{
    const StatusCase& c = GetParam();
    // value_or("") folds "no code" into the empty string that the case uses for that layout.
    EXPECT_EQ(statusCodeOf(c.word, true).value_or(""), c.star) << c.word << " in STAR";
    EXPECT_EQ(statusCodeOf(c.word, false).value_or(""), c.lumiscope) << c.word << " in Lumiscope";
}

// The STAR layout accepts DQ, DNF, NM and DNS. Lumiscope also takes DSQ, AB and NP as synonyms of
// DQ, DNF and DNS. Matching is exact, with no case folding or trimming.
INSTANTIATE_TEST_SUITE_P(Cases, StatusWords,
    testing::Values(StatusCase { "DQ", "DQ", "4", "4" }, StatusCase { "DSQ", "DSQ", "", "4" },
        StatusCase { "DNF", "DNF", "3", "3" }, StatusCase { "AB", "AB", "", "3" },
        StatusCase { "NM", "NM", "5", "5" }, StatusCase { "DNS", "DNS", "2", "2" },
        StatusCase { "NP", "NP", "", "2" }, StatusCase { "LowerCase", "dq", "", "" },
        StatusCase { "TrailingSpace", "DNF ", "", "" }, StatusCase { "Empty", "", "", "" }),
    rowName);

struct TimeCase {
    const char* name;
    std::string result;
    std::string expected;
};

class Time : public testing::TestWithParam<TimeCase> { };

TEST_P(Time, TenThousandthsOfASecond)
{
    EXPECT_EQ(timeOf(GetParam().result), GetParam().expected) << "result: \"" << GetParam().result << "\"";
}

// Without minutes, the seconds text is kept as written, so "09.87" keeps its zero. It is followed
// by two hundredths digits and "00", so "10.23" gives "102300". With minutes, the minutes are
// multiplied by 60 and the seconds added, so "1:02.34" gives 62 then "34" then "00". The
// NoOverflow case shows the minutes are not limited to a machine integer. Anything that is not a
// time gives "0".
INSTANTIATE_TEST_SUITE_P(Cases, Time,
    testing::Values(TimeCase { "FourCharacters", "9.87", "98700" }, TimeCase { "Seconds", "10.23", "102300" },
        TimeCase { "Minutes", "1:02.34", "623400" }, TimeCase { "TenMinutes", "10:02.34", "6023400" },
        TimeCase { "Status", "0.00", "0" }, TimeCase { "Empty", "", "00" },
        TimeCase { "SpaceLeftByTheStar", "9.87 ", "98700" },
        TimeCase { "SpaceLeftByTheStarLonger", "10.23 ", "102300" },
        // the 400 m rule's output keeps three decimals; the time takes the last two
        TimeCase { "FourHundredConverted", "62.345", "624500" },
        TimeCase { "FourHundredTwoMinutes", "121.100", "120000" },
        TimeCase { "SecondsWrittenAsText", "09.87", "098700" },
        TimeCase { "LeadingZeroMinutes", "01:02.34", "623400" },
        TimeCase { "NoMinutesBeforeTheColon", ":05.12", "51200" },
        TimeCase { "ZeroMinutes", "0:05.12", "51200" },
        TimeCase { "NoOverflow", "123456789012345678901:00.00", "74074073407407407340600000" },
        TimeCase { "OneCharacter", "5", "5500" },
        // text that is no time gives 0 rather than reach the management program
        TimeCase { "StatusWordNotAccepted", "DSQ", "0" }, TimeCase { "TwoLetters", "AB", "0" },
        TimeCase { "LettersForMinutes", "x:02.34", "0" }, TimeCase { "LettersForSeconds", "1:0x.34", "0" },
        TimeCase { "FourCharactersFirstNotDigit", "a.87", "0" },
        TimeCase { "FourCharactersEndNotDigits", "9.8x", "0" },
        TimeCase { "HundredthsNotDigits", "12.3x", "0" }, TimeCase { "ColonAtTheEnd", "1:2", "0" },
        TimeCase { "NegativeMinutes", "-1:02.34", "0" }),
    rowName);

struct AthleteCase {
    const char* name;
    // The four AthleteLine fields are rank, lane, bib and result, in the order used by the braced
    // initialisers below.
    AthleteLine line;
    std::string distance;
    bool star;
    std::string expected;
};

class MapAthlete : public testing::TestWithParam<AthleteCase> { };

TEST_P(MapAthlete, RulesInOrder)
{
    const AthleteCase& c = GetParam();
    // Shows the whole input line on failure, because the mapping depends on all four fields plus
    // the distance and the layout.
    EXPECT_EQ(dump(mapAthlete(c.line, c.distance, c.star)), c.expected)
        << "rank=" << c.line.rank << " lane=" << c.line.lane << " bib=" << c.line.bib
        << " result=" << c.line.result << " distance=" << c.distance << (c.star ? " STAR" : " Lumiscope");
}

// The star is cut first, then the 400 m rule is applied, then the result is checked against the
// status words of the layout. An accepted status sets the rank to 0, the result to "0.00" and the
// time to "0". A line with no rank, lane or bib gives no record unless its result is an accepted
// status. Otherwise the status code is 1.
INSTANTIATE_TEST_SUITE_P(Cases, MapAthlete,
    testing::Values(AthleteCase { "Plain", { "1", "4", "123", "10.23" }, "100", false,
                        "rank=1 lane=4 bib=123 result=10.23 status=1 time=102300" },
        AthleteCase { "StarMarkCut", { "2", "5", "7", "10.23*" }, "100", false,
            "rank=2 lane=5 bib=7 result=10.23 status=1 time=102300" },
        AthleteCase { "FourHundredInMinutes", { "1", "3", "210", "1:02.345" }, "400", false,
            "rank=1 lane=3 bib=210 result=62.345 status=1 time=624500" },
        // the 400 m rule runs after the cut at the star
        AthleteCase { "FourHundredAfterTheStar", { "1", "3", "210", "1:02.345*" }, "400", false,
            "rank=1 lane=3 bib=210 result=62.345 status=1 time=624500" },
        AthleteCase { "StatusReplacesRankAndResult", { "5", "6", "88", "DNF" }, "100", true,
            "rank=0 lane=6 bib=88 result=0.00 status=3 time=0" },
        AthleteCase { "StatusAfterTheStar", { "5", "6", "88", "DQ*" }, "100", true,
            "rank=0 lane=6 bib=88 result=0.00 status=4 time=0" },
        AthleteCase { "StatusNotAcceptedStaysAResult", { "", "7", "45", "DSQ" }, "100", true,
            "rank= lane=7 bib=45 result=DSQ status=1 time=0" },
        AthleteCase { "StatusOnAnEmptyLineStillARecord", { "", "", "", "NP" }, "100", false,
            "rank=0 lane= bib= result=0.00 status=2 time=0" },
        AthleteCase { "EmptyLineGivesNoRecord", { "", "", "", "13.45" }, "100", false, "(no record)" },
        AthleteCase {
            "StatusNotAcceptedOnEmptyLineNoRecord", { "", "", "", "AB" }, "100", true, "(no record)" },
        AthleteCase { "BibAloneIsARecord", { "", "", "12", "" }, "100", false,
            "rank= lane= bib=12 result= status=1 time=00" }),
    rowName);

} // namespace
} // namespace vexar::results
