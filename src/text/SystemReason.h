#pragma once

#include <string>
#include <system_error>

namespace vexar::text {

/// The French reason an operator reads for a system error number (errno): no space left,
/// access refused, read-only disk, not found, name too long, file in use and the like. A
/// number without a French text gives the system's own message with its number.
std::string systemReason(int errorNumber);

/// The same for an error code, whether it holds an errno value or, on Windows, a system
/// error code (GetLastError).
std::string systemReason(const std::error_code& error);

} // namespace vexar::text
