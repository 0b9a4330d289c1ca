#pragma once

#include <chrono>
#include <ctime>

namespace vexar::desk {

/// The local date and time now, as the C library breaks it down.
inline std::tm localTimeNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local;
}

} // namespace vexar::desk
