// What the desktop program answers on its command line instead of opening its window: the same
// rules on every system.
#include "SorvaneArguments.h"

#include "ProgramVersion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexar::app {
namespace {

// An empty optional means the program has nothing to answer on its command line; the second
// argument is the settings file path the help text quotes.
TEST(SorvaneArguments, NoneOpensTheWindow)
{
    EXPECT_FALSE(answerSorvaneArguments({}, "TmpVexar/TempDir.ini").has_value());
}

// kUsage is only the first line of the help answer; rows with help compare against it alone.
const std::string kUsage = "Usage : vexar-sorvane [--help | --version]";
// kRefused is the tail of every refusal, placed after the refused word: the closing guillemet, a
// newline, then the hint line.
const std::string kRefused = " »\nEssayez « vexar-sorvane --help » pour plus d'informations.\n";

// One row per command line: the expected exit status, whether the answer is an error, and its
// text.
struct ArgumentsRow {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    bool isError;
    std::string text; ///< the whole answer; for help, its first line
};

class SorvaneArgumentsTable : public ::testing::TestWithParam<ArgumentsRow> { };

TEST_P(SorvaneArgumentsTable, AreAnsweredOrRefused)
{
    const ArgumentsRow& row = GetParam();
    const auto answer = answerSorvaneArguments(row.arguments, "TmpVexar/TempDir.ini");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->exitStatus, row.status);
    EXPECT_EQ(answer->isError, row.isError);
    // A row text ending in "\n" is compared whole; any other is compared with the answer cut at
    // its first newline, so help's "Usage : ...\n..." is cut down to kUsage. An answer with no
    // newline is kept whole, because find gives npos and substr then takes everything.
    const std::string shown
        = row.text.ends_with("\n") ? answer->text : answer->text.substr(0, answer->text.find('\n'));
    EXPECT_EQ(shown, row.text);
}

// Help and version exit 0; any other word exits 2 as an error naming the first word refused. A
// word after a valid option is refused too ("x" after "--help", "--version" after "/?"), as is a
// file path and an option written in capitals.
INSTANTIATE_TEST_SUITE_P(Rows, SorvaneArgumentsTable,
    ::testing::Values(ArgumentsRow { "Version", { "--version" }, 0, false,
                          "vexar-sorvane " + std::string(kProgramVersion) + "\n" },
        ArgumentsRow { "Help", { "--help" }, 0, false, kUsage },
        ArgumentsRow { "ShortHelp", { "-h" }, 0, false, kUsage },
        ArgumentsRow { "WindowsHelp", { "/?" }, 0, false, kUsage },
        ArgumentsRow {
            "Unknown", { "--star" }, 2, true, "vexar-sorvane : argument inattendu « --star" + kRefused },
        ArgumentsRow { "AFileName", { "C:\\Résultats\\12.cl" }, 2, true,
            "vexar-sorvane : argument inattendu « C:\\Résultats\\12.cl" + kRefused },
        ArgumentsRow { "AfterVersion", { "--version", "x" }, 2, true,
            "vexar-sorvane : argument inattendu « x" + kRefused },
        ArgumentsRow {
            "AfterHelp", { "--help", "x" }, 2, true, "vexar-sorvane : argument inattendu « x" + kRefused },
        ArgumentsRow { "AfterWindowsHelp", { "/?", "--version" }, 2, true,
            "vexar-sorvane : argument inattendu « --version" + kRefused },
        ArgumentsRow { "OptionsAreCaseSensitive", { "--VERSION" }, 2, true,
            "vexar-sorvane : argument inattendu « --VERSION" + kRefused }),
    [](const auto& info) { return std::string(info.param.name); });

// The path is quoted exactly as passed, so Windows backslashes show up unchanged in the help text.
TEST(SorvaneArguments, TheHelpNamesTheSettingsFileAsTheSystemWritesIt)
{
    const auto answer = answerSorvaneArguments({ "--help" }, "TmpVexar\\TempDir.ini");
    ASSERT_TRUE(answer.has_value());
    EXPECT_NE(answer->text.find("retenus dans TmpVexar\\TempDir.ini.\n"), std::string::npos) << answer->text;
}

} // namespace
} // namespace vexar::app
