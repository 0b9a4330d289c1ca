#include "app/convert/WatchPlatform.h"

#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <pthread.h>
#include <signal.h>

namespace vexar::app {

std::unique_ptr<desk::DeskFileSystem> systemFileSystem()
{
    return std::make_unique<posix::PosixFileSystem>(settings::SettingsPlaces {});
}

namespace {

sigset_t stopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    return signals;
}

} // namespace

StopRequests::StopRequests()
{
    // Blocked, the signals wait as pending until waitUntil takes them. They stay blocked to the
    // end: a second request while the program ends would otherwise kill it with another status.
    const sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

bool StopRequests::waitUntil(std::chrono::steady_clock::time_point moment)
{
    using namespace std::chrono;
    const sigset_t signals = stopSignals();
    for (;;) {
        const nanoseconds left = std::max(nanoseconds::zero(), moment - steady_clock::now());
        const seconds whole = duration_cast<seconds>(left);
        timespec timeout {};
        timeout.tv_sec = static_cast<std::time_t>(whole.count());
        timeout.tv_nsec = static_cast<long>((left - whole).count());
        if (sigtimedwait(&signals, nullptr, &timeout) > 0)
            return true;
        // EINTR: another signal, handled elsewhere, broke the wait.
        if (errno != EINTR)
            return false;
    }
}

} // namespace vexar::app
