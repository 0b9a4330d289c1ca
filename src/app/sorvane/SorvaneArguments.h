#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::app {

/// What the desktop program says instead of opening its window.
struct SorvaneAnswer {
    int exitStatus = 0;
    std::string text; ///< UTF-8 lines ended by "\n"
    bool isError = false; ///< for the error output rather than the standard output
};

/// The desktop program's arguments (UTF-8, without the program's name): none opens the window
/// (no answer); --help, -h and /? alone answer with the help, --version alone with the version;
/// anything else is a usage error (status 2) naming the first argument the program does not
/// take. settingsFile is the settings file as the help names it on this system.
std::optional<SorvaneAnswer> answerSorvaneArguments(
    const std::vector<std::string>& arguments, std::string_view settingsFile);

} // namespace vexar::app
