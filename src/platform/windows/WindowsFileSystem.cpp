/*
 * Implements the desk's file system on Windows: UTF-8 paths from the desk become UTF-16 for the W
 * functions and come back as UTF-8. Folders and files are listed through one find loop that skips
 * the . and .. entries and hidden or system entries. Settings, copies and the day journal are
 * placed from the places that placesFor builds. Settings are read and written as Windows-1252,
 * unless a folder can only be held in UTF-8; then the file starts with the UTF-8 mark. A
 * FolderWatcher held in m_watcher runs its own thread, and takeFolderNews collects its names;
 * onFolderNews must come before watchFolder, because each watcher copies the callback when it is
 * created.
 */
#include "platform/windows/WindowsFileSystem.h"

#include "desk/DayJournal.h"
#include "platform/windows/Wide.h"
#include "settings/SettingsLine.h"
#include "text/Encoding.h"
#include "text/SystemReason.h"
#include "text/TextFile.h"

#include <cwctype>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <windows.h>

// after windows.h, which it needs
#include <shlobj.h>

namespace vexar::win32 {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Grows the buffer to the size the system asks for and tries again. A return below the buffer size
// is the written length; a larger one is the size needed, terminator included. Returns empty on
// failure and leaves the reason in GetLastError for the caller.
std::wstring fullPathOf(const std::wstring& path)
{
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(path.c_str(), DWORD(full.size()), full.data(), nullptr);
        if (length == 0)
            return {};
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        // This length counts the terminating null, so the next pass fits and returns the written
        // length, which is one less.
        full.resize(length);
    }
}

// Uses the same grow-and-retry loop as fullPathOf, starting at the path's length plus MAX_PATH.
std::wstring longPathOf(const std::wstring& path)
{
    std::wstring longer(path.size() + MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetLongPathNameW(path.c_str(), longer.data(), DWORD(longer.size()));
        if (length == 0)
            return path; // a folder the system cannot expand keeps the form it was given
        if (length < longer.size()) {
            longer.resize(length);
            return longer;
        }
        longer.resize(length);
    }
}

// The form the pickers hold: no trailing separator except on a drive root, the drive letter
// in capitals as the system writes it.
std::wstring pickerForm(std::wstring path)
{
    while (path.size() > 3 && path.back() == L'\\')
        path.pop_back();
    // Example: d:\Race becomes D:\Race; a path with no drive letter, such as a UNC path, is left
    // as it is.
    if (path.size() >= 2 && path[1] == L':')
        path[0] = wchar_t(std::towupper(path[0]));
    return path;
}

std::wstring joinWide(const std::wstring& folder, const wchar_t* name)
{
    if (!folder.empty() && folder.back() == L'\\')
        return folder + name;
    return folder + L'\\' + name;
}

// Entries flagged hidden or system are left out of every listing, though they can still be opened
// by their path.
bool listed(const WIN32_FIND_DATAW& found)
{
    return !(found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
}

bool isDotEntry(const wchar_t* name)
{
    // True only for . and .., which the find loop never passes to its visitor.
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

// Walks a folder's entries; false with the reason when it cannot be listed. An empty drive
// root (no entry at all) lists as empty.
template <typename Visit> std::string forEachEntry(const std::string& folder, bool foldersOnly, Visit visit)
{
    // The search pattern is folder\*; joinWide does not double the separator on a root such as
    // C:\.
    const std::wstring pattern = joinWide(wideFromUtf8(folder), L"*");
    WIN32_FIND_DATAW found;
    // The directory limit is only asked of the system, so subfolders still tests the directory
    // attribute of each entry; a large fetch asks for bigger batches per call.
    HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
        foldersOnly ? FindExSearchLimitToDirectories : FindExSearchNameMatch, nullptr,
        FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // These two errors give an empty reason, which every caller reads as success with nothing
        // listed.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_NO_MORE_FILES)
            return {};
        return text::folderReason(text::windowsError(error));
    }
    // The handle is closed only after a successful open, once FindNextFileW reports no more
    // entries.
    do {
        if (!isDotEntry(found.cFileName))
            visit(found);
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return {};
}

// File times count 100 ns steps; the desk counts milliseconds.
std::int64_t millisecondsOf(const FILETIME& time)
{
    // Joins the two 32-bit halves, then divides by 10000 to turn 100 ns steps into milliseconds.
    // Example: 25,000,000 steps give 2500 ms. The result keeps the file-time origin.
    return std::int64_t(((std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 10000);
}

// The shell allocates the path. CoTaskMemFree runs on every path out, and a failed lookup leaves
// the result empty.
std::wstring knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)) && path)
        result = path;
    CoTaskMemFree(path);
    return result;
}

