/*
 * Turns system error numbers and codes into the French reasons an operator reads. Known errno
 * values and, on Windows, known system codes have fixed texts; anything else falls back to the
 * system's own message with its number. folderReason and removalReason first pick out the cases
 * their callers single out, then defer to systemReason.
 */
#include "text/SystemReason.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vexar::text {
namespace {

const char* frenchReason(int errorNumber)
{
    // The guarded cases (EDQUOT, ETXTBSY, ELOOP) are compiled only where the platform defines
    // them.
    switch (errorNumber) {
    case ENOSPC:
        return "plus de place sur le disque";
#ifdef EDQUOT
    case EDQUOT:
        return "quota de disque dépassé";
#endif
    case EACCES:
    case EPERM:
        return "accès refusé";
    case EROFS:
        return "le disque est en lecture seule";
    case ENOENT:
        return "fichier ou dossier introuvable";
    case ENOTDIR:
        return "une partie du chemin n'est pas un dossier";
    case EISDIR:
        return "c'est un dossier, pas un fichier";
    case ENAMETOOLONG:
        return "nom trop long";
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return "fichier en cours d'utilisation";
    case EEXIST:
        return "le fichier existe déjà";
    case EIO:
        return "erreur de lecture ou d'écriture sur le disque";
    case EFBIG:
        return "fichier trop gros";
    case EMFILE:
    case ENFILE:
        return "trop de fichiers ouverts";
    case ENOMEM:
        return "mémoire insuffisante";
    case EINVAL:
        return "nom de fichier ou argument invalide";
#ifdef ELOOP
    case ELOOP:
        return "trop de liens symboliques";
#endif
    case EXDEV:
        return "le fichier est sur un autre disque";
    // With no French text, the caller falls back to the system's message.
    default:
        return nullptr;
    }
}

std::string withNumber(const std::string& systemMessage, int number)
{
    // Number 5 with message "m" gives "erreur système 5 (m)".
    return "erreur système " + std::to_string(number) + " (" + systemMessage + ")";
}

#ifdef _WIN32
// Handles Windows system codes, reusing frenchReason's wording where the kind of failure is the
// same.
const char* frenchWindowsReason(DWORD code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return "fichier ou dossier introuvable";
    case ERROR_INVALID_DRIVE:
        return "lecteur introuvable";
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NETNAME_DELETED:
        return "chemin réseau introuvable";
    case ERROR_ACCESS_DENIED:
        return "accès refusé";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return "fichier en cours d'utilisation";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "plus de place sur le disque";
    case ERROR_WRITE_PROTECT:
        return "le disque est en lecture seule";
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return "nom trop long";
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return "nom de fichier ou argument invalide";
    case ERROR_DIRECTORY:
        return "une partie du chemin n'est pas un dossier";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return "le fichier existe déjà";
    case ERROR_NOT_READY:
        return "le disque n'est pas prêt";
    case ERROR_NOT_SAME_DEVICE:
        return "le fichier est sur un autre disque";
    default:
        return nullptr;
    }
}
#endif

// The failures that mean "no such folder" when a folder was asked for.
bool isMissingFolder(const std::error_code& error)
{
    // The comparison goes through error-condition equivalence, so a code from any category that
    // maps to ENOENT matches.
    if (error == std::errc::no_such_file_or_directory)
        return true;
#ifdef _WIN32
    // Invalid names and a directory error are also taken as a missing folder here.
    if (error.category() == std::system_category()) {
        switch (static_cast<DWORD>(error.value())) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_DIRECTORY:
            return true;
        default:
            break;
        }
    }
#endif
    return false;
}

bool isNotAFolder(const std::error_code& error)
{
    return error == std::errc::not_a_directory;
}

bool isRefused(const std::error_code& error)
{
    // EACCES and EPERM both count as refused.
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return true;
#ifdef _WIN32
    return error.category() == std::system_category()
        && static_cast<DWORD>(error.value()) == ERROR_ACCESS_DENIED;
#else
    return false;
#endif
}

} // namespace

std::string systemReason(int errorNumber)
{
    if (const char* reason = frenchReason(errorNumber))
        return reason;
    // The message comes from the generic category, which reads the number as an errno value.
    return withNumber(std::generic_category().message(errorNumber), errorNumber);
}

std::string systemReason(const std::error_code& error)
{
    // Generic codes hold errno values and go through the errno table.
    if (error.category() == std::generic_category())
        return systemReason(error.value());
#ifdef _WIN32
    // A Windows code without French text falls through to the condition mapping below.
    if (error.category() == std::system_category()) {
        if (const char* reason = frenchWindowsReason(static_cast<DWORD>(error.value())))
            return reason;
    }
#else
    // On POSIX systems the system category also holds errno values.
    if (error.category() == std::system_category())
        return systemReason(error.value());
#endif
    // Other categories reach a French text when their code maps to a generic condition.
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category()) {
        if (const char* reason = frenchReason(condition.value()))
            return reason;
    }
    // As a last resort, the code's own message and value are given.
    return withNumber(error.message(), error.value());
}

std::string folderReason(const std::error_code& error)
{
    // The missing-folder test runs first, so a vanished path reads as "dossier introuvable" rather
    // than as a refusal.
    if (isMissingFolder(error))
        return "dossier introuvable";
    if (isNotAFolder(error))
        return "ce n'est pas un dossier";
    if (isRefused(error))
        return "lecture du dossier refusée";
    return systemReason(error);
}

std::string removalReason(const std::error_code& error)
{
    if (isRefused(error))
        return "suppression refusée";
    return systemReason(error);
}

} // namespace vexar::text
