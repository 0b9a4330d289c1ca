/*
 * Checks nameEvent, which turns an event line's number, round, heat and name into a round code, a
 * distance, a category code, a display name and a race key. When the name lacks a distance or a
 * category, nameEvent falls back on the values kept from the previous event line.
 * normalisedDistance is also checked on the table's own results. dump flattens each naming into
 * one string, so a row states every part at once.
 */
#include "startlist/EventNaming.h"

#include <gtest/gtest.h>

#include <string>

namespace vexar::startlist {
namespace {

// One line per naming: round code | distance | category code | event name | race key.
std::string dump(const EventNaming& n)
{
    return n.roundCode + " | " + n.distance + " | " + n.categoryCode + " | " + n.eventName + " | "
        + n.raceKey;
}

// previousDistance and previousCategory are what the caller kept from the previous event line.
// Most rows leave them empty, so the values must come from the name alone.
struct NamingCase {
    const char* name;
    EventFields fields;
    const char* previousDistance;
    const char* previousCategory;
    std::string expected;
};

class EventNamingTable : public testing::TestWithParam<NamingCase> { };

// The failure message rebuilds the event line and the kept values, since the row name alone does
// not show the inputs.
TEST_P(EventNamingTable, NamesTheRace)
{
    const NamingCase& c = GetParam();
    EXPECT_EQ(dump(nameEvent(c.fields, c.previousDistance, c.previousCategory)), c.expected)
        << "event line: " << c.fields.number << ',' << c.fields.round << ',' << c.fields.heat << ','
        << c.fields.name << "  (kept distance \"" << c.previousDistance << "\", kept category \""
        << c.previousCategory << "\")";
}

// The race key is number, round code, heat and category: "12", round 4 as F, heat "1" and JUM give
// 12F1JUM. Round 1 becomes S, 3 becomes SF and 4 becomes F; other rounds pass as read, leading
// space included. The distance is the text before the first lowercase m, so "Minimes 80m" gives
// Mini. That text then goes through a table: 4X100 gives 400, and 50 and 80 give 100. 4x100 is no
// key and stays as it is. Only a lowercase "finale directe" turns the name into "finale" followed
// by the heat.
INSTANTIATE_TEST_SUITE_P(Rows, EventNamingTable,
    testing::Values(
        // the usual events, relays and direct finals
        NamingCase { "Hurdles", { "12", "4", "1", "110m haies JU M" }, "", "",
            "F | 110 | JUM | 110m haies JU M | 12F1JUM" },
        NamingCase {
            "Relay", { "8", "4", "1", "4X100m CA F" }, "", "", "F | 400 | CAF | 4X100m CA F | 8F1CAF" },
        NamingCase { "DirectFinal", { "5", "4", "1", "100m finale directe BE F" }, "", "",
            "F | 100 | BEF | 100m finale 1 | 5F1BEF" },
        NamingCase { "ShortSprintRunsAsHundred", { "3", "1", "2", "50m haies MI M" }, "", "",
            "S | 100 | MIM | 50m haies MI M | 3S2MIM" },
        NamingCase { "RelayWithThousandsSpace", { "7", "3", "1", "4X1 500m ES M" }, "", "",
            "SF | 6000 | ESM | 4X1 500m ES M | 7SF1ESM" },
        NamingCase { "RelayOfThousands", { "7", "3", "1", "4X1 000m ES M" }, "", "",
            "SF | 4000 | ESM | 4X1 000m ES M | 7SF1ESM" },
        NamingCase { "EightyRunsAsHundred", { "2", "1", "1", "80m haies MI F" }, "", "",
            "S | 100 | MIF | 80m haies MI F | 2S1MIF" },
        NamingCase { "LowerCaseRelayLetterNotInTable", { "8", "4", "1", "4x100m CA F" }, "", "",
            "F | 4x100 | CAF | 4x100m CA F | 8F1CAF" },
        // the round table
        NamingCase { "RoundTwoUnchanged", { "9", "2", "3", "200m SE/VE F" }, "", "",
            "2 | 200 | VEF | 200m SE/VE F | 923VEF" },
        NamingCase { "RoundWithSpaceUnchanged", { "9", " 1", "3", "200m JU F" }, "", "",
            " 1 | 200 | JUF | 200m JU F | 9 13JUF" },
        // category: the "/" rule, the code list, the last code wins
        NamingCase { "OneCharacterAfterSlash", { "4", "1", "1", "60m haies U18/F" }, "", "",
            "S | 60 | F | 60m haies U18/F | 4S1F" },
        NamingCase { "TwoCharactersAfterSlash", { "4", "1", "1", "60m haies U18/FE" }, "", "",
            "S | 60 | FE | 60m haies U18/FE | 4S1FE" },
        NamingCase { "LastCodeOfListGivesSlash", { "9", "2", "3", "200m VE/SE F" }, "", "",
            "2 | 200 | VE/S | 200m VE/SE F | 923VE/S" },
        NamingCase { "CodeInsideLongerWord", { "6", "4", "1", "100m CADETS" }, "", "",
            "F | 100 | CADE | 100m CADETS | 6F1CADE" },
        NamingCase { "CapitalDirecteIsNoDirectFinal", { "5", "4", "1", "100m DIRECTE BE F" }, "", "",
            "F | 100 | DIRE | 100m DIRECTE BE F | 5F1DIRE" },
        NamingCase {
            "CodeAtEndOfName", { "1", "4", "1", "100m JU" }, "", "", "F | 100 | JU | 100m JU | 1F1JU" },
        NamingCase {
            "SlashAtEndOfName", { "1", "4", "1", "100m U18/" }, "", "MIM", "F | 100 |  | 100m U18/ | 1F1" },
        // values kept from the previous event line
        NamingCase { "NoMKeepsDistance", { "3", "1", "2", "Hauteur BE F" }, "110", "JUM",
            "S | 110 | BEF | Hauteur BE F | 3S2BEF" },
        NamingCase { "NoCategoryKeepsCategory", { "3", "1", "2", "Hauteur" }, "400", "CAF",
            "S | 400 | CAF | Hauteur | 3S2CAF" },
        NamingCase {
            "FirstEventWithoutEither", { "3", "1", "2", "Hauteur" }, "", "", "S |  |  | Hauteur | 3S2" },
        NamingCase { "EmptyName", { "3", "4", "1", "" }, "60", "BEF", "F | 60 | BEF |  | 3F1BEF" },
        NamingCase { "LowerCaseMInsideWordFirst", { "2", "4", "1", "Minimes 80m" }, "", "",
            "F | Mini |  | Minimes 80m | 2F1" },
        // positions are found in the name as read and applied to the trimmed name
        NamingCase { "LeadingSpacesShiftCategory", { "1", "4", "1", "  100m JU M" }, "", "",
            "F | 100 | M |   100m JU M | 1F1M" },
        NamingCase { "LeadingSpaceShiftsDirectFinal", { "5", "4", "2", " 100m finale directe BE F" }, "", "",
            "F | 100 | EF | 100m finale d2 | 5F2EF" },
        NamingCase { "DirectFinalWithTrailingSpaces", { "5", "4", "1", "100m directe  " }, "", "",
            "F | 100 |  | 100m 1 | 5F1" },
        // bytes beyond ASCII pass as they are
        NamingCase { "Windows1252Bytes", { "1\xE9", "4", "1", "100m JU \xC9" }, "", "",
            "F | 100 | JU\xC9 | 100m JU \xC9 | 1\xE9"
            "F1JU\xC9" }),
    [](const auto& info) { return std::string(info.param.name); });

// The list also holds results that no row above produces, such as 1600 and 3200, and expects each
// one back unchanged.
TEST(EventNaming, KeptDistanceIsAlreadyNormalised)
{
    // A kept distance went through the table on its own line; none of the table's results
    // is itself a key, so looking it up again changes nothing.
    for (const char* distance : { "100", "200", "240", "400", "800", "1600", "3200", "6000", "4000" })
        EXPECT_EQ(normalisedDistance(distance), distance);
}

} // namespace
} // namespace vexar::startlist
