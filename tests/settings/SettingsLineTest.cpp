/*
 * Checks the text form of the folder settings: formatSettingsLine writes a semicolon before the
 * first field and after each one, and splitSettingsLine cuts at every semicolon with no quoting.
 * starFormatState and starFormatFlag convert the last field to and from the state of a three-state
 * check box.
 */
#include "settings/SettingsLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vexar::settings {
namespace {

TEST(SettingsLine, FormatsTheFiveFoldersAndTheFlagBetweenSemicolons)
{
    const FolderSettings settings { R"(C:\Meeting\evt)", R"(C:\Camera)", R"(C:\Meeting\cl)",
        R"(C:\Meeting\retour)", R"(C:\Temp)", "1" };
    // No line ending is added here; the written settings file gets its CR LF elsewhere.
    EXPECT_EQ(formatSettingsLine(settings),
        R"(;C:\Meeting\evt;C:\Camera;C:\Meeting\cl;C:\Meeting\retour;C:\Temp;1;)");
}

TEST(SettingsLine, AWrittenLineSplitsIntoEightFieldsFirstAndLastEmpty)
{
    const FolderSettings settings { "/evt", "/cam", "/", "/ret", "/tmp", "0" };
    // Six values between seven semicolons give eight fields, the outer two empty, so the values
    // sit at indexes 1 to 6.
    const auto fields = splitSettingsLine(formatSettingsLine(settings));
    ASSERT_EQ(fields.size(), 8u);
    EXPECT_EQ(fields.front(), "");
    EXPECT_EQ(fields.back(), "");
    EXPECT_EQ(fields[1], "/evt");
    EXPECT_EQ(fields[3], "/");
    EXPECT_EQ(fields[6], "0");
}

TEST(SettingsLine, AFolderHoldingASemicolonIsWrittenUnchangedAndShiftsTheLaterFields)
{
    const FolderSettings settings { R"(C:\a;b)", R"(C:\B)", R"(C:\C)", R"(C:\D)", R"(C:\E)", "1" };
    const std::string line = formatSettingsLine(settings);
    // With no escaping, "C:\a;b" splits into "C:\a" and "b", which moves the fifth folder from
    // index 5 to 6 and gives nine fields.
    EXPECT_EQ(line, R"(;C:\a;b;C:\B;C:\C;C:\D;C:\E;1;)");
    const auto fields = splitSettingsLine(line);
    ASSERT_EQ(fields.size(), 9u);
    EXPECT_EQ(fields[2], "b");
    EXPECT_EQ(fields[6], R"(C:\E)");
}

TEST(SettingsLine, SplitsAtEverySemicolonWithoutLimit)
{
    // A text with n semicolons gives n + 1 fields: "" gives one and ";;x;;", with four, gives
    // five.
    EXPECT_EQ(splitSettingsLine(""), (std::vector<std::string> { "" }));
    EXPECT_EQ(splitSettingsLine(";"), (std::vector<std::string> { "", "" }));
    EXPECT_EQ(splitSettingsLine(";;x;;"), (std::vector<std::string> { "", "", "x", "", "" }));
}

struct FlagCase {
    const char* name;
    const char* field;
    std::optional<int> state;
};

class StarFormatField : public testing::TestWithParam<FlagCase> { };

TEST_P(StarFormatField, GivesTheCheckBoxStateOrNothing)
{
    const FlagCase& c = GetParam();
    EXPECT_EQ(starFormatState(c.field), c.state) << "field \"" << c.field << "\"";
}

// Blanks, a sign, leading zeros and a comma as decimal mark are accepted, and a fraction is
// rounded half to even, so 0.5 gives 0 and 1.5 gives 2. The rounded value must be 0, 1 or 2, so
// 2.6, which rounds to 3, is refused, as is any trailing text.
INSTANTIATE_TEST_SUITE_P(Fields, StarFormatField,
    testing::Values(
        // the three states of the check box
        FlagCase { "Zero", "0", 0 }, FlagCase { "One", "1", 1 }, FlagCase { "Two", "2", 2 },
        // blanks around the number and signs
        FlagCase { "BlanksAround", "  1\t", 1 }, FlagCase { "PlusSign", "+1", 1 },
        FlagCase { "MinusZero", "-0", 0 }, FlagCase { "LeadingZeros", "0002", 2 },
        // fractions are rounded, halves to the even neighbour
        FlagCase { "FractionDown", "1.4", 1 }, FlagCase { "FractionUp", "0.6", 1 },
        FlagCase { "HalfToEvenDown", "0.5", 0 }, FlagCase { "HalfToEvenUp", "1.5", 2 },
        FlagCase { "TwoAndAHalfStaysTwo", "2.5", 2 }, FlagCase { "JustOverHalf", "0.5001", 1 },
        FlagCase { "CommaBeforeFraction", "0,7", 1 }, FlagCase { "NegativeFractionToZero", "-0.4", 0 },
        FlagCase { "TrailingPoint", "1.", 1 }, FlagCase { "BareFraction", ".9", 1 },
        // not a state of the check box
        FlagCase { "Empty", "", std::nullopt }, FlagCase { "Blanks", "   ", std::nullopt },
        FlagCase { "Three", "3", std::nullopt }, FlagCase { "RoundsToThree", "2.6", std::nullopt },
        FlagCase { "MinusOne", "-1", std::nullopt }, FlagCase { "Word", "abc", std::nullopt },
        FlagCase { "NumberThenText", "1x", std::nullopt }, FlagCase { "TwoNumbers", "1 1", std::nullopt },
        FlagCase { "HugeNumber", "100000000000000000000", std::nullopt },
        FlagCase { "OnlyPoint", ".", std::nullopt }, FlagCase { "OnlySign", "-", std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsLine, FlagIsZeroOnlyForAnUntickedBox)
{
    // A ticked state, 1 or 2, writes 1; only 0 writes 0.
    EXPECT_EQ(starFormatFlag(0), "0");
    EXPECT_EQ(starFormatFlag(1), "1");
    EXPECT_EQ(starFormatFlag(2), "1");
}

} // namespace
} // namespace vexar::settings
