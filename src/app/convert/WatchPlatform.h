#pragma once

// What the watch command needs of the system it runs on: one source per system, in posix/
// and windows/.

#include "desk/DeskFileSystem.h"

#include <chrono>
#include <memory>

namespace vexar::app {

/// The desk's file system of this system, with no settings places: the watch keeps nothing
/// beside the program or in the user's configuration.
std::unique_ptr<desk::DeskFileSystem> systemFileSystem();

/// The requests to end the program that come from outside: Ctrl+C, SIGTERM and SIGHUP on
/// POSIX systems; Ctrl+C, Ctrl+Break, the console closing, the user logging off and the
/// system shutting down on Windows. From construction on, a request no longer ends the
/// program where it stands: it is held until the next wait, so that a conversion in progress
/// ends first, and the program then ends as it chooses.
class StopRequests {
public:
    StopRequests();
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

    /// Waits until the moment, or until a request to stop comes (at once when one came
    /// already); true when one came.
    bool waitUntil(std::chrono::steady_clock::time_point moment);
};

} // namespace vexar::app
