#pragma once

#include "ProgramVersion.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::app {

/// Exit statuses of the command-line companion.
enum ExitStatus : int {
    kSuccess = 0,
    kFailure = 1,
    kUsage = 2,
    /// results --strict: every report converted, and some race disagrees with its start list.
    kRaceWarnings = 3,
};

/// The name every message of the program starts with, whatever the executable is called.
inline constexpr std::string_view kProgramName = "vexar-convert";

/// One line on the terminal, whatever a path or a reason holds: line breaks become spaces.
inline std::string oneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

/// A usage error: one line saying what is wrong, then one pointing to the help of
/// helpCommand ("vexar-convert results"), both on err. Gives kUsage.
inline int usageError(std::ostream& err, std::string_view helpCommand, std::string_view complaint)
{
    err << kProgramName << " : " << oneLine(std::string(complaint)) << "\n"
        << "Essayez « " << helpCommand << " --help » pour plus d'informations.\n";
    return kUsage;
}

/// Whether a word asks for help (--help, -h) or for the version (--version).
inline bool isInformationOption(std::string_view word)
{
    return word == "--help" || word == "-h" || word == "--version";
}

/// Answers --help and -h with help, --version with the version, on out; false for any other
/// word, which is then the caller's to read.
inline bool answerInformationOption(std::string_view word, std::string_view help, std::ostream& out)
{
    if (!isInformationOption(word))
        return false;
    if (word == "--version")
        out << kProgramName << ' ' << kProgramVersion << '\n';
    else
        out << help;
    return true;
}

/// "vexar-convert results ...": the arguments after the command word.
int runResultsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// "vexar-convert startlist ...": the arguments after the command word.
int runStartlistCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// "vexar-convert watch ...": the arguments after the command word. Runs until asked to stop.
int runWatchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vexar::app