// A case-insensitive ordinal prefix test that also needs a separator at the boundary. Example:
// C:\Program Files\X lies under C:\Program Files, but C:\Program FilesX does not. An empty base
// never matches.
bool lies(const std::wstring& folder, const std::wstring& under)
{
    if (under.empty() || folder.size() < under.size())
        return false;
    if (CompareStringOrdinal(folder.c_str(), int(under.size()), under.c_str(), int(under.size()), TRUE)
        != CSTR_EQUAL)
        return false;
    return folder.size() == under.size() || folder[under.size()] == L'\\' || under.back() == L'\\';
}

// Sends the text to Windows-1252 and back; any character lost on the way makes the round trip
// differ from the input.
bool fitsWindows1252(const std::string& utf8)
{
    return text::windows1252ToUtf8(text::utf8ToWindows1252(utf8)) == utf8;
}

} // namespace

WindowsFileSystem::WindowsFileSystem(settings::SettingsPlaces places, desk::ProgramPlace place)
    : m_places(std::move(places))
    , m_place(std::move(place))
{
}

namespace {

// The folder of the running program, in its long form.
std::wstring programFolder()
{
    // Doubles the buffer until the module path fits, because a truncated path returns the full
    // buffer size. On failure the path, and so the folder, is empty.
    std::wstring exe(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, exe.data(), DWORD(exe.size()));
        if (length == 0) {
            exe.clear();
            break;
        }
        if (length < exe.size()) {
            exe.resize(length);
            break;
        }
        exe.resize(exe.size() * 2);
    }
    const std::size_t slash = exe.find_last_of(L'\\');
    // The folder is everything before the last backslash, expanded to its long form so that it
    // compares correctly with the known folders.
    return slash == std::wstring::npos ? std::wstring() : longPathOf(exe.substr(0, slash));
}

} // namespace

settings::SettingsPlaces WindowsFileSystem::programPlaces()
{
    return placesFor(programFolder());
}

bool WindowsFileSystem::installedIn(const std::wstring& folder)
{
    if (folder.empty())
        return false;
    // A mark that is a folder, not a file, does not count.
    const DWORD mark = GetFileAttributesW(joinWide(folder, kInstalledMark).c_str());
    if (mark != INVALID_FILE_ATTRIBUTES && !(mark & FILE_ATTRIBUTE_DIRECTORY))
        return true;
    // Copied there by hand, a program still shares its folder with every user.
    bool installed = false;
    // The folder counts when it lies under Program Files, Program Files (x86) or the Windows
    // folder. A known folder that cannot be found is empty and never matches.
    for (const KNOWNFOLDERID& id : { FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_Windows })
        installed = installed || lies(folder, knownFolder(id));
    return installed;
}

desk::ProgramPlace WindowsFileSystem::runningProgram()
{
    const std::wstring folder = programFolder();
    desk::ProgramPlace place;
    place.installed = installedIn(folder);
    place.programFolder = utf8FromWide(folder);
    // The user folder is set only when the roaming application data folder was found.
    if (const settings::SettingsPlaces places = placesFor(folder); !places.userFolder.empty())
        place.userFolder = text::utf8FromPath(places.userFolder / L"TmpVexar");
    place.documentsFolder = utf8FromWide(knownFolder(FOLDERID_Documents));
    return place;
}

