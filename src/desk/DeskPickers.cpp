#include "desk/Desk.h"
#include "desk/Messages.h"
#include "desk/PathLabels.h"

#include <algorithm>

namespace vexar::desk {

using messages::kStoppedCaption;
using messages::kWaiting;

// ---------------------------------------------------------------------------------------------
// Reading folders

namespace {

// Folder names compare as the file system does: without regard to case on Windows.
bool sameFolder(const text::PathStyle& style, const std::string& a, const std::string& b)
{
    if (style.separator != '\\')
        return a == b;
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The folders from the root down to this one: "C:\", "C:\A", "C:\A\B" (a network share's
// root is "\\server\share").
std::vector<std::string> chainOf(const text::PathStyle& style, const std::string& folder)
{
    const char sep = style.separator;
    std::size_t rootEnd = 0; // the root's length
    if (sep == '\\' && folder.rfind("\\\\", 0) == 0) {
        const std::size_t server = folder.find(sep, 2);
        const std::size_t share = server == std::string::npos ? server : folder.find(sep, server + 1);
        rootEnd = share == std::string::npos ? folder.size() : share;
    } else {
        const std::size_t first = folder.find(sep);
        rootEnd = first == std::string::npos ? folder.size() : first + 1;
    }
    std::vector<std::string> chain { folder.substr(0, rootEnd) };
    for (std::size_t at = rootEnd; at < folder.size();) {
        std::size_t next = folder.find(sep, at);
        if (next == std::string::npos)
            next = folder.size();
        if (next > at)
            chain.push_back(folder.substr(0, next));
        at = next + 1;
    }
    return chain;
}

} // namespace

void Desk::readFolder(FolderList& list)
{
    list.entries.clear();
    const std::vector<std::string> chain = chainOf(m_style, list.folder);
    int depth = 0;
    for (const std::string& ancestor : chain) {
        const std::string name = depth == 0 ? ancestor : fileNameOf(m_style, ancestor);
        list.entries.push_back({ name, ancestor, depth, true });
        ++depth;
    }
    DeskFileSystem::Listing listing = m_fs.subfolders(list.folder);
    std::sort(listing.names.begin(), listing.names.end(), lessByName);
    for (const std::string& name : listing.names)
        list.entries.push_back({ name, m_style.join(list.folder, name), depth, false });
    list.highlighted = int(chain.size()) - 1;
    // A folder whose subfolders cannot be listed says so, rather than showing none.
    if (!listing.error.empty() && listing.error != list.readError)
        showFailure(list.folder, listing.error);
    list.readError = listing.error;
}

bool Desk::readFiles(Element element, FileList& list, const std::string& keepSelected)
{
    DeskFileSystem::FileListing listing = m_fs.files(list.folder, list.pattern);
    // A folder that stays unreadable is reported once, not at every tick of the automatic mode,
    // so that a later failure shown to the operator is not overwritten every second.
    const bool newFailure = !listing.error.empty() && listing.error != list.readError;
    list.readError = listing.error;

    // The automatic mode re-reads its folder every second: the listing of an unchanged folder
    // comes in the same order, and needs no sorting again.
    std::vector<std::string>& raw = m_rawListings[element];
    bool sameNames = raw.size() == listing.files.size();
    for (std::size_t i = 0; sameNames && i < raw.size(); ++i)
        sameNames = raw[i] == listing.files[i].name;
    bool namesChanged = false;
    if (sameNames && list.entries.size() == listing.files.size()) {
        // Same files in the same order: only their sizes and times may have moved.
        std::vector<std::size_t>& order = m_sortOrders[element];
        for (std::size_t i = 0; i < order.size(); ++i)
            list.entries[i] = std::move(listing.files[order[i]]);
    } else {
        std::vector<std::size_t> order(listing.files.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return lessByName(listing.files[a].name, listing.files[b].name);
        });
        raw.clear();
        for (const FileEntry& file : listing.files)
            raw.push_back(file.name);
        std::vector<std::string> names;
        list.entries.clear();
        for (std::size_t i : order) {
            names.push_back(listing.files[i].name);
            list.entries.push_back(std::move(listing.files[i]));
        }
        namesChanged = names != list.names;
        list.names = std::move(names);
        m_sortOrders[element] = std::move(order);
    }

