#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vexar::startlist {

/// What one start-list conversion reads. Paths and folders are UTF-8 text, as the window's
/// labels and the command line give them.
struct StartListInput {
    std::string startListFile; ///< full path of the start-list file
    bool starFormat = false; ///< STAR camera layout, otherwise Lumiscope
    std::string tempFolder; ///< where the temporary start-list files go
    std::string cameraFolder; ///< where Startlist.csv goes
};

/// What one run leaves for the window to show. The three lists and the skipped race keys
/// hold the file's Windows-1252 bytes, unchanged; the failure texts are UTF-8, in French.
struct StartListOutcome {
    std::vector<std::string> linesRead; ///< every line of the start list, in file order
    std::vector<std::string> cameraRecords; ///< the records of Startlist.csv, in file order
    std::vector<std::string> temporaryLines; ///< the lines of the temporary start-list files
    std::vector<std::string> skippedRaceKeys; ///< race keys that cannot name a file: no temporary file
    std::vector<std::string> writeFailures; ///< files that could not be written: path and reason, in French
    std::vector<std::string> filesWritten; ///< UTF-8 paths of the files written, Startlist.csv last
    /// What the reading had to change without stopping (a start list in UTF-8 whose
    /// characters Windows-1252 cannot hold): the file and the change, in French, once each.
    std::vector<std::string> warnings;
    std::string
        failure; ///< why the run stopped: the file, the line and the reason; empty when it ran to its end
    std::size_t failureLine = 0; ///< 1-based line of the start list that stopped the run; 0 if none did

    /// The start list was read to its end. Files that could not be written are listed in
    /// writeFailures all the same; the run goes on past them.
    bool ok() const { return failure.empty(); }
};

/// Converts one start-list file into Startlist.csv and the temporary start-list files.
///
/// Every temporary file is written once, with what it holds at the end of the run. A run
/// that stops at a line (a file that cannot be read, an incomplete event or competitor line)
/// still writes the temporary files of the races read before that line, and leaves
/// Startlist.csv as it was. A race key that cannot name a file gets none and is reported. A
/// race whose temporary file would be the program's settings file, or the file of an earlier
/// race of the run for Windows (names equal once trailing spaces and dots are dropped and
/// case is folded), gets none either, with a warning naming both keys.
/// A file that is not text (NUL bytes, UTF-16) writes nothing; one in UTF-8 with its
/// byte-order mark is read as Windows-1252 text (see text::windows1252Text()).
StartListOutcome convertStartList(const StartListInput& input);

} // namespace vexar::startlist