settings::SettingsPlaces WindowsFileSystem::placesFor(const std::wstring& programFolder)
{
    // Only a known folder that is not installed gets a program place; otherwise the settings can
    // only go to the per-user folder.
    settings::SettingsPlaces places;
    // An installed program shares its folder between users: each keeps their own settings.
    if (!installedIn(programFolder) && !programFolder.empty())
        places.programFolder = fs::path(programFolder);
    const std::wstring appData = knownFolder(FOLDERID_RoamingAppData);
    if (!appData.empty())
        places.userFolder = fs::path(appData) / L"vexar-sorvane";
    return places;
}

text::PathStyle WindowsFileSystem::style() const
{
    return text::PathStyle::windows();
}

std::string WindowsFileSystem::currentFolder()
{
    // The first call, with no buffer, returns the size including the terminator. The second
    // returns the written length without it, or 0 on failure.
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(length, L'\0');
    const DWORD written = GetCurrentDirectoryW(length, folder.data());
    // written < length holds on success. On a failure, or when the folder grew between the two
    // calls, the result is empty.
    folder.resize(written < length ? written : 0);
    return utf8FromWide(pickerForm(folder));
}

std::string WindowsFileSystem::openFolder(const std::string& folder, std::string& error)
{
    error.clear();
    // An embedded null would cut the path short on the system's side, so it is refused like an
    // empty one.
    if (folder.empty() || folder.find('\0') != std::string::npos) {
        error = "aucun dossier";
        return {};
    }
    // "d:" alone opens the drive's current folder, as the system keeps one per drive.
    const std::wstring full = fullPathOf(wideFromUtf8(folder));
    if (full.empty()) {
        error = text::folderReason(text::windowsError(GetLastError()));
        return {};
    }
    // The path is expanded to its long form and put in picker form before it is tested, so the
    // error and the result both refer to the path as it is shown.
    const std::wstring shown = pickerForm(longPathOf(full));
    const DWORD attributes = GetFileAttributesW(shown.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        error = text::folderReason(text::windowsError(GetLastError()));
        return {};
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error = "ce n'est pas un dossier";
        return {};
    }
    const std::string result = utf8FromWide(shown);
    // Listing with a visitor that does nothing checks that the folder can be read. A folder
    // without list access fails here, not when the pickers list it.
    const std::string listing = forEachEntry(result, true, [](const WIN32_FIND_DATAW&) {});
    if (!listing.empty()) {
        error = listing;
        return {};
    }
    return result;
}

desk::DeskFileSystem::Listing WindowsFileSystem::subfolders(const std::string& folder)
{
    Listing listing;
    // Keeps only visible folders. On failure the names stay empty and error holds the reason.
    listing.error = forEachEntry(folder, true, [&](const WIN32_FIND_DATAW& found) {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && listed(found))
            listing.names.push_back(utf8FromWide(found.cFileName));
    });
    return listing;
}