    list.selected = -1;
    if (!keepSelected.empty()) {
        const auto found = std::find(list.names.begin(), list.names.end(), keepSelected);
        if (found != list.names.end())
            list.selected = int(found - list.names.begin());
    }
    if (newFailure)
        showFailure(list.folder, list.readError);
    return namesChanged;
}

// ---------------------------------------------------------------------------------------------
// Setters and the reactions they set off

void Desk::setLabel(Element element, const std::string& text)
{
    std::string& value = label(element);
    if (value == text)
        return;
    value = text;
    m_view.changed(element);
}

void Desk::setNomFic(const std::string& text)
{
    // NomFic reacts to every assignment that alters it by showing the full name of the chosen
    // start list again, so its text always follows that rule whatever was assigned.
    if (m_s.NomFic == text)
        return;
    setLabel(Element::NomFic, fullFileName(m_style, m_s.Fichier.folder, m_s.Fichier.selectedName()));
}

bool Desk::setDrive(Element element, const std::string& wanted)
{
    DriveList& list = drives(element);
    const std::string drive = wanted.empty() ? std::string() : m_fs.driveOf(wanted);
    if (drive.empty())
        return false;
    if (drive == list.drive)
        return true;
    if (std::find(list.drives.begin(), list.drives.end(), drive) == list.drives.end()) {
        // A volume mounted since the list was drawn.
        list.drives = m_fs.drives();
        if (std::find(list.drives.begin(), list.drives.end(), drive) == list.drives.end())
            return false;
    }
    list.drive = drive;
    m_view.changed(element);

    // The drive opens on the last folder shown on it during the run, else on the folder the
    // system keeps for it (its root, unless it keeps another).
    const Element folderList = folderListOf(element);
    const auto last = list.lastFolders.find(drive);
    if (last != list.lastFolders.end() && setFolder(folderList, last->second))
        return true;
    if (setFolder(folderList, m_fs.currentFolderOf(drive)))
        return true;
    // The drive cannot be read (no medium, a lost network volume): keep the folder shown, and
    // the drive list with it, so that the chain stays usable.
    showFailure(drive, "lecteur illisible");
    followFolder(element, folders(folderList).folder);
    return false;
}

void Desk::followFolder(Element element, const std::string& folder)
{
    DriveList& list = drives(element);
    const std::string drive = m_fs.driveOf(folder);
    if (drive.empty())
        return; // a network share lies on no drive
    list.lastFolders[drive] = folder;
    if (drive == list.drive)
        return;
    if (std::find(list.drives.begin(), list.drives.end(), drive) == list.drives.end())
        list.drives = m_fs.drives();
    list.drive = drive;
    m_view.changed(element);
}

bool Desk::setFolder(Element element, const std::string& wanted)
{
    FolderList& list = folders(element);
    std::string error;
    const std::string folder = wanted.empty() ? std::string() : m_fs.openFolder(wanted, error);
    if (folder.empty())
        return false;
    if (sameFolder(m_style, folder, list.folder))
        return true;
    list.folder = folder;
    readFolder(list);
    m_view.changed(element);
    folderChangedReaction(element);
    return true;
}

void Desk::folderChangedReaction(Element element)
{
    const std::string folder = folders(element).folder;
    followFolder(driveListOf(element), folder);
    switch (element) {
    case Element::Repertoire:
        setFileFolder(Element::Fichier, folder);
        break;
    case Element::Repertoire2:
        setFileFolder(Element::Fichier2, folder);
        break;
    case Element::Dirlif:
        setFileFolder(Element::Filelif, folder);
        // Another return folder: the reports converted into the former one are converted
        // again into it, at the next look that finds them unchanged.
        for (auto& [name, watch] : m_reports)
            watch = { ReportWatch::Stage::Waiting, watch.size, watch.modified, false };
        if (!m_s.List2.empty()) {
            m_s.List2.clear();
            m_view.changed(Element::List2);
        }
        break;
    case Element::Dircsv:
        setLabel(Element::Fcsv, folder);
        break;
    case Element::TmpDir:
        setLabel(Element::TempName, folder);
        break;
    default:
        break;
    }
}

bool Desk::setFileFolder(Element element, const std::string& wanted)
{
    FileList& list = files(element);
    std::string error;
    const std::string folder = wanted.empty() ? std::string() : m_fs.openFolder(wanted, error);
    if (folder.empty())
        return false;
    if (sameFolder(m_style, folder, list.folder))
        return true;
    list.folder = folder;
    list.readError.clear();
    readFiles(element, list, {});
    m_view.changed(element);
    fileFolderChangedReaction(element);
    return true;
}

void Desk::fileFolderChangedReaction(Element element)
{
    switch (element) {
    case Element::Fichier:
        // The full-name rule ends the label in a separator, since nothing is selected: the
        // folder-label step that follows in the other chains has nothing left to add here.
        setNomFic(m_s.Fichier.folder);
        break;
    case Element::Fichier2:
        setLabel(Element::NomFic2, folderLabel(m_style, m_s.Fichier2.folder));
        // the automatic mode hears of the folder it now looks at
        if (m_running)
            watchResultsFolder();
        break;
    case Element::Filelif:
        setLabel(Element::Flif, folderLabel(m_style, m_s.Filelif.folder));
        break;
    default:
        break;
    }
}

void Desk::refreshFiles(Element element)
{
    FileList& list = files(element);
    const int selected = list.selected;
    // An idle tick re-reads thousands of names: the reading says whether any changed.
    if (readFiles(element, list, list.selectedName()) || list.selected != selected)
        m_view.changed(element);
}

void Desk::selectFile(Element element, int row)
{
    FileList& list = files(element);
    if (list.selected == row)
        return;
    list.selected = row;
    m_view.changed(element);
}

void Desk::fileClickedReaction(Element element)
{
    switch (element) {
    case Element::Fichier: {
        setLabel(Element::NomFic, fullFileName(m_style, m_s.Fichier.folder, m_s.Fichier.selectedName()));
        // The start-list tab is at hand in the middle of a meeting: a mode that stops must say so.
        const bool wasRunning = m_running;
        wait(kStoppedCaption, kWaiting);
        if (wasRunning)
            showStatus(messages::kStoppedByStartList);
        break;
    }
    case Element::Fichier2: {
        const std::string name = m_s.Fichier2.selectedName();
        setLabel(Element::NomFic2, fullFileName(m_style, m_s.Fichier2.folder, name));
        setLabel(Element::NomFic3, name);
        break;
    }
    case Element::Filelif:
        setLabel(Element::Flif, m_s.Filelif.folder);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// What the operator does with the pickers

void Desk::driveChosen(Element element, const std::string& drive)
{
    if (!setDrive(element, drive))
        m_view.changed(element); // the list shows the drive it keeps
}

void Desk::folderOpened(Element element, int row)
{
    FolderList& list = folders(element);
    if (row < 0 || row >= int(list.entries.size()))
        return;
    const std::string target = list.entries[std::size_t(row)].folder;
    std::string error;
    if (m_fs.openFolder(target, error).empty()) {
        // A folder that vanished since the list was drawn: draw the list again so that it
        // shows what is there now.
        showFailure(target, error);
        readFolder(list);
        m_view.changed(element);
        return;
    }
    setFolder(element, target);
}

void Desk::folderClicked(Element element, int row)
{
    FolderList& list = folders(element);
    if (row < 0 || row >= int(list.entries.size()))
        return;
    list.highlighted = row;
    switch (element) {
    case Element::Repertoire:
        refreshFiles(Element::Fichier);
        break;
    case Element::Repertoire2:
        refreshFiles(Element::Fichier2);
        setFileFolder(Element::Fichier2, m_s.Repertoire2.folder);
        break;
    default:
        break;
    }
}

void Desk::fileClicked(Element element, int row)
{
    FileList& list = files(element);
    if (row < 0 || row >= int(list.names.size()))
        return;
    selectFile(element, row);
    fileClickedReaction(element);
}

void Desk::fileDoubleClicked(Element element, int row)
{
    if (element != Element::Filelif || row < 0 || row >= int(m_s.Filelif.names.size()))
        return;
    resetReturnFiles();
}

} // namespace vexar::desk
