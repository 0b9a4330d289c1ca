/*
 * Tests the helpers that shape temporary start-list files: event and competitor lines, the check
 * that a race key can become a file name, and the file name and path built from a key. Event lines
 * keep their four values in order and end with a comma. Competitor lines put five values in a
 * fixed new order, with absent ones left empty. The key check runs over a table in which ordinary,
 * empty, dotted and high code-page keys pass, while separators, reserved punctuation and control
 * bytes are refused.
 */
#include "startlist/TemporaryStartList.h"

#include "text/Encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace vexar::startlist {
namespace {

TEST(TemporaryLines, KeepTheManagementProgramsTerms)
{
    EXPECT_EQ(temporaryEventLine("12", "F", "1", "110m haies JU M"), "12,F,1,110m haies JU M,");
    // The second value is copied as given, not forced to "F", and a slash in the name stays.
    EXPECT_EQ(temporaryEventLine("9", "2", "3", "200m SE/VE F"), "9,2,3,200m SE/VE F,");
    EXPECT_EQ(temporaryEventLine("5", "F", "1", "100m finale 1"), "5,F,1,100m finale 1,");
    // Same order whatever the camera: lane, bib, name part 2, name part 1, fifth value.
    EXPECT_EQ(
        temporaryCompetitorLine({ "123", "4", "NOMA", "Prenoma", "CLUBA" }), "4,123,Prenoma,NOMA,CLUBA");
    // An empty bib keeps its slot, so the lane "5" leads and an empty field follows it:
    // "5,,Prenomb,...".
    EXPECT_EQ(temporaryCompetitorLine({ "", "5", "NOMB", "Prenomb", "CLUBB" }), "5,,Prenomb,NOMB,CLUBB");
    // With no values at all every field is empty, which leaves only the four commas.
    EXPECT_EQ(temporaryCompetitorLine({}), ",,,,");
}

struct KeyCase {
    const char* name;
    std::string raceKey;
    bool namesFile;
};

class RaceKeyAsFileName : public testing::TestWithParam<KeyCase> { };

TEST_P(RaceKeyAsFileName, RefusesWhatCouldLeaveTheFolder)
{
    const KeyCase& c = GetParam();
    // Printing the key keeps rows with tabs, NUL or high bytes readable when they fail.
    EXPECT_EQ(raceKeyNamesFile(c.raceKey), c.namesFile) << "race key: " << testing::PrintToString(c.raceKey);
}

// The NUL row builds its string with an explicit length of 2, since a literal would end at the NUL
// and test only "1".
INSTANTIATE_TEST_SUITE_P(Rows, RaceKeyAsFileName,
    testing::Values(KeyCase { "Usual", "12F1JUM", true }, KeyCase { "Empty", "", true },
        KeyCase { "SpacesAndDots", " 9 1.3..", true }, KeyCase { "AccentedByte", "1F1\xC9", true },
        KeyCase { "EuroSign", "1F1\x80", true }, KeyCase { "Slash", "923VE/S", false },
        KeyCase { "ParentFolder", "/../../x", false }, KeyCase { "Backslash", "1\\2", false },
        KeyCase { "Colon", "C:1", false }, KeyCase { "Star", "1*", false },
        KeyCase { "Question", "1?", false }, KeyCase { "Quote", "1\"", false },
        KeyCase { "Less", "1<", false }, KeyCase { "Greater", "1>", false }, KeyCase { "Bar", "1|", false },
        KeyCase { "Tab", "1\t2", false }, KeyCase { "LoneLf", "1\n", false },
        KeyCase { "Nul", std::string("1\0", 2), false }, KeyCase { "Delete", "1\x7F", false },
        KeyCase { "CodePageHoleReadAsControl", "1\x81", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TemporaryFilePath, NamesTheFileAfterTheKeyInsideTheFolder)
{
    EXPECT_EQ(temporaryFileName("12F1JUM"), "Temp12F1JUM");
    // An empty key leaves just the prefix, the same "Temp" file the reader writes for competitors
    // listed before any event line.
    EXPECT_EQ(temporaryFileName(""), "Temp");
    // The key is given as one Windows-1252 byte, not as UTF-8.
    const auto path = temporaryFilePath("tmpdir", "1F1\xC9");
    EXPECT_EQ(text::utf8FromPath(path.parent_path()), "tmpdir");
    // The key's Windows-1252 bytes become the characters they stand for in the file name.
    EXPECT_EQ(text::utf8FromPath(path.filename()), "Temp1F1É");
}

} // namespace
} // namespace vexar::startlist