desk::DeskFileSystem::FileListing WindowsFileSystem::files(
    const std::string& folder, const std::string& pattern)
{
    FileListing listing;
    listing.error = forEachEntry(folder, false, [&](const WIN32_FIND_DATAW& found) {
        // Folders and hidden or system files are skipped before their names are converted.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !listed(found))
            return;
        std::string name = utf8FromWide(found.cFileName);
        // Matched here, not by the system, whose patterns also match the short names.
        if (!desk::matchesPattern(name, pattern))
            return;
        desk::FileEntry entry;
        entry.name = std::move(name);
        // The size and time come from the find data, so no file is opened to list it.
        entry.size = (std::uint64_t(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        entry.modified = millisecondsOf(found.ftLastWriteTime);
        listing.files.push_back(std::move(entry));
    });
    return listing;
}

std::vector<std::string> WindowsFileSystem::drives()
{
    std::vector<std::string> result;
    wchar_t buffer[4 * 26 + 2] = {};
    const DWORD length = GetLogicalDriveStringsW(DWORD(std::size(buffer)), buffer);
    // A return larger than the buffer is the size the call would need; then no drive is returned.
    if (length == 0 || length > std::size(buffer))
        return result;
    for (const wchar_t* root = buffer; *root; root += wcslen(root) + 1) {
        if (root[0] != L'\0' && root[1] == L':')
            result.push_back({ char(std::tolower(char(root[0]))), ':' });
    }
    return result;
}

std::string WindowsFileSystem::driveOf(const std::string& folder)
{
    // Example: D:\Race gives d:; a path with no drive letter gives an empty drive.
    if (folder.size() >= 2 && folder[1] == ':' && std::isalpha(static_cast<unsigned char>(folder[0])))
        return { char(std::tolower(static_cast<unsigned char>(folder[0]))), ':' };
    return {};
}

std::string WindowsFileSystem::currentFolderOf(const std::string& drive)
{
    if (driveOf(drive).empty())
        return {};
    // Only the two characters X: are passed, so the system resolves them to that drive's own
    // current folder.
    const std::wstring full = fullPathOf(wideFromUtf8(drive.substr(0, 2)));
    return full.empty() ? std::string() : utf8FromWide(pickerForm(full));
}

bool WindowsFileSystem::isFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(wideFromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string WindowsFileSystem::removeFile(const std::string& path)
{
    if (DeleteFileW(wideFromUtf8(path).c_str()))
        return {};
    const DWORD error = GetLastError();
    // A file or path that does not exist counts as removed.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return {}; // nothing is left to delete
    return text::removalReason(text::windowsError(error));
}

std::string WindowsFileSystem::timeOfDay()
{
    wchar_t text[64] = {};
    // Gives the current time in the user's format. It is empty if the call fails, including when
    // the text does not fit the 64 characters.
    if (GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, text, int(std::size(text))) == 0)
        return {};
    return utf8FromWide(text);
}

settings::SettingsFileRead WindowsFileSystem::readSettings()
{
    // Read as bytes: a file that starts with the UTF-8 mark holds a folder Windows-1252
    // cannot; every other file is Windows-1252, as earlier versions wrote it.
    settings::SettingsFileRead read = settings::readSettingsFile(m_places, settings::SettingsEncoding::Utf8);
    // A missing file or a read error passes through unchanged.
    if (!read.found || !read.error.empty())
        return read;
    // With the mark, the rest is already UTF-8 and only the mark is removed. Without it, the bytes
    // are converted from Windows-1252.
    if (read.text.starts_with(kUtf8Mark))
        read.text.erase(0, kUtf8Mark.size());
    else
        read.text = settings::settingsTextFromBytes(read.text, settings::SettingsEncoding::Windows1252);
    return read;
}

std::string WindowsFileSystem::windows1252Form(const std::string& folder)
{
    // Example: a folder with only Windows-1252 characters comes back unchanged. One with any other
    // character gets its short form, which must fit in turn.
    if (fitsWindows1252(folder))
        return folder;
    const std::wstring wide = wideFromUtf8(folder);
    std::wstring shortForm(wide.size() + MAX_PATH, L'\0');
    const DWORD length = GetShortPathNameW(wide.c_str(), shortForm.data(), DWORD(shortForm.size()));
    // A failure, or a short form too long for the buffer, gives an empty string.
    if (length == 0 || length >= shortForm.size())
        return {};
    shortForm.resize(length);
    const std::string shortUtf8 = utf8FromWide(shortForm);
    return fitsWindows1252(shortUtf8) ? shortUtf8 : std::string();
}

settings::SettingsFileWrite WindowsFileSystem::writeSettings(const settings::FolderSettings& folders)
{
    // Earlier versions read Windows-1252: a folder it cannot hold goes in its short form,
    // which names the same folder; only when there is none is the line written in UTF-8,
    // behind the UTF-8 mark (which an earlier version takes into the field it ignores).
    settings::FolderSettings narrow = folders;
    // fits stays true only if all five folders have a Windows-1252 form. Folders that have one are
    // replaced even when another fails, but that narrowed copy is written only when all of them
    // fit.
    bool fits = true;
    for (std::string* folder : { &narrow.startListFolder, &narrow.cameraListFolder, &narrow.resultsFolder,
             &narrow.returnFolder, &narrow.tempListFolder }) {
        const std::string form = windows1252Form(*folder);
        fits = fits && !form.empty();
        if (!form.empty())
            *folder = form;
    }
    if (fits)
        return settings::writeSettingsFile(m_places, narrow, settings::SettingsEncoding::Windows1252);

    // The UTF-8 line uses the original folders, not their short forms, and ends with CRLF.
    const std::string bytes = std::string(kUtf8Mark) + settings::formatSettingsLine(folders) + "\r\n";
    settings::SettingsFileWrite result;
    std::string reasons;
    // Tries the program folder, then the user folder, and stops at the first write that succeeds.
    // Each failure adds its file and reason to the message.
    for (const fs::path& base : { m_places.programFolder, m_places.userFolder }) {
        if (base.empty())
            continue;
        const fs::path file = settings::settingsFileIn(base);
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        // If the folder cannot be created, the write is skipped and the creation error becomes the
        // reason.
        const std::string reason = ec ? ec.message() : text::replaceFile(file, bytes);
        if (reason.empty()) {
            result.path = file;
            return result;
        }
        reasons += (reasons.empty() ? "" : " ; ") + text::utf8FromPath(file) + " : " + reason;
    }
    result.error = "réglages non enregistrés : "
        + (reasons.empty() ? std::string("aucun dossier pour les réglages") : reasons);
    return result;
}

// A thread that waits on ReadDirectoryChangesW for one folder and keeps the names it hears of:
// a file added or renamed in, or written. Windows does not tell when a writer closes a file, so
// the desk asks whether it is still open for writing before it takes it.
class WindowsFileSystem::FolderWatcher {
public:
    // Opens the folder for listing with overlapped I/O and full sharing, so others can still
    // write, rename and delete in it. Both events are manual-reset. The thread starts only when
    // every handle opened and the first request was accepted; otherwise take always returns empty
    // news.
    FolderWatcher(const std::string& folder, std::function<void()> ready)
        : m_ready(std::move(ready))
    {
        m_folder = CreateFileW(wideFromUtf8(folder).c_str(), FILE_LIST_DIRECTORY,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
            FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
        m_stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_io = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        // Asked before the thread starts: a change made from the moment watchFolder returns is told.
        if (m_folder != INVALID_HANDLE_VALUE && m_stop && m_io && arm())
            m_thread = std::thread([this] { watch(); });
    }
    // Signals stop and joins the thread before closing any handle it waits on. Handles that never
    // opened are not closed.
    ~FolderWatcher()
    {
        if (m_thread.joinable()) {
            SetEvent(m_stop);
            m_thread.join();
        }
        for (HANDLE handle : { m_stop, m_io })
            if (handle)
                CloseHandle(handle);
        if (m_folder != INVALID_HANDLE_VALUE)
            CloseHandle(m_folder);
    }
    // Hands over the gathered news and leaves it empty, under the same mutex the thread fills it
    // under.
    FolderNews take()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_news, {});
    }

private:
    // Each request reuses the buffer with a cleared OVERLAPPED, and resets m_io first so an old
    // signal is not taken for a new completion. Only the folder itself is watched, not its
    // subfolders, for name, write and size changes.
    bool arm()
    {
        m_overlapped = {};
        m_overlapped.hEvent = m_io;
        ResetEvent(m_io);
        return ReadDirectoryChangesW(m_folder, m_buffer, sizeof m_buffer, FALSE,
                   FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE,
                   nullptr, &m_overlapped, nullptr)
            != 0;
    }

    void watch()
    {
        const char* const buffer = m_buffer;
        for (;;) {
            const HANDLE waits[] = { m_stop, m_io };
            // Any result other than the I/O event, whether the stop event or a failed wait, ends
            // the thread.
            if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) {
                // The first request was made by the thread that started the watch: CancelIo
                // would cancel only this thread's, and the wait below would last until the
                // folder next changed (an exit that hangs while the results folder is quiet).
                CancelIoEx(m_folder, &m_overlapped);
                DWORD ignored = 0;
                // Waits for the cancelled request to finish, so the buffer and OVERLAPPED stay in
                // use until the system is done with them.
                GetOverlappedResult(m_folder, &m_overlapped, &ignored, TRUE);
                return;
            }
            DWORD bytes = 0;
            // A failed request ends the thread, and no more news arrives.
            if (!GetOverlappedResult(m_folder, &m_overlapped, &bytes, FALSE))
                return;
            {
                const std::lock_guard lock(m_mutex);
                // A successful request with zero bytes carries no names, so only the lost flag is
                // set.
                if (bytes == 0) {
                    m_news.lost = true; // more than the buffer held
                } else {
                    for (DWORD at = 0;;) {
                        // Records are chained by NextEntryOffset, counted from the start of each
                        // record. The name length is in bytes, not characters, and the name has no
                        // terminator.
                        const auto* change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(buffer + at);
                        // Removals and the old names of renames are ignored. A file written
                        // several times appears several times.
                        if (change->Action == FILE_ACTION_ADDED || change->Action == FILE_ACTION_MODIFIED
                            || change->Action == FILE_ACTION_RENAMED_NEW_NAME)
                            m_news.finished.push_back(utf8FromWide(
                                std::wstring_view(change->FileName, change->FileNameLength / sizeof(WCHAR))));
                        if (change->NextEntryOffset == 0)
                            break;
                        at += change->NextEntryOffset;
                    }
                }
            }
            // The next request is made before the callback, so a change during the callback is
            // still caught. If that request fails, the gathered news is still announced, and then
            // the thread ends.
            const bool armed = arm();
            if (m_ready)
                m_ready();
            if (!armed)
                return;
        }
    }

    std::function<void()> m_ready;
    // DWORD alignment is what the notification records read from this buffer need.
    alignas(DWORD) char m_buffer[32768];
    OVERLAPPED m_overlapped {};
    HANDLE m_folder = INVALID_HANDLE_VALUE;
    HANDLE m_stop = nullptr;
    HANDLE m_io = nullptr;
    std::mutex m_mutex;
    FolderNews m_news;
    std::thread m_thread;
};

