#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::startlist {

/// Where a temporary start-list file ends: the first lineCount temporary lines of the run,
/// as they stand after the last competitor line read under its race key.
struct TemporaryFileEnd {
    std::string raceKey;
    std::size_t lineCount = 0;
};

/// What reading a start list gives, before anything is written. Texts are Windows-1252
/// bytes, as read.
struct StartListReading {
    std::vector<std::string> lines; ///< every line read, the one that stopped the reading included
    std::vector<std::string> cameraRecords; ///< the records of Startlist.csv
    std::vector<std::string> temporaryLines; ///< the lines of the temporary files
    /// The temporary files to write, in the order of their last competitor line: written in
    /// this order, a later race wins over an earlier one whose file has the same name, as it
    /// would have had the files been rewritten after every competitor line.
    std::vector<TemporaryFileEnd> temporaryFiles;
    std::vector<std::string> skippedRaceKeys; ///< keys that cannot name a file, once each, in order
    std::size_t failureLine = 0; ///< 1-based line that stopped the reading; 0 if none
    std::string failureReason; ///< why, in French

    bool ok() const { return failureLine == 0; }
};

/// Reads the contents of a start-list file (lines end at CR LF or a lone CR). Event lines
/// open races and name them; competitor lines (a leading comma, or an empty line) fill the
/// camera list and the temporary files. Reading stops at an event line with fewer than four
/// fields or a competitor line with fewer than six; what was read before that line stays.
StartListReading readStartList(std::string_view contents, bool starFormat);

} // namespace vexar::startlist
