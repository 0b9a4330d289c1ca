// What vexar-sorvane.exe answers on its command line instead of opening its window.
#include "ProgramVersion.h"
#include "win32/ProgramArguments.h"
#include "win32/Wide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexar::win32 {
namespace {

TEST(ProgramArguments, NoneOpensTheWindow)
{
    // With no arguments there is nothing to answer, which lets the program open its window.
    EXPECT_FALSE(answerArguments({}).has_value());
}

TEST(ProgramArguments, AreAnsweredOrRefused)
{
    const std::wstring version = L"vexar-sorvane " + wideFromUtf8(kProgramVersion) + L"\n";
    // The shared end of every refusal, appended after the argument that was refused.
    const std::wstring refused = L" \u00bb\nEssayez \u00ab vexar-sorvane --help \u00bb pour plus d'informations.\n";
    struct Row {
        const char* name;
        std::vector<std::wstring> arguments;
        int status;
        bool isError;
        std::wstring text; ///< the whole answer; for help, its first line
    };
    // Only one argument is accepted. After --version or --help, the next argument is the one
    // refused ("x", "--version"). A refusal exits with 2, an answer with 0, and options match only
    // in their exact case.
    const Row rows[] = {
        { "Version", { L"--version" }, 0, false, version },
        { "Help", { L"--help" }, 0, false, L"Usage : vexar-sorvane [--help | --version]" },
        { "ShortHelp", { L"-h" }, 0, false, L"Usage : vexar-sorvane [--help | --version]" },
        { "WindowsHelp", { L"/?" }, 0, false, L"Usage : vexar-sorvane [--help | --version]" },
        { "Unknown", { L"--star" }, 2, true, L"vexar-sorvane : argument inattendu \u00ab --star" + refused },
        { "AFileName", { L"C:\\R\u00e9sultats\\12.cl" }, 2, true,
            L"vexar-sorvane : argument inattendu \u00ab C:\\R\u00e9sultats\\12.cl" + refused },
        { "AfterVersion", { L"--version", L"x" }, 2, true, L"vexar-sorvane : argument inattendu \u00ab x" + refused },
        { "AfterHelp", { L"--help", L"--version" }, 2, true,
            L"vexar-sorvane : argument inattendu \u00ab --version" + refused },
        { "OptionsAreCaseSensitive", { L"--VERSION" }, 2, true,
            L"vexar-sorvane : argument inattendu \u00ab --VERSION" + refused },
    };
    for (const Row& row : rows) {
        const auto answer = answerArguments(row.arguments);
        ASSERT_TRUE(answer.has_value()) << row.name;
        EXPECT_EQ(answer->exitStatus, row.status) << row.name;
        EXPECT_EQ(answer->isError, row.isError) << row.name;
        // A row whose text ends with a newline is compared with the whole answer; otherwise only
        // the answer's first line is compared, as for help.
        const std::wstring shown = row.text.ends_with(L"\n") ? answer->text : answer->text.substr(0, answer->text.find(L'\n'));
        // Compared as UTF-8 so that a failure prints readable text.
        EXPECT_EQ(utf8FromWide(shown), utf8FromWide(row.text)) << row.name;
    }
}

} // namespace
} // namespace vexar::win32