WindowsFileSystem::~WindowsFileSystem() = default;

void WindowsFileSystem::watchFolder(const std::string& folder)
{
    // The old watcher is destroyed first, which joins its thread, before a new one starts. An
    // empty folder only stops the watching.
    m_watcher.reset();
    if (!folder.empty())
        m_watcher = std::make_unique<FolderWatcher>(folder, m_newsReady);
}

desk::DeskFileSystem::FolderNews WindowsFileSystem::takeFolderNews()
{
    // Gives empty news when no folder is watched.
    return m_watcher ? m_watcher->take() : FolderNews {};
}

void WindowsFileSystem::onFolderNews(std::function<void()> ready)
{
    // Takes effect at the next watchFolder, since each watcher keeps its own copy of the callback.
    m_newsReady = std::move(ready);
}

std::string WindowsFileSystem::copiesFolder()
{
    // beside the settings: the program's folder where it can be written, else the user's
    for (const std::filesystem::path& base : { m_places.programFolder, m_places.userFolder }) {
        if (base.empty())
            continue;
        // TmpVexar is created under the first base that allows it. The sauvegardes path returned
        // below it is not created here.
        const std::filesystem::path folder = base / L"TmpVexar";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!ec && std::filesystem::is_directory(folder, ec))
            return text::utf8FromPath(folder / L"sauvegardes");
    }
    return {};
}

std::string WindowsFileSystem::appendJournal(const std::string& line)
{
    return desk::appendToDayJournal(m_places, line);
}

std::string WindowsFileSystem::dayJournalFile()
{
    return text::utf8FromPath(desk::dayJournalFile(m_places));
}

std::string WindowsFileSystem::makeFolder(const std::string& folder)
{
    std::error_code ec;
    const fs::path path(wideFromUtf8(folder));
    // An existing folder is not an error: the result depends on whether a folder is there
    // afterwards. The creation error, when there was one, is given as the reason.
    fs::create_directories(path, ec);
    if (std::error_code isFolder; !fs::is_directory(path, isFolder))
        return folder + " : " + (ec ? text::systemReason(ec) : std::string("ce n'est pas un dossier"));
    return {};
}

bool WindowsFileSystem::isBeingWritten(const std::string& path)
{
    // The timing system keeps a report open for writing until it is whole: opening it without
    // sharing write access then fails.
    const HANDLE file = CreateFileW(wideFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Any other failure, such as a missing file, counts as not being written.
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}

} // namespace vexar::win32
