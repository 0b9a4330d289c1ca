#pragma once

#include <string>
#include <vector>

namespace vexar::startlist {

/// What one start-list conversion reads. Paths and folders are UTF-8 text, as the window's
/// labels and the command line give them.
struct StartListInput {
    std::string startListFile; ///< full path of the start-list file
    bool starFormat = false;   ///< STAR camera layout, otherwise Lumiscope
    std::string tempFolder;    ///< where the temporary start-list files go
    std::string cameraFolder;  ///< where Startlist.csv goes
};

/// What one run leaves for the window to show. The three lists hold the file's
/// Windows-1252 bytes, unchanged.
struct StartListOutcome {
    std::vector<std::string> linesRead;      ///< every line of the start list, in file order
    std::vector<std::string> cameraRecords;  ///< the records of Startlist.csv, in file order
    std::vector<std::string> temporaryLines; ///< the lines of the temporary start-list files
    std::vector<std::string> skippedRaceKeys; ///< race keys that cannot name a file: no temporary file
    std::vector<std::string> writeFailures;  ///< files that could not be written: path and reason, in French
    std::string failure; ///< why the run stopped: the file, the line and the reason; empty when it ran to its end

    bool ok() const { return failure.empty(); }
};

/// Converts one start-list file into Startlist.csv and the temporary start-list files.
StartListOutcome convertStartList(const StartListInput& input);

} // namespace vexar::startlist
