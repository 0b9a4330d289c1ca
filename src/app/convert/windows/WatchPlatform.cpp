#include "app/convert/WatchPlatform.h"

#include "platform/windows/WindowsFileSystem.h"

#include <windows.h>

namespace vexar::app {

std::unique_ptr<desk::DeskFileSystem> systemFileSystem()
{
    return std::make_unique<win32::WindowsFileSystem>(settings::SettingsPlaces {});
}

namespace {

// Set by the console's handler, on a thread of the system's; manual reset, so that a request
// stays seen.
HANDLE stopEvent()
{
    static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    return event;
}

BOOL WINAPI consoleRequest(DWORD kind)
{
    SetEvent(stopEvent());
    // Windows ends the process as soon as the handler of a closing console, a logoff or a
    // shutdown returns: it waits here instead, and the main thread's exit ends it, after the
    // conversion in progress, within the few seconds the system grants.
    if (kind == CTRL_CLOSE_EVENT || kind == CTRL_LOGOFF_EVENT || kind == CTRL_SHUTDOWN_EVENT)
        Sleep(INFINITE);
    return TRUE;
}

} // namespace

StopRequests::StopRequests()
{
    stopEvent();
    SetConsoleCtrlHandler(consoleRequest, TRUE);
}

bool StopRequests::waitUntil(std::chrono::steady_clock::time_point moment)
{
    using namespace std::chrono;
    const auto left = duration_cast<milliseconds>(moment - steady_clock::now());
    const DWORD wait = left.count() > 0 ? DWORD(left.count()) : 0;
    return WaitForSingleObject(stopEvent(), wait) == WAIT_OBJECT_0;
}

} // namespace vexar::app
