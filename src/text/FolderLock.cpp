/*
 * Gives one writer at a time a hold on a folder: take opens or creates the lock file kFileName in
 * it, then tries a non-blocking exclusive lock every kRetry until patience runs out. On success
 * the open handle moves into the object, kept as an integer (a Windows HANDLE or a POSIX
 * descriptor), and the destructor lets the lock go. On failure the file is closed again and error
 * gets a French reason.
 */
#include "text/FolderLock.h"

#include "text/SystemReason.h"

#include <cerrno>
#include <cstdint>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace vexar::text {
namespace {

// Short enough that a writer waiting behind another barely notices; the hold itself lasts one
// write of the return files.
constexpr auto kRetry = std::chrono::milliseconds(10);

std::string busyReason(std::chrono::milliseconds patience)
{
    // Seconds are rounded up so the message never understates the wait: a patience of 1500 ms
    // reads "plus de 2 s".
    return "un autre programme écrit dans ce dossier depuis plus de "
        + std::to_string((patience.count() + 999) / 1000) + " s (fichier "
        + std::string(FolderLock::kFileName) + ")";
}

} // namespace

#ifdef _WIN32

std::unique_ptr<FolderLock> FolderLock::take(
    const std::filesystem::path& folder, std::chrono::milliseconds patience, std::string& error)
{
    const std::filesystem::path path = folder
        / std::filesystem::path(
            std::u8string(reinterpret_cast<const char8_t*>(kFileName.data()), kFileName.size()));
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
        nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = systemReason(std::error_code(static_cast<int>(GetLastError()), std::system_category()));
        return nullptr;
    }
    // The deadline is on the steady clock, so a change of the wall clock cannot shorten or stretch
    // the wait.
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        OVERLAPPED where {};
        // One byte at offset zero is locked, and the call fails at once when that byte is held, so
        // the loop alone decides how long to wait.
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where))
            return std::unique_ptr<FolderLock>(new FolderLock(reinterpret_cast<std::intptr_t>(handle)));
        const DWORD code = GetLastError();
        // Any other error is not another writer's hold, so waiting would not help.
        if (code != ERROR_LOCK_VIOLATION && code != ERROR_IO_PENDING) {
            error = systemReason(std::error_code(static_cast<int>(code), std::system_category()));
            break;
        }
        // This is checked after an attempt, so even a zero patience gets one try.
        if (std::chrono::steady_clock::now() >= until) {
            error = busyReason(patience);
            break;
        }
        std::this_thread::sleep_for(kRetry);
    }
    CloseHandle(handle);
    return nullptr;
}

FolderLock::~FolderLock()
{
    const HANDLE handle = reinterpret_cast<HANDLE>(m_handle);
    OVERLAPPED where {};
    UnlockFileEx(handle, 0, 1, 0, &where);
    CloseHandle(handle);
}

#else

std::unique_ptr<FolderLock> FolderLock::take(
    const std::filesystem::path& folder, std::chrono::milliseconds patience, std::string& error)
{
    const std::filesystem::path path = folder / std::string(kFileName);
    // O_NOFOLLOW makes the open fail where a symbolic link stands at the lock file's name.
    // O_CLOEXEC keeps child processes from inheriting the descriptor and with it the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        error = systemReason(errno);
        return nullptr;
    }
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return std::unique_ptr<FolderLock>(new FolderLock(fd));
        const int code = errno;
        // EINTR is retried like a held lock.
        if (code != EWOULDBLOCK && code != EINTR) {
            error = systemReason(code);
            break;
        }
        if (std::chrono::steady_clock::now() >= until) {
            error = busyReason(patience);
            break;
        }
        std::this_thread::sleep_for(kRetry);
    }
    ::close(fd);
    return nullptr;
}

FolderLock::~FolderLock()
{
    // closing the file lets the lock go
    ::close(static_cast<int>(m_handle));
}

#endif

} // namespace vexar::text
