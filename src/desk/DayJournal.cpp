#include "desk/DayJournal.h"

#include "desk/LocalTime.h"
#include "text/Encoding.h"
#include "text/SystemReason.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string_view>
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

namespace vexar::desk {
namespace fs = std::filesystem;

namespace {

// Editors that guess a file's code page read UTF-8 as such only behind its mark.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

constexpr const char* kNotRegular = "ce n'est pas un fichier ordinaire (périphérique, tube ou socket)";

// How one attempt at a place ended: written, refused by the place itself (the next place may
// take the journal), or failed in a way that moving elsewhere would only hide.
struct Append {
    enum class Outcome { Written, PlaceRefused, Failed } outcome = Outcome::Written;
    std::string reason;
};

// The place cannot take files at all: a system-wide install, a read-only medium.
bool refusesThePlace(int error)
{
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

// Adds the line, whole or not at all: half a line would run into the next one once the disk
// has room again. A file that starts empty begins with the UTF-8 mark, when asked for, in the
// same write as its first line.
Append appendWhole(const fs::path& path, const std::string& line, bool markNewFile = false)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status))
        return { Append::Outcome::Failed, kNotRegular };

    errno = 0;
    const int fd = openForAppending(path);
    if (fd < 0) {
        const int error = errno ? errno : EIO;
        // ENXIO: a pipe nobody reads, swapped in after the look above
        return { refusesThePlace(error) ? Append::Outcome::PlaceRefused : Append::Outcome::Failed,
            error == ENXIO ? std::string(kNotRegular) : text::systemReason(error) };
    }
    std::int64_t sizeBefore = 0;
    if (!isRegularOpenFile(fd, sizeBefore)) {
        closeFile(fd);
        return { Append::Outcome::Failed, kNotRegular };
    }
    const std::string bytes = markNewFile && sizeBefore == 0 ? std::string(kUtf8Mark) + line : line;
    errno = 0;
    const long written = writeAll(fd, bytes);
    Append result;
    if (written != static_cast<long>(bytes.size())) {
        const int error = written < 0 && errno ? errno : ENOSPC;
        if (written > 0)
            cutBackTo(fd, sizeBefore);
        result = { Append::Outcome::Failed, text::systemReason(error) };
    }
    closeFile(fd);
    return result;
}

} // namespace

std::string appendJournalLine(const fs::path& file, const std::string& line)
{
    return appendWhole(file, line + "\r\n").reason;
}

namespace {

std::string todaysName()
{
    const std::tm local = localTimeNow();
    char day[32] = {};
    std::strftime(day, sizeof day, "journal-%Y-%m-%d.txt", &local);
    return day;
}

} // namespace

std::string appendToDayJournal(const settings::SettingsPlaces& places, const std::string& line)
{
    const std::string day = todaysName();
    const std::string bytes = line + "\r\n";
    // Beside the settings: the program's folder where it can be written, else the user's. A
    // journal that cannot be written where it lives is said, never moved elsewhere unseen.
    std::string reasons;
    for (const fs::path& base : { places.programFolder, places.userFolder }) {
        if (base.empty())
            continue;
        const fs::path folder = base / "TmpVexar";
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (std::error_code isFolder; ec && !fs::is_directory(folder, isFolder)) {
            reasons = text::utf8FromPath(folder) + " : " + text::systemReason(ec);
            continue;
        }
        const Append append = appendWhole(folder / day, bytes, true);
        if (append.outcome == Append::Outcome::Written)
            return {};
        reasons = text::utf8FromPath(folder / day) + " : " + append.reason;
        if (append.outcome == Append::Outcome::Failed)
            return reasons;
    }
    return reasons.empty() ? "aucun dossier pour le journal" : reasons;
}

fs::path dayJournalFile(const settings::SettingsPlaces& places)
{
    const std::string day = todaysName();
    for (const fs::path& base : { places.programFolder, places.userFolder }) {
        std::error_code ec;
        if (!base.empty() && fs::is_regular_file(base / "TmpVexar" / day, ec))
            return base / "TmpVexar" / day;
    }
    return {};
}

} // namespace vexar::desk
