#include "text/TextFile.h"

#include "text/SystemReason.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vexar::text {
namespace fs = std::filesystem;

std::vector<std::string> splitLines(std::string_view contents, LineBreaks breaks)
{
    std::vector<std::string> lines;
    const bool loneLfEnds = breaks == LineBreaks::CrLfCrOrLf;
    std::size_t start = 0;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const char c = contents[i];
        if (c == '\r') {
            lines.emplace_back(contents.substr(start, i - start));
            if (i + 1 < contents.size() && contents[i + 1] == '\n')
                ++i;
            start = i + 1;
        } else if (c == '\n' && loneLfEnds) {
            lines.emplace_back(contents.substr(start, i - start));
            start = i + 1;
        }
    }
    if (start < contents.size())
        lines.emplace_back(contents.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

namespace {

constexpr const char* kFolderNotFile = "c'est un dossier, pas un fichier";
constexpr const char* kNotRegular = "ce n'est pas un fichier ordinaire (périphérique, tube ou socket)";

// Temporary files of a killed run are removed once they are this old: a write in progress
// touches its file far more often, so another run's file being written is never taken.
constexpr auto kStrayAge = std::chrono::minutes(10);
// A folder is looked through at most this often, so that a run writing many files into one
// folder lists it once.
constexpr auto kSweepInterval = std::chrono::minutes(1);

std::atomic<bool> g_flushToDisk { true };

std::string tooLarge(std::size_t limit)
{
    if (limit % (std::size_t(1) << 20) == 0)
        return "le fichier dépasse la taille permise de " + std::to_string(limit >> 20) + " Mio";
    return "le fichier dépasse la taille permise de " + std::to_string(limit) + " octets";
}

// ---- low-level files, one set per system

#ifdef _WIN32
using NativeSize = unsigned int;

void clearLastError()
{
    errno = 0;
    _doserrno = 0;
}

// The C runtime folds many system codes into one errno value; the system's own code says more.
std::string lastErrorReason()
{
    if (_doserrno != 0)
        return systemReason(std::error_code(static_cast<int>(_doserrno), std::system_category()));
    return systemReason(errno ? errno : EIO);
}
constexpr NativeSize kMaxChunk = 1u << 30;

int openForReading(const fs::path& path)
{
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

// Only files on a disk: a console, a printer port or a pipe is not read.
bool isRegularOpenFile(int fd, std::uint64_t& size, bool& folder)
{
    struct _stat64 st;
    if (_fstat64(fd, &st) != 0)
        return false;
    folder = (st.st_mode & _S_IFMT) == _S_IFDIR;
    size = static_cast<std::uint64_t>(st.st_size);
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    return (st.st_mode & _S_IFMT) == _S_IFREG && GetFileType(handle) == FILE_TYPE_DISK;
}

long readSome(int fd, char* buffer, std::size_t size)
{
    return _read(fd, buffer, static_cast<NativeSize>(std::min<std::size_t>(size, kMaxChunk)));
}

int createNew(const fs::path& path)
{
    return _wopen(
        path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

long writeSome(int fd, const char* data, std::size_t size)
{
    return _write(fd, data, static_cast<NativeSize>(std::min<std::size_t>(size, kMaxChunk)));
}

// _commit is FlushFileBuffers on the file's handle.
int pushToDisk(int fd)
{
    return _commit(fd);
}

int closeFile(int fd)
{
    return _close(fd);
}

unsigned long processId()
{
    return static_cast<unsigned long>(_getpid());
}

std::string renameOver(const fs::path& from, const fs::path& to)
{
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return systemReason(std::error_code(static_cast<int>(GetLastError()), std::system_category()));
}

// A file another program holds open without sharing its deletion cannot be replaced. Asking
// before any file of a group is renamed keeps the group together.
std::string replaceableNow(const fs::path& target)
{
    const HANDLE handle
        = CreateFileW(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return {};
        return systemReason(std::error_code(static_cast<int>(error), std::system_category()));
    }
    CloseHandle(handle);
    return {};
}

void pushFolderToDisk(const fs::path&)
{
    // NTFS journals the rename itself; a folder cannot be flushed through the C runtime.
}

// Windows pushes a file system at once only for an administrator: each file goes on its own.
bool canPushTogether()
{
    return false;
}

bool pushTogether(const std::vector<fs::path>&)
{
    return false;
}

std::string pushFileToDisk(const fs::path&)
{
    return {};
}

// The owner and permissions of a Windows file come from its folder; what it carries of its
// own are its attributes.
void takeOwnerAndMode(int, const fs::path&) { }

// A hidden or system file stays so once replaced. Read-only is not among them: such a file
// is never replaced.
void takeAttributes(const fs::path& target, const fs::path& temporary)
{
    const DWORD old = GetFileAttributesW(target.c_str());
    if (old == INVALID_FILE_ATTRIBUTES)
        return;
    const DWORD kept = old
        & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
            | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    if (kept != 0)
        SetFileAttributesW(temporary.c_str(), kept);
}
#else
void clearLastError()
{
    errno = 0;
}

std::string lastErrorReason()
{
    return systemReason(errno ? errno : EIO);
}

int openForReading(const fs::path& path)
{
    // O_NONBLOCK: opening a pipe must not wait for a writer; the file's kind is checked next.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool isRegularOpenFile(int fd, std::uint64_t& size, bool& folder)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    folder = S_ISDIR(st.st_mode);
    size = static_cast<std::uint64_t>(st.st_size);
    if (!S_ISREG(st.st_mode))
        return false;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

long readSome(int fd, char* buffer, std::size_t size)
{
    return static_cast<long>(::read(fd, buffer, size));
}

int createNew(const fs::path& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

long writeSome(int fd, const char* data, std::size_t size)
{
    return static_cast<long>(::write(fd, data, size));
}

int pushToDisk(int fd)
{
    return ::fsync(fd);
}

int closeFile(int fd)
{
    return ::close(fd);
}

unsigned long processId()
{
    return static_cast<unsigned long>(::getpid());
}

std::string renameOver(const fs::path& from, const fs::path& to)
{
    if (::rename(from.c_str(), to.c_str()) == 0)
        return {};
    return systemReason(errno);
}

std::string replaceableNow(const fs::path&)
{
    return {};
}

// Makes the renames themselves survive a power cut. Best effort: some file systems cannot
// flush a folder, and the files are already in place.
void pushFolderToDisk(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool canPushTogether()
{
#ifdef __linux__
    return true;
#else
    return false;
#endif
}

// Pushes the file systems holding the folders to the disk, each in one call; false when a
// file system cannot, and each file must go on its own.
bool pushTogether(const std::vector<fs::path>& folders)
{
#ifdef __linux__
    for (const fs::path& folder : folders) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const int pushed = ::syncfs(fd);
        ::close(fd);
        if (pushed != 0)
            return false;
    }
    return true;
#else
    (void)folders;
    return false;
#endif
}

std::string pushFileToDisk(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error == 0 ? std::string() : systemReason(error);
}

// A replaced file keeps its owner, group and permission bits: a return file readable by its
// owner alone must not become readable by everyone. The owner can be given only by the
// superuser; a member of the old file's group can still give the group. Best effort: where
// the process may not, the new file stays its own, as any file it creates.
void takeOwnerAndMode(int fd, const fs::path& target)
{
    struct stat old;
    if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
        return;
    struct stat made;
    if (::fstat(fd, &made) != 0)
        return;
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && made.st_gid != old.st_gid) {
            if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
                // the new file keeps the process's group
            }
        }
    }
    // After the owner: changing it clears the set-user and set-group bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        // the new file keeps the permissions it was made with
    }
}

void takeAttributes(const fs::path&, const fs::path&) { }
#endif

// ---- temporary files

fs::path folderOf(const fs::path& path)
{
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

bool isLowerAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

bool isDigits(std::string_view text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::uint64_t mixed(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr char kNameDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

int nameDigitValue(char c)
{
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

// The two characters that close a temporary name, from its four drawn ones: another
// program's "~vx" + six characters + ".tmp" file ("~vxbackup.tmp") matches them only by a
// 1-in-1296 chance, so only names this program can have made are ever removed.
std::string checkCharacters(std::string_view drawn)
{
    std::uint32_t sum = 7;
    for (const char c : drawn)
        sum = (sum * 37 + std::uint32_t(nameDigitValue(c))) % 1296;
    return { kNameDigits[sum / 36], kNameDigits[sum % 36] };
}

// "~vx", four drawn letters or digits, their two check characters, ".tmp": never longer than
// thirteen characters, so that every name the folder accepts for the final file leaves room
// for its temporary file.
fs::path temporaryNameIn(const fs::path& folder)
{
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (std::uint64_t(device()) << 32) ^ device() ^ (std::uint64_t(processId()) << 16)
            ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }();
    static std::atomic<std::uint64_t> counter { 0 };
    std::uint64_t value = mixed(seed + counter++);
    std::string drawn;
    for (int i = 0; i < 4; ++i) {
        drawn += kNameDigits[value % 36];
        value /= 36;
    }
    return folder / ("~vx" + drawn + checkCharacters(drawn) + ".tmp");
}

// The files earlier versions wrote through "~" + name + ".tmpN-N": the return files, the
// camera list, the settings, and the temporary start lists ("Temp" + a race key, which
// begins with its event number).
bool isOwnOutputFileName(std::string_view name)
{
    for (const std::string_view own : { "LSTRRSLT.txt", "LSTRslt.txt", "Startlist.csv", "TempDir.ini" }) {
        if (name == own)
            return true;
    }
    if (!name.starts_with("Temp") || name.size() < 5 || name[4] < '0' || name[4] > '9')
        return false;
    return std::all_of(name.begin() + 4, name.end(),
        [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

std::vector<fs::path> foldersOf(const std::vector<FileReplacement>& files)
{
    std::vector<fs::path> folders;
    for (const FileReplacement& file : files) {
        fs::path folder = folderOf(file.path);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    return folders;
}

// Removes the temporary files a killed run left in the folder; a folder is looked through
// at most once a minute by one process.
void removeStrayTemporaryFiles(const fs::path& folder)
{
    static std::mutex mutex;
    static std::map<fs::path::string_type, std::chrono::steady_clock::time_point> lastSweeps;
    const auto now = std::chrono::steady_clock::now();
    {
        const std::lock_guard lock(mutex);
        std::error_code ec;
        fs::path key = fs::absolute(folder, ec);
        auto [it, added] = lastSweeps.try_emplace((ec ? folder : key).native(), now);
        if (!added) {
            if (now - it->second < kSweepInterval)
                return;
            it->second = now;
        }
    }

    std::error_code ec;
    const auto fileNow = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        const std::u8string name = entry.path().filename().u8string();
        if (!isOwnTemporaryFileName(
                std::string_view(reinterpret_cast<const char*>(name.data()), name.size())))
            continue;
        std::error_code entryError;
        if (!fs::is_regular_file(entry.symlink_status(entryError)) || entryError)
            continue;
        const auto written = fs::last_write_time(entry.path(), entryError);
        if (entryError || fileNow - written < kStrayAge)
            continue;
        fs::remove(entry.path(), entryError);
    }
}

// Gives the file's present contents a second name in its folder (a hard link, or a copy where
// the file system has none), so that they can be put back; nothing to keep when there is no
// file yet.
std::string keepOldContents(const fs::path& target, fs::path& kept, bool& existed)
{
    std::error_code ec;
    existed = fs::exists(fs::symlink_status(target, ec));
    if (!existed)
        return {};
    for (int attempt = 0; attempt < 16; ++attempt) {
        kept = temporaryNameIn(folderOf(target));
        fs::create_hard_link(target, kept, ec);
        if (!ec)
            return {};
        if (ec == std::errc::file_exists)
            continue;
        ec.clear();
        if (fs::copy_file(target, kept, fs::copy_options::none, ec))
            return {};
        if (ec != std::errc::file_exists)
            break;
    }
    kept.clear();
    return "son contenu actuel ne peut pas être gardé le temps du remplacement : " + systemReason(ec);
}

// Writes contents to a new temporary file beside target and pushes it to the disk; gives
// the reason of a failure, with nothing left behind.
std::string writeTemporaryFile(
    const fs::path& target, std::string_view contents, fs::path& temporary, bool flushNow)
{
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (fs::is_directory(status))
        return kFolderNotFile;
    if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return "le fichier est en lecture seule";

    const fs::path folder = folderOf(target);
    removeStrayTemporaryFiles(folder);

    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = temporaryNameIn(folder);
        clearLastError();
        fd = createNew(temporary);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        temporary.clear();
        return lastErrorReason();
    }
    if (fs::exists(status))
        takeOwnerAndMode(fd, target);

    int error = 0;
    std::size_t done = 0;
    while (done < contents.size()) {
        const long count = writeSome(fd, contents.data() + done, contents.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            error = count < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    if (error == 0 && flushNow && pushToDisk(fd) != 0)
        error = errno;
    if (closeFile(fd) != 0 && error == 0)
        error = errno;
    if (error == 0) {
        if (fs::exists(status))
            takeAttributes(target, temporary);
        return {};
    }
    fs::remove(temporary, ec);
    temporary.clear();
    return systemReason(error ? error : EIO);
}

} // namespace

FileRead readFile(const fs::path& path)
{
    return readFile(path, kReadSizeLimit);
}

FileRead readFile(const fs::path& path, std::size_t sizeLimit)
{
    FileRead result;
    // Looked at before opening, so that a pipe or a device is never opened at all; looked at
    // again once open, in case the file was swapped in between.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!ec && fs::is_directory(status)) {
        result.error = kFolderNotFile;
        return result;
    }
    if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
        result.error = kNotRegular;
        return result;
    }

    clearLastError();
    const int fd = openForReading(path);
    if (fd < 0) {
        result.error = lastErrorReason();
        return result;
    }
    std::uint64_t size = 0;
    bool folder = false;
    if (!isRegularOpenFile(fd, size, folder)) {
        result.error = folder ? kFolderNotFile : kNotRegular;
    } else if (size > sizeLimit) {
        result.error = tooLarge(sizeLimit);
    } else {
        result.bytes.reserve(static_cast<std::size_t>(size));
        char buffer[1 << 16];
        for (;;) {
            const long count = readSome(fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                result.error = systemReason(errno);
                break;
            }
            if (count == 0)
                break;
            // a file that grows while it is read is held to the same limit
            if (result.bytes.size() + static_cast<std::size_t>(count) > sizeLimit) {
                result.error = tooLarge(sizeLimit);
                break;
            }
            result.bytes.append(buffer, static_cast<std::size_t>(count));
        }
    }
    closeFile(fd);
    if (!result.ok())
        std::string().swap(result.bytes);
    return result;
}

ReplacementOutcome replaceFilesTogether(const std::vector<FileReplacement>& files)
{
    ReplacementOutcome outcome;
    outcome.reasons.resize(files.size());
    std::vector<fs::path> temporaries(files.size());
    bool allWritten = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        outcome.reasons[i] = writeTemporaryFile(
            files[i].path, files[i].contents, temporaries[i], g_flushToDisk.load(std::memory_order_relaxed));
        allWritten = allWritten && outcome.reasons[i].empty();
    }
    if (allWritten && files.size() > 1) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            outcome.reasons[i] = replaceableNow(files[i].path);
            allWritten = allWritten && outcome.reasons[i].empty();
        }
    }

    // Each file but the last keeps its old contents under a second name until the whole
    // group is in place: a later file that cannot be renamed puts the earlier ones back, so
    // the group never ends half new.
    std::error_code ec;
    std::vector<fs::path> keptOld(files.size());
    std::vector<char> existed(files.size(), 0);
    std::size_t renamed = 0;
    if (allWritten) {
        for (; renamed < files.size(); ++renamed) {
            if (renamed + 1 < files.size()) {
                bool was = false;
                outcome.reasons[renamed] = keepOldContents(files[renamed].path, keptOld[renamed], was);
                existed[renamed] = was;
                if (!outcome.reasons[renamed].empty())
                    break;
            }
            outcome.reasons[renamed] = renameOver(temporaries[renamed], files[renamed].path);
            if (!outcome.reasons[renamed].empty())
                break;
        }
    }
    for (std::size_t i = renamed; i < files.size(); ++i) {
        if (!temporaries[i].empty())
            fs::remove(temporaries[i], ec);
    }
    if (renamed < files.size()) {
        for (std::size_t i = 0; i < renamed; ++i) {
            const std::string undone = existed[i]
                ? renameOver(keptOld[i], files[i].path)
                : (fs::remove(files[i].path, ec), ec ? systemReason(ec) : std::string());
            if (!undone.empty())
                outcome.reasons[i] = "remplacé seul, l'ancien contenu n'a pas pu être remis : " + undone;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!keptOld[i].empty())
            fs::remove(keptOld[i], ec);
    }
    outcome.replaced = renamed == files.size();

    if (renamed > 0 && g_flushToDisk.load(std::memory_order_relaxed)) {
        for (const fs::path& folder : foldersOf(files))
            pushFolderToDisk(folder);
    }
    return outcome;
}

std::vector<std::string> replaceEachFile(const std::vector<FileReplacement>& files)
{
    std::vector<std::string> reasons(files.size());
    std::vector<fs::path> temporaries(files.size());
    const bool flush = g_flushToDisk.load(std::memory_order_relaxed);
    // Pushing every file to the disk on its own costs a disk round trip each; where the
    // system can push a whole file system at once, that is done once for all of them.
    bool pushedTogether = false;
    for (std::size_t i = 0; i < files.size(); ++i)
        reasons[i] = writeTemporaryFile(
            files[i].path, files[i].contents, temporaries[i], flush && !canPushTogether());
    if (flush && canPushTogether())
        pushedTogether = pushTogether(foldersOf(files));
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!reasons[i].empty())
            continue;
        if (flush && canPushTogether() && !pushedTogether)
            reasons[i] = pushFileToDisk(temporaries[i]);
        if (reasons[i].empty())
            reasons[i] = renameOver(temporaries[i], files[i].path);
        if (!reasons[i].empty()) {
            std::error_code ec;
            fs::remove(temporaries[i], ec);
        }
    }
    if (flush) {
        for (const fs::path& folder : foldersOf(files))
            pushFolderToDisk(folder);
    }
    return reasons;
}

std::string replaceFile(const fs::path& path, std::string_view contents)
{
    ReplacementOutcome outcome = replaceFilesTogether({ FileReplacement { path, contents } });
    return std::move(outcome.reasons.front());
}

bool isOwnTemporaryFileName(std::string_view name)
{
    // this version's names: "~vx" + four letters or digits + their two check characters + ".tmp"
    if (name.size() == 13 && name.starts_with("~vx") && name.ends_with(".tmp"))
        return std::all_of(name.begin() + 3, name.begin() + 9, isLowerAlnum)
            && checkCharacters(name.substr(3, 4)) == name.substr(7, 2);
    // earlier versions': "~" + one of the program's files + ".tmp" + digits + "-" + digits
    if (!name.starts_with('~'))
        return false;
    const std::size_t dash = name.rfind('-');
    const std::size_t tmp = name.rfind(".tmp");
    if (dash == std::string_view::npos || tmp == std::string_view::npos || tmp < 2 || tmp > dash)
        return false;
    return isOwnOutputFileName(name.substr(1, tmp - 1)) && isDigits(name.substr(tmp + 4, dash - tmp - 4))
        && isDigits(name.substr(dash + 1));
}

std::optional<FileStamp> fileStamp(const fs::path& path)
{
#ifdef _WIN32
    const HANDLE handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
        nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    FileStamp stamp;
    stamp.size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // 100 ns ticks since 1601
    const std::uint64_t ticks
        = (std::uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    stamp.modified = std::int64_t(ticks / 10000) - 11644473600000LL;
    stamp.identity = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return stamp;
#else
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    FileStamp stamp;
    stamp.size = std::uint64_t(info.st_size);
    stamp.modified = std::int64_t(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    stamp.identity = std::uint64_t(info.st_ino);
    return stamp;
#endif
}

std::string copyFile(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::create_directories(folderOf(to), ec);
    if (ec)
        return systemReason(ec);
    const FileRead read = readFile(from);
    if (!read.ok())
        return read.error;
    // written as every output file is, so that a copy is never half there
    if (fs::exists(fs::symlink_status(to, ec)))
        return systemReason(std::make_error_code(std::errc::file_exists));
    return replaceFile(to, read.bytes);
}

void setFlushToDiskForMeasurement(bool flush)
{
    g_flushToDisk.store(flush, std::memory_order_relaxed);
}

} // namespace vexar::text
