// The desktop program's own arguments: help and version on standard output, anything else a
// usage error on standard error; none of them opens the window.
#include "ProgramVersion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A status of -1 means no exit code could be read, because the program did not exit normally.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the whole file in binary mode, so line endings reach the comparisons untouched.
std::string contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

ProgramRun runSorvane(const std::string& arguments)
{
    // The process id in the base name keeps parallel test processes from sharing the capture
    // files.
    const std::string base = ::testing::TempDir() + "sorvane-options-" + std::to_string(::getpid());
    // No display: an argument that opened the window would fail instead of waiting.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=minimal " VEXAR_SORVANE " "
        + arguments + " >" + base + ".out 2>" + base + ".err </dev/null";
    ProgramRun run;
    const int raw = std::system(command.c_str());
    // The raw value from std::system is decoded with WIFEXITED and WEXITSTATUS; a program stopped
    // by a signal gives -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = contents(base + ".out");
    run.err = contents(base + ".err");
    // The capture files are removed only after both have been read into the result.
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return run;
}

struct OptionRow {
    const char* name;
    const char* arguments;
    int status;
    // An empty prefix matches any output, so a row with "" checks nothing here; the check in the
    // test body then requires the stream to be empty.
    const char* outStart; ///< what standard output begins with
    const char* errStart; ///< what standard error begins with
};

class SorvaneOptions : public ::testing::TestWithParam<OptionRow> { };

TEST_P(SorvaneOptions, AnswerWithoutOpeningTheWindow)
{
    const OptionRow& row = GetParam();
    const ProgramRun run = runSorvane(row.arguments);
    EXPECT_EQ(run.status, row.status) << row.arguments << "\n" << run.err;
    // rfind(prefix, 0) can only match at position 0, so it returns 0 exactly when the output
    // starts with the prefix.
    EXPECT_EQ(run.out.rfind(row.outStart, 0), 0u) << "standard output: " << run.out;
    EXPECT_EQ(run.err.rfind(row.errStart, 0), 0u) << "standard error: " << run.err;
    // A failing run must leave standard output empty, and a successful one standard error, so no
    // message can land on the wrong stream.
    if (row.status != 0)
        EXPECT_EQ(run.out, "") << "a usage error prints nothing on standard output";
    else
        EXPECT_EQ(run.err, "");
}

// The Version row joins the binary name with VEXAR_VERSION_TEXT at compile time; the last check in
// this file ties that macro to kProgramVersion.
INSTANTIATE_TEST_SUITE_P(Arguments, SorvaneOptions,
    ::testing::Values(OptionRow { "Version", "--version", 0, "vexar-sorvane " VEXAR_VERSION_TEXT "\n", "" },
        OptionRow { "Help", "--help", 0, "Usage : vexar-sorvane [--help | --version]\n", "" },
        OptionRow { "ShortHelp", "-h", 0, "Usage : vexar-sorvane", "" },
        OptionRow { "UnknownOption", "--star", 2, "",
            "vexar-sorvane : argument inattendu « --star »\nEssayez « vexar-sorvane "
            "--help" },
        OptionRow { "HelpWithMore", "--help extra", 2, "", "vexar-sorvane : argument inattendu « extra" }),
    [](const auto& info) { return std::string(info.param.name); });

// The help and version rows expect VEXAR_VERSION_TEXT, so this keeps them in step with the version
// the program itself reports.
TEST(SorvaneVersion, ComesFromTheBuildsOneVersion)
{
    EXPECT_STREQ(vexar::kProgramVersion, VEXAR_VERSION_TEXT);
}

} // namespace
