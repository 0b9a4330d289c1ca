#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vexar::app {

/// Exit statuses of the command-line companion.
enum ExitStatus : int {
    kSuccess = 0,
    kFailure = 1,
    kUsage = 2,
};

/// "vexar-convert results ...": the arguments after the command word.
int runResultsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// "vexar-convert startlist ...": the arguments after the command word.
int runStartlistCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vexar::app
