/*
 * Gives the desk its view of a POSIX machine's files: folders are made absolute and normalized
 * before use, listings skip names starting with a dot, and failures come back as French reason
 * strings where an empty string means success. Volumes come from /proc/self/mountinfo unless
 * setVolumeRoots has put test roots in their place, and driveOf picks the deepest of them that
 * holds a folder. Folder news uses a single inotify handle that folderNewsHandle creates on first
 * need; watchFolder swaps the one watch, and takeFolderNews drains what has queued since.
 * Settings, the day journal and the copies folder all hang off the settings places given at
 * construction.
 */
#include "platform/posix/PosixFileSystem.h"

#include "desk/DayJournal.h"
#include "desk/LocalTime.h"
#include "desk/Pickers.h"
#include "text/Encoding.h"
#include "text/SystemReason.h"
#include "text/TextFile.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#ifdef __linux__
#include <sys/inotify.h>
#endif
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexar::posix {
namespace fs = std::filesystem;
using desk::DeskFileSystem;
using desk::FileEntry;

namespace {

// Absolute and cleaned, without a trailing separator except on a root.
fs::path normalFolder(const fs::path& folder)
{
    std::error_code ec;
    // If the current folder cannot be read, the path is kept as given (possibly relative) and only
    // cleaned lexically.
    fs::path absolute = fs::absolute(folder, ec);
    if (ec)
        absolute = folder;
    absolute = absolute.lexically_normal();
    // "/" has no relative part and stays as it is; "/home/x/" has an empty last name and becomes
    // "/home/x".
    if (absolute.has_relative_path() && !absolute.has_filename())
        absolute = absolute.parent_path(); // "a/b/" holds an empty last name
    return absolute;
}

bool hidden(const std::string& name)
{
    return !name.empty() && name.front() == '.';
}

std::string unescapeMountField(std::string_view field)
{
    // Spaces, tabs and backslashes in mount points are written as octal escapes.
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash needs three characters after it to start an escape; one nearer the end is
        // copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view digits = field.substr(i + 1, 3);
            if (digits.size() == 3
                && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                // The octal escape "\040" gives 0*64 + 4*8 + 0 = 32, a space, so "my\040disk"
                // reads "my disk".
                out += char((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool startsWithFolder(const std::string& path, std::string_view folder)
{
    // Whole folder names only: "/media" holds "/media/usb" but not "/mediax". "/" holds no path
    // but itself, because the character after it is never '/'.
    return path == folder
        || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0
            && path[folder.size()] == '/');
}

bool writableByUser(const std::string& folder)
{
    // access() tests with the real user and group, not the effective ones.
    return ::access(folder.c_str(), W_OK) == 0;
}

} // namespace

PosixFileSystem::PosixFileSystem(settings::SettingsPlaces settingsPlaces, desk::ProgramPlace place)
    : m_settingsPlaces(std::move(settingsPlaces))
    , m_place(std::move(place))
{
}

text::PathStyle PosixFileSystem::style() const
{
    return text::PathStyle::native();
}

std::string PosixFileSystem::currentFolder()
{
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    // Without a current folder, the root (the style's separator) stands in.
    return ec ? std::string(1, style().separator) : text::utf8FromPath(normalFolder(current));
}

std::string PosixFileSystem::openFolder(const std::string& folder, std::string& error)
{
    // A name with a NUL in it would be cut short at that NUL when handed to the system, so it is
    // refused outright.
    if (folder.empty() || folder.find('\0') != std::string::npos) {
        error = "aucun dossier";
        return {};
    }
    const fs::path path = normalFolder(text::pathFromUtf8(folder));
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        // A failed type check gives the system's reason. Otherwise the path exists but is no
        // folder, or it does not exist.
        error = ec ? text::folderReason(ec)
                   : (fs::exists(path, ec) ? "ce n'est pas un dossier" : "dossier introuvable");
        return {};
    }
    // A folder that cannot be listed cannot be opened either.
    fs::directory_iterator probe(path, ec);
    if (ec) {
        error = text::folderReason(ec);
        return {};
    }
    return text::utf8FromPath(path);
}

namespace {

// Calls visit with each entry of a folder whose name is not hidden; gives why the folder could
// not be listed, or "".
template <typename Visit> std::string forEachEntry(const std::string& folder, Visit visit)
{
    std::error_code ec;
    fs::directory_iterator it(text::pathFromUtf8(folder), ec);
    // Listing stops at the first error. Entries seen so far stay in the result, and the reason is
    // returned alongside them.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = text::utf8FromPath(it->path().filename());
        if (!hidden(name))
            visit(*it, std::move(name));
    }
    return ec ? text::folderReason(ec) : std::string();
}

} // namespace

DeskFileSystem::Listing PosixFileSystem::subfolders(const std::string& folder)
{
    Listing listing;
    listing.error = forEachEntry(folder, [&](const fs::directory_entry& entry, std::string name) {
        std::error_code typeError;
        // is_directory follows symbolic links, so a link to a folder is listed as a folder. An
        // entry whose type cannot be read is left out.
        if (entry.is_directory(typeError))
            listing.names.push_back(std::move(name));
    });
    return listing;
}

DeskFileSystem::FileListing PosixFileSystem::files(const std::string& folder, const std::string& pattern)
{
    FileListing listing;
    listing.error = forEachEntry(folder, [&](const fs::directory_entry& found, std::string name) {
        // The pattern is tested first so that files which cannot match are never stat()ed.
        if (!desk::matchesPattern(name, pattern))
            return;
        FileEntry entry;
        entry.name = std::move(name);
        // One look at each file gives its kind, size and time together.
        struct stat info { };
        // stat() follows links, so a link to a regular file is listed with its target's size and
        // time. Anything that is not a regular file, or cannot be looked at, is dropped.
        if (::stat(found.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            return;
        entry.size = std::uint64_t(info.st_size);
        // Milliseconds: tv_sec 12 with tv_nsec 345678901 gives 12000 + 345 = 12345.
        entry.modified = std::int64_t(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
        listing.files.push_back(std::move(entry));
    });
    return listing;
}

std::vector<std::string> volumesFromMountInfo(
    std::string_view mountInfo, bool (*canWrite)(const std::string&))
{
    static const std::string_view kPseudo[] = { "proc", "sysfs", "devtmpfs", "devpts", "tmpfs", "cgroup",
        "cgroup2", "securityfs", "debugfs", "tracefs", "mqueue", "hugetlbfs", "pstore", "bpf", "configfs",
        "fusectl", "autofs", "binfmt_misc", "efivarfs", "nsfs", "ramfs", "rpc_pipefs", "nfsd", "squashfs",
        "overlay", "fuse.portal", "fuse.gvfsd-fuse", "fuse.lxcfs", "selinuxfs", "rootfs" };
    static const std::string_view kNetwork[] = { "nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", "9p" };
    static const std::string_view kSystem[] = { "/boot", "/dev", "/proc", "/sys", "/run", "/var", "/snap",
        "/usr", "/etc", "/opt", "/srv", "/tmp", "/bin", "/sbin", "/lib", "/lib64" };

    // The root is always first, even when no other line is kept.
    std::vector<std::string> volumes { "/" };
    std::size_t start = 0;
    while (start < mountInfo.size()) {
        std::size_t end = mountInfo.find('\n', start);
        if (end == std::string_view::npos)
            end = mountInfo.size();
        const std::string_view line = mountInfo.substr(start, end - start);
        start = end + 1;

        std::vector<std::string_view> fields;
        // Fields are split on single spaces; the octal escapes keep spaces out of path fields.
        for (std::size_t at = 0; at < line.size();) {
            std::size_t next = line.find(' ', at);
            if (next == std::string_view::npos)
                next = line.size();
            fields.push_back(line.substr(at, next - at));
            at = next + 1;
        }
        const auto dash = std::find(fields.begin(), fields.end(), "-");
        // The optional fields vary in number, so the type and source are found after the "-"
        // marker, which needs two fields after it.
        if (fields.size() < 5 || dash == fields.end() || fields.end() - dash < 3)
            continue;
        // Field 3 is the folder of the mounted file system shown at the mount point; only "/"
        // means the whole volume. "/" as mount point is skipped since it is already first.
        const std::string root = unescapeMountField(fields[3]);
        const std::string mountPoint = unescapeMountField(fields[4]);
        const std::string_view type = *(dash + 1);
        const std::string_view source = *(dash + 2);
        // A bind mount shows a folder of another volume again, not a volume of its own.
        if (root != "/" || mountPoint == "/")
            continue;
        if (std::find(std::begin(kPseudo), std::end(kPseudo), type) != std::end(kPseudo))
            continue;
        // Mounts under these folders skip the system, device and write checks.
        const bool removable = startsWithFolder(mountPoint, "/media")
            || startsWithFolder(mountPoint, "/run/media") || startsWithFolder(mountPoint, "/mnt");
        if (!removable) {
            const bool system = std::any_of(std::begin(kSystem), std::end(kSystem),
                [&](std::string_view folder) { return startsWithFolder(mountPoint, folder); });
            // A source under /dev/ is a block device. A network volume has no such source and is
            // known by its type.
            const bool disk = source.rfind("/dev/", 0) == 0
                || std::find(std::begin(kNetwork), std::end(kNetwork), type) != std::end(kNetwork);
            if (system || !disk || !canWrite(mountPoint))
                continue;
        }
        // Several mounts stacked on one point are listed once.
        if (std::find(volumes.begin(), volumes.end(), mountPoint) == volumes.end())
            volumes.push_back(mountPoint);
    }
    return volumes;
}

std::string volumeAmong(const std::vector<std::string>& roots, const std::string& folder)
{
    // Starting from "/" matters because startsWithFolder never finds a folder under "/". With
    // roots {"/", "/media/usb"}, "/media/usb/a" gives "/media/usb" and "/home/a" gives "/".
    std::string best = "/";
    for (const std::string& root : roots) {
        if (root.size() > best.size() && startsWithFolder(folder, root))
            best = root;
    }
    return best;
}

std::vector<std::string> PosixFileSystem::drives()
{
    // Test roots are cleaned and deduplicated behind "/", with no check that they exist.
    if (!m_volumeRoots.empty()) {
        std::vector<std::string> volumes { "/" };
        for (const std::string& root : m_volumeRoots) {
            const std::string clean = text::utf8FromPath(normalFolder(text::pathFromUtf8(root)));
            if (std::find(volumes.begin(), volumes.end(), clean) == volumes.end())
                volumes.push_back(clean);
        }
        return volumes;
    }
    const text::FileRead mountInfo = text::readFile("/proc/self/mountinfo");
    // An unreadable mountinfo leaves the root as the only volume.
    if (!mountInfo.ok())
        return { "/" };
    return volumesFromMountInfo(mountInfo.bytes, writableByUser);
}

std::string PosixFileSystem::driveOf(const std::string& folder)
{
    if (folder.empty())
        return {};
    // The folder is normalized first so that "media/usb/" relative to the current folder, or with
    // a trailing separator, still compares by whole names.
    return volumeAmong(drives(), text::utf8FromPath(normalFolder(text::pathFromUtf8(folder))));
}

std::string PosixFileSystem::currentFolderOf(const std::string& drive)
{
    // There is no current folder per drive on POSIX, so a drive opens on its own root.
    return drive;
}

bool PosixFileSystem::isFile(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(text::pathFromUtf8(path), ec);
}

std::string PosixFileSystem::removeFile(const std::string& path)
{
    std::error_code ec;
    // Removing a file that is not there returns false with no error, and counts as success.
    if (fs::remove(text::pathFromUtf8(path), ec) || !ec)
        return {};
    return text::removalReason(ec);
}

std::string PosixFileSystem::timeOfDay()
{
    const std::tm local = desk::localTimeNow();
    char text[64] = {};
    // The locale's own form of a time of day, with its seconds.
    if (std::strftime(text, sizeof text, "%X", &local) == 0)
        std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

bool PosixFileSystem::isBeingWritten(const std::string& path)
{
#if defined(__linux__)
    // A read lease is refused while any process holds the file open for writing. The lease is
    // let go at once; a writer opening the file meanwhile would make the system signal us,
    // so that signal is ignored unless the program already handles it.
    static const bool signalIgnored = [] {
        struct sigaction current { };
        // The static initializer runs once per process, and only replaces the default action,
        // which would end the program.
        if (::sigaction(SIGIO, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            ::signal(SIGIO, SIG_IGN);
        return true;
    }();
    (void)signalIgnored;
    // O_NONBLOCK keeps the open from hanging on a FIFO. A file that cannot be opened is reported
    // as not being written.
    const int fd = ::open(text::pathFromUtf8(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    bool writing = false;
    // A read lease needs a descriptor opened read-only, as this one is.
    if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0)
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
    else
        // EAGAIN: open for writing somewhere. Any other refusal (not the file's owner, a
        // network file system) leaves the two looks to decide.
        writing = errno == EAGAIN;
    ::close(fd);
    return writing;
#else
    (void)path;
    return false;
#endif
}

PosixFileSystem::~PosixFileSystem()
{
#ifdef __linux__
    if (m_notifications >= 0)
        ::close(m_notifications);
#endif
}

int PosixFileSystem::folderNewsHandle()
{
#ifdef __linux__
    // If inotify_init1 fails the handle stays -1, callers get -1, and the next call tries again.
    if (m_notifications < 0)
        m_notifications = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    return m_notifications;
#else
    return -1;
#endif
}

void PosixFileSystem::watchFolder(const std::string& folder)
{
#ifdef __linux__
    if (folderNewsHandle() < 0)
        return;
    // Only one folder is watched at a time; the previous watch is removed before the new one is
    // added.
    if (m_watch >= 0)
        ::inotify_rm_watch(m_notifications, m_watch);
    // An empty folder, or a failed add, leaves no watch, so every later event is dropped.
    m_watch = -1;
    // A writer closing the file it wrote, or a file renamed into the folder: both say a writer
    // is done with it. News of the folder before this one is dropped at the next read.
    if (!folder.empty())
        m_watch = ::inotify_add_watch(
            m_notifications, text::pathFromUtf8(folder).c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_ONLYDIR);
#else
    (void)folder;
#endif
}

DeskFileSystem::FolderNews PosixFileSystem::takeFolderNews()
{
    FolderNews news;
#ifdef __linux__
    if (m_notifications < 0)
        return news;
    // The buffer is aligned so that events can be read in place.
    alignas(struct inotify_event) char buffer[16384];
    for (;;) {
        // The handle is non-blocking, so once the queue is empty, read fails with EAGAIN and the
        // drain ends.
        const ssize_t count = ::read(m_notifications, buffer, sizeof buffer);
        if (count <= 0)
            break;
        for (ssize_t at = 0; at < count;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
            // An overflow means events were lost; the caller is told through lost so that it can
            // look at the folder again.
            if (event->mask & IN_Q_OVERFLOW)
                news.lost = true;
            else if (event->wd == m_watch && event->len > 0 && !(event->mask & IN_ISDIR))
                news.finished.emplace_back(event->name);
            // Each event is its header followed by len bytes of NUL-padded name.
            at += ssize_t(sizeof(struct inotify_event)) + ssize_t(event->len);
        }
    }
#endif
    return news;
}

std::string PosixFileSystem::copiesFolder()
{
    // beside the settings: the program's folder where it can be written, else the user's
    for (const fs::path& base : { m_settingsPlaces.programFolder, m_settingsPlaces.userFolder }) {
        if (base.empty())
            continue;
        const fs::path folder = base / "TmpVexar";
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (::access(folder.c_str(), W_OK) != 0)
            continue;
        if (!ec)
            return text::utf8FromPath(folder / "sauvegardes");
    }
    return {};
}

std::string PosixFileSystem::appendJournal(const std::string& line)
{
    return desk::appendToDayJournal(m_settingsPlaces, line);
}

std::string PosixFileSystem::dayJournalFile()
{
    return text::utf8FromPath(desk::dayJournalFile(m_settingsPlaces));
}

std::string PosixFileSystem::makeFolder(const std::string& folder)
{
    std::error_code ec;
    const fs::path path = text::pathFromUtf8(folder);
    fs::create_directories(path, ec);
    // Success is judged by whether the folder exists afterwards, so an existing folder is fine. A
    // creation error is reported when there is one.
    if (std::error_code isFolder; !fs::is_directory(path, isFolder))
        return folder + " : " + (ec ? text::systemReason(ec) : std::string("ce n'est pas un dossier"));
    return {};
}

settings::SettingsFileRead PosixFileSystem::readSettings()
{
    // The settings file is read and written in the system's native encoding, through the same
    // places as the journal.
    return settings::readSettingsFile(m_settingsPlaces, settings::nativeSettingsEncoding());
}

settings::SettingsFileWrite PosixFileSystem::writeSettings(const settings::FolderSettings& settings)
{
    return settings::writeSettingsFile(m_settingsPlaces, settings, settings::nativeSettingsEncoding());
}

void PosixFileSystem::setVolumeRoots(std::vector<std::string> roots)
{
    m_volumeRoots = std::move(roots);
}

} // namespace vexar::posix
