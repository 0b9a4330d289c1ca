/*
 * Appends a block of bytes to a file in one write, creating the file and putting a beginning text
 * first when it is empty. appendWhole checks the path, opens it, checks the open descriptor and
 * writes, cutting a short write back to the earlier size. The helpers give these steps for Windows
 * and for other systems.
 */
#include "text/AppendFile.h"

#include "text/SystemReason.h"

#include <cerrno>
#include <cstdint>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vexar::text {
namespace fs = std::filesystem;

namespace {

constexpr const char* kNotRegular = "ce n'est pas un fichier ordinaire (périphérique, tube ou socket)";

// The place cannot take files at all: a system-wide install, a read-only medium.
bool refusesThePlace(int error)
{
    // These errors give PlaceRefused rather than Failed, so the caller can tell a folder that
    // takes no files from a failed write.
    return error == EACCES || error == EPERM || error == EROFS;
}

#ifdef _WIN32
int openForAppending(const fs::path& path)
{
    return _wopen(
        path.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

bool isRegularOpenFile(int fd, std::int64_t& size)
{
    struct _stat64 st;
    if (_fstat64(fd, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG)
        return false;
    size = st.st_size;
    // Besides being a regular file, the handle must be a disk file.
    return GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) == FILE_TYPE_DISK;
}

long writeAll(int fd, const std::string& bytes)
{
    return _write(fd, bytes.data(), static_cast<unsigned int>(bytes.size()));
}

void cutBackTo(int fd, std::int64_t size)
{
    _chsize_s(fd, size);
}

void closeFile(int fd)
{
    _close(fd);
}
#else
int openForAppending(const fs::path& path)
{
    // O_NONBLOCK: a pipe put in the journal's place must never hold the window.
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
}

bool isRegularOpenFile(int fd, std::int64_t& size)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    size = static_cast<std::int64_t>(st.st_size);
    return true;
}

long writeAll(int fd, const std::string& bytes)
{
    for (;;) {
        const long written = static_cast<long>(::write(fd, bytes.data(), bytes.size()));
        // A write cut by a signal is retried; a partial count is returned as is, and appendWhole
        // counts it as a failure.
        if (written >= 0 || errno != EINTR)
            return written;
    }
}

void cutBackTo(int fd, std::int64_t size)
{
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
        // the line stays cut; nothing more can be done about it
    }
}

void closeFile(int fd)
{
    ::close(fd);
}
#endif

} // namespace

Appended appendWhole(const fs::path& path, std::string_view bytes, std::string_view beginning)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status))
        return { Appended::Outcome::Failed, kNotRegular };

    // Cleared so that a stale errno is not reported; EIO is used when open sets none.
    errno = 0;
    const int fd = openForAppending(path);
    if (fd < 0) {
        const int error = errno ? errno : EIO;
        // ENXIO: a pipe nobody reads, swapped in after the look above
        return { refusesThePlace(error) ? Appended::Outcome::PlaceRefused : Appended::Outcome::Failed,
            error == ENXIO ? std::string(kNotRegular) : systemReason(error) };
    }
    std::int64_t sizeBefore = 0;
    // Checked again on the descriptor, since the path may have been swapped after the look above.
    if (!isRegularOpenFile(fd, sizeBefore)) {
        closeFile(fd);
        return { Appended::Outcome::Failed, kNotRegular };
    }
    // The beginning goes only into an empty or new file: with sizeBefore 0 and beginning "H",
    // bytes "x" are written as "Hx".
    const std::string whole = sizeBefore == 0 ? std::string(beginning).append(bytes) : std::string(bytes);
    errno = 0;
    const long written = writeAll(fd, whole);
    Appended result;
    if (written != static_cast<long>(whole.size())) {
        // A short write with no errno is reported as ENOSPC.
        const int error = written < 0 && errno ? errno : ENOSPC;
        // Takes back the bytes that were written, so no part of the block is left.
        if (written > 0)
            cutBackTo(fd, sizeBefore);
        result = { Appended::Outcome::Failed, systemReason(error) };
    }
    closeFile(fd);
    return result;
}

} // namespace vexar::text
