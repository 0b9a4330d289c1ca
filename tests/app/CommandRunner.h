#pragma once

// Runs the real vexar-convert binary and collects what it printed, on Linux and on Windows.
#include <filesystem>
#include <string>
#include <vector>

namespace vexar::testsupport {

struct CommandRun {
    int status = -1;
    std::string out; ///< standard output
    std::string err; ///< standard error
};

/// The whole content of a file; empty when it cannot be read.
std::string readAll(const std::filesystem::path& path);

/// Runs vexar-convert with the words given (UTF-8), its output captured in files inside
/// scratch; in workingFolder when one is given, so that relative paths start there.
CommandRun runConvert(const std::vector<std::string>& words, const std::filesystem::path& scratch,
    const std::filesystem::path& workingFolder = {});

} // namespace vexar::testsupport
