/*
 * Keeps a file system in memory for desk tests: nodes keyed by cleaned path, case-folded in
 * backslash style, each holding contents, stamps and failure reasons a test sets. clean turns
 * every incoming path into an absolute path plus its root, using the current folder and per-drive
 * current folders, and find and make go through it, so every spelling of a path reaches one node.
 * make creates missing parents first and numbers nodes, which is the order listings return
 * children in. Operations the desk performs report a word through event, which a test can hook to
 * see their order; settings are kept as text and a list of written lines.
 */
#include "MemoryFileSystem.h"

#include "results/ReturnRecords.h"
#include "settings/SettingsLine.h"
#include "text/Encoding.h"

#include <algorithm>
#include <cstdio>

namespace vexar::desktest {

namespace {

// Folds ASCII capitals only; other bytes pass unchanged.
char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Wildcards the plain way, letters without regard to case: the desk's own matcher is tested on
// its own, so the file system that feeds the desk does not lean on it.
bool globMatches(const char* pattern, const char* name)
{
    if (*pattern == '\0')
        return *name == '\0';
    // A star first tries matching nothing, then consumes one name character and tries again.
    // Example: "*.cl" against "a.CL": the star takes "a", the dot matches, and c/l fold to C/L.
    if (*pattern == '*')
        return globMatches(pattern + 1, name) || (*name != '\0' && globMatches(pattern, name + 1));
    if (*name == '\0')
        return false;
    if (*pattern == '?' || folded(*pattern) == folded(*name))
        return globMatches(pattern + 1, name + 1);
    return false;
}

} // namespace

// The current folder is added before being made current, so setCurrentFolder finds the node and
// takes its spelling.
MemoryFileSystem::MemoryFileSystem(text::PathStyle style, const std::string& currentFolder)
    : m_style(style)
    , m_current(currentFolder)
{
    addFolder(currentFolder);
    setCurrentFolder(currentFolder);
    settingsPath
        = m_style.separator == '\\' ? R"(C:\Prog\TmpVexar\TempDir.ini)" : "/opt/prog/TmpVexar/TempDir.ini";
}

// Returns an empty path for empty input or a share with no server name. Example with current
// folder C:\A\B: "..\C" is joined to C:\A\B\..\C, root C:\, parts A, B, then ".." drops B, giving
// C:\A\C.
MemoryFileSystem::Clean MemoryFileSystem::clean(const std::string& input) const
{
    const char sep = m_style.separator;
    std::string p = input;
    // Backslash style accepts forward slashes as separators.
    if (sep == '\\')
        std::replace(p.begin(), p.end(), '/', '\\');
    if (p.empty())
        return {};

    std::string root;
    std::string rest;
    // Example: \\srv\sh\x gives root \\srv\sh and rest x; a share with nothing after it has an
    // empty rest.
    if (sep == '\\' && p.rfind(R"(\\)", 0) == 0) {
        // A network share: \\server\share is its root.
        const std::size_t server = p.find(sep, 2);
        if (server == std::string::npos || server == 2)
            return {};
        const std::size_t share = p.find(sep, server + 1);
        root = p.substr(0, share);
        rest = share == std::string::npos ? std::string() : p.substr(share + 1);
    } else if (sep == '\\' && p.size() >= 2 && isLetter(p[0]) && p[1] == ':') {
        rest = p.substr(2);
        if (rest.empty() || rest[0] != sep) {
            // "d:" and "d:Res" start from the folder the system keeps current on that drive.
            const std::string drive { folded(p[0]), ':' };
            // currentFolderOf is not const, hence the cast; the drive's kept folder is joined with
            // the rest and cleaned again.
            return clean(const_cast<MemoryFileSystem*>(this)->currentFolderOf(drive) + sep + rest);
        }
        root = std::string { p[0], ':', sep };
        rest = rest.substr(1);
    } else if (p[0] == sep) {
        root = sep == '\\' ? m_current.substr(0, 3) : "/";
        rest = p.substr(1);
    } else {
        return clean(m_current + sep + p);
    }

    std::vector<std::string> parts;
    // Running to at == rest.size() processes the last part; empty parts from doubled separators
    // and "." are dropped, and ".." at the root is ignored.
    for (std::size_t at = 0; at <= rest.size();) {
        std::size_t next = rest.find(sep, at);
        if (next == std::string::npos)
            next = rest.size();
        const std::string part = rest.substr(at, next - at);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = next + 1;
    }
    std::string path = root;
    for (const std::string& part : parts) {
        // Drive roots and "/" already end in a separator, share roots do not, so one is added only
        // when needed.
        if (path.back() != sep)
            path += sep;
        path += part;
    }
    return { path, root };
}

// Keys ignore case only in backslash style; slash-style paths differing in case are different
// nodes.
std::string MemoryFileSystem::keyOf(const std::string& cleanPath) const
{
    std::string key = cleanPath;
    if (m_style.separator == '\\')
        std::transform(key.begin(), key.end(), key.begin(), folded);
    return key;
}

// A root has no parent and yields empty. Example: C:\A cut at its last separator gives "C:",
// shorter than root C:\, so the root is returned.
std::string MemoryFileSystem::parentOf(const Clean& path) const
{
    if (path.path == path.root)
        return {};
    const std::size_t last = path.path.rfind(m_style.separator);
    const std::string parent = path.path.substr(0, last);
    return parent.size() < path.root.size() ? path.root : parent;
}

// Paths that clean to nothing never match a node.
const MemoryFileSystem::Node* MemoryFileSystem::find(const std::string& path) const
{
    const Clean c = clean(path);
    if (c.path.empty())
        return nullptr;
    const auto found = m_nodes.find(keyOf(c.path));
    return found == m_nodes.end() ? nullptr : &found->second;
}

MemoryFileSystem::Node* MemoryFileSystem::find(const std::string& path)
{
    return const_cast<Node*>(static_cast<const MemoryFileSystem*>(this)->find(path));
}

// An existing node is returned as is, its folder flag unchanged. The node's number is taken before
// any missing parent is made, so parents made here get later numbers than this child.
MemoryFileSystem::Node& MemoryFileSystem::make(const std::string& path, bool folder)
{
    const Clean c = clean(path);
    if (Node* there = find(c.path))
        return *there;
    Node node;
    node.folder = folder;
    node.made = ++m_made;
    const std::string parent = parentOf(c);
    if (parent.empty()) {
        node.path = c.path;
    } else {
        // Kept as the parent was first written, as a file system keeps its names.
        const Node& up = make(parent, true);
        // Example: with C:\Data stored, make("c:\data\f.txt") stores C:\Data\f.txt.
        node.path = up.path;
        if (node.path.back() != m_style.separator)
            node.path += m_style.separator;
        node.path += c.path.substr(c.path.rfind(m_style.separator) + 1);
    }
    return m_nodes.emplace(keyOf(c.path), node).first->second;
}

std::string MemoryFileSystem::makeFolder(const std::string& folder)
{
    // The word is sent before the error check, so refused attempts are recorded too; a refusal
    // returns the folder and reason joined by " : ".
    event("mkdir:" + folder);
    if (!makeFolderError.empty())
        return folder + " : " + makeFolderError;
    addFolder(folder);
    return {};
}

void MemoryFileSystem::addFolder(const std::string& folder)
{
    make(folder, true);
}

// Each call resets contents and takes a fresh identity, so rewriting a file changes its stamp even
// when size and time match.
void MemoryFileSystem::addFile(const std::string& path, std::uint64_t size, std::int64_t modified)
{
    Node& node = make(path, false);
    node.size = size;
    node.modified = modified;
    // a return file made this way holds its record header and no record
    const std::string name = nameOf(node);
    // These two names, matched with exact case, get the record header and no record; any other
    // file is filled with spaces up to its size.
    if (name == "LSTRRSLT.txt" || name == "LSTRslt.txt")
        node.contents = std::string(results::recordHeader()) + "\r\n";
    else
        node.contents.assign(std::size_t(size), ' ');
    node.identity = ++m_identities;
}

void MemoryFileSystem::writeFile(const std::string& path, const std::string& contents, std::int64_t modified)
{
    addFile(path, contents.size(), modified);
    // Replaces the space filler addFile wrote; the size already came from the contents.
    find(path)->contents = contents;
}

std::string MemoryFileSystem::contentsOf(const std::string& path) const
{
    const Node* node = find(path);
    return node && !node->folder ? node->contents : std::string();
}

void MemoryFileSystem::failReplace(const std::string& path, const std::string& reason)
{
    Node* node = find(path);
    (node ? *node : make(path, false)).replaceError = reason;
}

void MemoryFileSystem::holdElsewhere(const std::string& folder, const std::string& reason)
{
    make(folder, true).heldElsewhere = reason;
}

void MemoryFileSystem::releaseElsewhere(const std::string& folder)
{
    make(folder, true).heldElsewhere.clear();
}

void MemoryFileSystem::setBeingWritten(const std::string& path, bool writing)
{
    // Marking a path that does not exist creates an empty file node.
    make(path, false).beingWritten = writing;
}

std::string MemoryFileSystem::dayOfMoment(std::int64_t moment)
{
    static const std::int64_t kDay = 24LL * 3600 * 1000;
    // Moments are milliseconds; every negative moment maps to day -1.
    const std::int64_t day = moment >= 0 ? moment / kDay : -1;
    // day 0 is 2026-12-13; a few days on each side are enough for the tests
    static const char* const kDays[]
        = { "2026-12-12", "2026-12-13", "2026-12-14", "2026-12-15", "2026-12-16" };
    // Days -1 to 3 index the table by day + 1 (moment 90,000,000 is day 1, entry 2); any other day
    // gets the fixed fallback.
    return day + 1 >= 0 && day + 1 < 5 ? kDays[day + 1] : "2026-01-01";
}

bool MemoryFileSystem::isBeingWritten(const std::string& path)
{
    const Node* node = find(path);
    return node && node->beingWritten;
}

text::FileRead MemoryFileSystem::readFile(const std::string& path)
{
    // An empty path fails without going through clean.
    const Node* node = path.empty() ? nullptr : find(path);
    if (!node)
        return { {}, "fichier introuvable" };
    if (node->folder)
        return { {}, "c'est un dossier, pas un fichier" };
    return { node->contents, {} };
}

std::optional<text::FileStamp> MemoryFileSystem::stamp(const std::string& path)
{
    const Node* node = path.empty() ? nullptr : find(path);
    if (!node || node->folder)
        return std::nullopt;
    return text::FileStamp { node->size, node->modified, node->identity };
}

namespace {
// Records the release when the hold is destroyed, so the event log shows how long the desk kept
// the folder; the lambda captures the file system, which must outlive the hold.
class MemoryHold : public results::ConversionFiles::FolderHold {
public:
    explicit MemoryHold(std::function<void()> released)
        : m_released(std::move(released))
    {
    }
    ~MemoryHold() override { m_released(); }

private:
    std::function<void()> m_released;
};
} // namespace

std::unique_ptr<results::ConversionFiles::FolderHold> MemoryFileSystem::holdFolder(
    const std::string& folder, std::string& error)
{
    // A missing folder fails without recording any event.
    const Node* node = find(folder);
    if (!node || !node->folder) {
        error = "dossier introuvable";
        return nullptr;
    }
    if (!node->heldElsewhere.empty()) {
        event("hold-refused:" + folder);
        error = node->heldElsewhere;
        return nullptr;
    }
    event("hold:" + folder);
    return std::make_unique<MemoryHold>([this, folder] { event("release:" + folder); });
}

// All or nothing: every file is checked first, with its reason at the same index, and any reason
// leaves all files untouched and replaced false. A file's replaceError stays set and fails every
// later attempt.
text::ReplacementOutcome MemoryFileSystem::replaceTogether(const std::vector<FileWrite>& files)
{
    text::ReplacementOutcome outcome;
    outcome.reasons.resize(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Node* node = find(files[i].path);
        const Clean c = clean(files[i].path);
        // The folder holding the file must exist; a root path has no parent, so it fails here.
        const Node* folder = c.path.empty() ? nullptr : find(parentOf(c));
        if (!folder || !folder->folder)
            outcome.reasons[i] = "dossier introuvable";
        else if (node && node->folder)
            outcome.reasons[i] = "c'est un dossier, pas un fichier";
        else if (node && !node->replaceError.empty())
            outcome.reasons[i] = node->replaceError;
    }
    for (const std::string& reason : outcome.reasons) {
        if (!reason.empty())
            return outcome;
    }
    for (const FileWrite& file : files) {
        event("replace:" + file.path);
        // Every written file takes the current clock as its time and a new identity.
        writeFile(file.path, std::string(file.contents), clock);
    }
    outcome.replaced = true;
    return outcome;
}

std::string MemoryFileSystem::copyFile(const std::string& from, const std::string& to)
{
    const Node* source = find(from);
    if (!source || source->folder)
        return "fichier introuvable";
    // The target must not exist in any form, file or folder.
    if (find(to))
        return "le fichier existe déjà";
    event("copy:" + from + ">" + to);
    const std::string contents = source->contents;
    const std::int64_t modified = source->modified;
    // The copy keeps the source's time but gets its own identity.
    writeFile(to, contents, modified);
    return {};
}

std::string MemoryFileSystem::localDateTime(std::int64_t moment)
{
    // The double modulo keeps negative moments within one day: -1000 gives 86399 seconds, printed
    // as 23:59:59 after the day string.
    const std::int64_t inDay = ((moment % 86400000) + 86400000) % 86400000 / 1000;
    char time[16] = {};
    std::snprintf(
        time, sizeof time, " %02d:%02d:%02d", int(inDay / 3600), int(inDay / 60 % 60), int(inDay % 60));
    return dayOfMoment(moment) + time;
}

void MemoryFileSystem::remove(const std::string& path)
{
    const Clean c = clean(path);
    const std::string key = keyOf(c.path);
    // Matching on key plus separator removes what lies under the path without taking siblings such
    // as C:\AB when removing C:\A.
    const std::string under = key.back() == m_style.separator ? key : key + m_style.separator;
    for (auto it = m_nodes.begin(); it != m_nodes.end();) {
        if (it->first == key || it->first.rfind(under, 0) == 0)
            it = m_nodes.erase(it);
        else
            ++it;
    }
}

void MemoryFileSystem::failListing(const std::string& folder, const std::string& reason)
{
    // Setting or clearing a listing error creates the folder when missing.
    make(folder, true).listError = reason;
}

void MemoryFileSystem::allowListing(const std::string& folder)
{
    make(folder, true).listError.clear();
}

void MemoryFileSystem::failDelete(const std::string& path, const std::string& reason)
{
    // Creates a file node when missing, so removal of that path then fails with the reason.
    make(path, false).deleteError = reason;
}

void MemoryFileSystem::addUnreadableDrive(const std::string& drive)
{
    // These drives appear in the drive list though no node lies on them.
    m_unreadableDrives.push_back(drive);
}

void MemoryFileSystem::addVolume(const std::string& root)
{
    addFolder(root);
    // The cleaned root is what driveOf compares slash-style paths against.
    m_volumes.push_back(clean(root).path);
}

void MemoryFileSystem::setCurrentFolder(const std::string& folder)
{
    const Node* node = find(folder);
    // An existing node supplies its stored spelling; otherwise the cleaned input is used.
    m_current = node ? node->path : clean(folder).path;
    // Remembering the folder under its drive lets later "d:" and "d:name" paths resolve from it.
    if (m_style.separator == '\\' && !driveOf(m_current).empty())
        m_driveCurrent[driveOf(m_current)] = m_current;
}

void MemoryFileSystem::setDriveCurrentFolder(const std::string& drive, const std::string& folder)
{
    // The drive key is case-folded in backslash style; the folder is stored as given, uncleaned.
    m_driveCurrent[keyOf(drive)] = folder;
}

bool MemoryFileSystem::exists(const std::string& path) const
{
    return find(path) != nullptr;
}

// Scans every node on each call and sorts by creation number, so listings follow the order nodes
// were made in, not their names.
std::vector<const MemoryFileSystem::Node*> MemoryFileSystem::children(const Node& folder) const
{
    const std::string key = keyOf(folder.path);
    std::vector<const Node*> found;
    for (const auto& [childKey, node] : m_nodes) {
        const Clean c = clean(node.path);
        const std::string parent = parentOf(c);
        if (!parent.empty() && keyOf(parent) == key)
            found.push_back(&node);
    }
    std::sort(found.begin(), found.end(), [](const Node* a, const Node* b) { return a->made < b->made; });
    return found;
}

std::string MemoryFileSystem::openFolder(const std::string& folder, std::string& error)
{
    const Node* node = folder.empty() ? nullptr : find(folder);
    if (!node) {
        error = folder.empty() ? "aucun dossier" : "dossier introuvable";
        return {};
    }
    if (!node->folder) {
        error = "ce n'est pas un dossier";
        return {};
    }
    if (!node->listError.empty()) {
        error = node->listError;
        return {};
    }
    // Returns the stored spelling, which may differ in case from the argument.
    return node->path;
}

const MemoryFileSystem::Node* MemoryFileSystem::listable(const std::string& folder, std::string& error) const
{
    const Node* node = find(folder);
    if (!node || !node->folder)
        error = "dossier introuvable";
    else
        error = node->listError;
    // Success leaves error empty, since the node's own listError is copied into it.
    return error.empty() ? node : nullptr;
}

std::string MemoryFileSystem::nameOf(const Node& node) const
{
    return node.path.substr(node.path.rfind(m_style.separator) + 1);
}

desk::DeskFileSystem::Listing MemoryFileSystem::subfolders(const std::string& folder)
{
    Listing listing;
    if (const Node* node = listable(folder, listing.error)) {
        for (const Node* child : children(*node)) {
            if (child->folder)
                listing.names.push_back(nameOf(*child));
        }
    }
    return listing;
}

desk::DeskFileSystem::FileListing MemoryFileSystem::files(
    const std::string& folder, const std::string& pattern)
{
    FileListing listing;
    if (const Node* node = listable(folder, listing.error)) {
        for (const Node* child : children(*node)) {
            const std::string name = nameOf(*child);
            // The pattern is tested against names only; folders never appear here whatever the
            // pattern.
            if (!child->folder && globMatches(pattern.c_str(), name.c_str()))
                listing.files.push_back({ name, child->size, child->modified });
        }
    }
    return listing;
}

std::vector<std::string> MemoryFileSystem::drives()
{
    // Slash style lists "/" then the volumes in the order added, without sorting or removing
    // duplicates.
    if (m_style.separator != '\\') {
        std::vector<std::string> volumes { "/" };
        volumes.insert(volumes.end(), m_volumes.begin(), m_volumes.end());
        return volumes;
    }
    // Backslash style gathers the drive of every node plus the unreadable drives, then sorts and
    // removes duplicates.
    std::vector<std::string> letters = m_unreadableDrives;
    for (const auto& [key, node] : m_nodes) {
        const std::string drive = driveOf(node.path);
        if (!drive.empty())
            letters.push_back(drive);
    }
    std::sort(letters.begin(), letters.end());
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    return letters;
}

std::string MemoryFileSystem::driveOf(const std::string& folder)
{
    // Backslash style reads only the leading letter and colon, whether or not any node exists
    // there.
    if (m_style.separator == '\\') {
        if (folder.size() < 2 || !isLetter(folder[0]) || folder[1] != ':')
            return {};
        return std::string { folded(folder[0]), ':' };
    }
    const std::string path = clean(folder).path;
    std::string best = "/";
    for (const std::string& root : m_volumes) {
        // Example: with volumes /mnt and /mnt/usb, /mnt/usb/x belongs to /mnt/usb, the longest
        // root holding it; no match leaves "/".
        const bool holds = path == root || (path.rfind(root + "/", 0) == 0);
        if (holds && root.size() > best.size())
            best = root;
    }
    return best;
}

std::string MemoryFileSystem::currentFolderOf(const std::string& drive)
{
    if (m_style.separator != '\\')
        return drive;
    const std::string key = keyOf(drive.substr(0, 2));
    if (const auto kept = m_driveCurrent.find(key); kept != m_driveCurrent.end())
        return kept->second;
    // Lacking a kept folder, the drive root is used with its stored spelling, else rebuilt with an
    // uppercase letter: "d:" with no node gives D:\.
    if (const Node* root = find(key + "\\"))
        return root->path;
    return std::string { char(key[0] - 'a' + 'A'), ':', '\\' };
}

bool MemoryFileSystem::isFile(const std::string& path)
{
    const Node* node = path.empty() ? nullptr : find(path);
    return node && !node->folder;
}

std::string MemoryFileSystem::removeFile(const std::string& path)
{
    event("remove:" + path);
    Node* node = find(path);
    // The event is sent first, so removals of missing paths are recorded even though they succeed.
    if (!node)
        return {}; // as the system's removal: nothing there is nothing to fail
    if (node->folder)
        return "ce n'est pas un fichier";
    if (!node->deleteError.empty())
        return node->deleteError;
    remove(path);
    return {};
}

settings::SettingsFileRead MemoryFileSystem::readSettings()
{
    event("settings:read");
    settings::SettingsFileRead read;
    read.path = text::pathFromUtf8(settingsPath);
    // A read error wins over any stored text; with neither, the file counts as not found.
    if (!settingsReadError.empty()) {
        read.found = true;
        read.error = settingsReadError;
    } else if (settingsText) {
        read.found = true;
        read.text = *settingsText;
    }
    return read;
}

settings::SettingsFileWrite MemoryFileSystem::writeSettings(const settings::FolderSettings& settings)
{
    settings::SettingsFileWrite write;
    write.path = text::pathFromUtf8(settingsPath);
    if (!settingsWriteError.empty()) {
        event("settings:refused");
        write.error = settingsWriteError;
        return write;
    }
    event("settings:write");
    const std::string line = settings::formatSettingsLine(settings);
    settingsWritten.push_back(line);
    // After a successful write, the next read returns exactly this line ended by CR LF; every
    // written line is also kept in order.
    settingsText = line + "\r\n";
    return write;
}

void MemoryFileSystem::event(const std::string& word) const
{
    // Without a hook set, events are dropped.
    if (onEvent)
        onEvent(word);
}

} // namespace vexar::desktest
