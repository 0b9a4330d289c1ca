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

/// The same for a folder that was to be opened or listed: "dossier introuvable" where the
/// folder or a part of its path is missing, "ce n'est pas un dossier", "lecture du dossier
/// refusée"; any other failure as systemReason says it. The caller names the folder.
std::string folderReason(const std::error_code& error);

/// The same for a file that was to be deleted: "suppression refusée" where the system refuses
/// it; any other failure as systemReason says it.
std::string removalReason(const std::error_code& error);

/// A Windows system error code (GetLastError) as an error code; a number elsewhere.
inline std::error_code windowsError(unsigned long code)
{
    return { static_cast<int>(code), std::system_category() };
}

} // namespace vexar::text
