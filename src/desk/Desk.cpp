#include "desk/Desk.h"

#include "desk/NewResultsFiles.h"
#include "desk/PathLabels.h"
#include "settings/SettingsLine.h"
#include "text/Counted.h"
#include "text/Encoding.h"
#include "text/Spaces.h"

#include <algorithm>
#include <cassert>
#include <string_view>

namespace vexar::desk {

namespace {

const std::string kRunningCaption = "&Arr\xC3\xAAt";
const std::string kStoppedCaption = "&Marche";
const std::string kWaiting = "En Attente";

using text::counted;

std::string quoted(const std::string& text)
{
    return "\xC2\xAB " + text + " \xC2\xBB";
}

// "épreuve 12, tour F, série 1": the identifiers that open a race record.
std::string raceOf(const std::string& raceRecord)
{
    std::string fields[3];
    std::size_t at = 0;
    for (std::string& field : fields) {
        const std::size_t end = raceRecord.find(';', at);
        if (end == std::string::npos)
            return {};
        field = text::windows1252ToUtf8(std::string_view(raceRecord).substr(at, end - at));
        at = end + 1;
    }
    return "\xC3\xA9preuve " + fields[0] + ", tour " + fields[1] + ", s\xC3\xA9rie " + fields[2];
}

} // namespace

Desk::Desk(DeskFileSystem& fileSystem, DeskView& view)
    : m_fs(fileSystem)
    , m_view(view)
    , m_style(fileSystem.style())
    , m_keeper(fileSystem, m_s.records)
{
    m_s.Fichier.pattern = "*.evt";
    m_s.Fichier2.pattern = "*.cl";
    m_s.Filelif.pattern = std::string(results::kRaceReturnFileName);

    // Every picker starts on the process's current folder, every drive list on its drive.
    const std::string start = m_fs.currentFolder();
    const std::vector<std::string> drives = m_fs.drives();
    const std::string drive = m_fs.driveOf(start);
    for (Element d :
        { Element::Unite, Element::Drivecsv, Element::Unite2, Element::Drivelif, Element::TmpDrive }) {
        DriveList& list = this->drives(d);
        list.drives = drives;
        list.drive = drive;
        if (!drive.empty())
            list.lastFolders[drive] = start;
    }
    for (Element f :
        { Element::Repertoire, Element::Dircsv, Element::Repertoire2, Element::Dirlif, Element::TmpDir }) {
        FolderList& list = folders(f);
        list.folder = start;
        readFolder(list);
    }
    for (Element f : { Element::Fichier, Element::Fichier2, Element::Filelif }) {
        FileList& list = files(f);
        list.folder = start;
        readFiles(f, list, {});
    }
}

// ---------------------------------------------------------------------------------------------
// Elements by name

DriveList& Desk::drives(Element element)
{
    switch (element) {
    case Element::Unite:
        return m_s.Unite;
    case Element::Drivecsv:
        return m_s.Drivecsv;
    case Element::Unite2:
        return m_s.Unite2;
    case Element::Drivelif:
        return m_s.Drivelif;
    case Element::TmpDrive:
        return m_s.TmpDrive;
    default:
        break;
    }
    assert(!"not a drive list");
    return m_s.Unite;
}

FolderList& Desk::folders(Element element)
{
    switch (element) {
    case Element::Repertoire:
        return m_s.Repertoire;
    case Element::Dircsv:
        return m_s.Dircsv;
    case Element::Repertoire2:
        return m_s.Repertoire2;
    case Element::Dirlif:
        return m_s.Dirlif;
    case Element::TmpDir:
        return m_s.TmpDir;
    default:
        break;
    }
    assert(!"not a folder list");
    return m_s.Repertoire;
}

FileList& Desk::files(Element element)
{
    switch (element) {
    case Element::Fichier:
        return m_s.Fichier;
    case Element::Fichier2:
        return m_s.Fichier2;
    case Element::Filelif:
        return m_s.Filelif;
    default:
        break;
    }
    assert(!"not a file list");
    return m_s.Fichier;
}

std::string& Desk::label(Element element)
{
    switch (element) {
    case Element::NomFic:
        return m_s.NomFic;
    case Element::Fcsv:
        return m_s.Fcsv;
    case Element::NomFic2:
        return m_s.NomFic2;
    case Element::NomFic3:
        return m_s.NomFic3;
    case Element::Flif:
        return m_s.Flif;
    case Element::fonctionauto:
        return m_s.fonctionauto;
    case Element::Heure:
        return m_s.Heure;
    case Element::StyleCamera:
        return m_s.StyleCamera;
    case Element::statusLine:
        return m_s.statusLine;
    case Element::returnCounts:
        return m_s.returnCounts;
    case Element::TempName:
        return m_s.TempName;
    default:
        break;
    }
    assert(!"not a label");
    return m_s.statusLine;
}

Element Desk::driveListOf(Element folderList)
{
    switch (folderList) {
    case Element::Repertoire:
        return Element::Unite;
    case Element::Dircsv:
        return Element::Drivecsv;
    case Element::Repertoire2:
        return Element::Unite2;
    case Element::Dirlif:
        return Element::Drivelif;
    default:
        return Element::TmpDrive;
    }
}

Element Desk::folderListOf(Element driveList)
{
    switch (driveList) {
    case Element::Unite:
        return Element::Repertoire;
    case Element::Drivecsv:
        return Element::Dircsv;
    case Element::Unite2:
        return Element::Repertoire2;
    case Element::Drivelif:
        return Element::Dirlif;
    default:
        return Element::TmpDir;
    }
}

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
    case Element::Fichier:
        setLabel(Element::NomFic, fullFileName(m_style, m_s.Fichier.folder, m_s.Fichier.selectedName()));
        wait(kStoppedCaption, kWaiting);
        break;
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

// ---------------------------------------------------------------------------------------------
// The main window's life

void Desk::startUp()
{
    arrangePages();
    showReturnCounts();
    setTimer(false, m_s.Timer1.interval);
    readSettings();
    showCameraFormat();
    m_settingsAfterStartUp = currentSettings();
    // What the return folder holds already: the next conversion continues it or sets it aside.
    if (const std::string found = m_keeper.describe(m_s.Flif, results::ReturnFolderText::Trimmed); !found.empty())
        showStatus(found);
}

void Desk::arrangePages()
{
    m_view.closeStartListWindow();
    // The selected tab's page comes into the window at its place, enabled; every other page
    // goes out of it, disabled.
    const int shown = m_s.tabs[std::size_t(m_s.tbsOptions)].page;
    for (int page = 0; page < int(m_s.picOptions.size()); ++page)
        m_s.picOptions[std::size_t(page)]
            = page == shown ? Page { mainWindow().shownLeft(page), true } : Page { kPageOutOfWindow, false };
    m_s.cameraFormatShown = shown == 0;
    m_view.changed(Element::tbsOptions);
}

void Desk::tabClicked(int tab)
{
    if (tab < 0 || tab >= int(m_s.tabs.size()))
        return;
    m_s.tbsOptions = tab;
    arrangePages();
}

void Desk::nextTab()
{
    m_s.tbsOptions = m_s.tbsOptions >= int(m_s.tabs.size()) - 1 ? 0 : m_s.tbsOptions + 1;
    arrangePages();
}

void Desk::versionChosen()
{
    m_view.showVersionBox("Version Soft VexarSorvane", "Version 2025_6 du 06/2025_LMCQ_Sorvane");
}

void Desk::showCameraFormat()
{
    if (m_s.StarFormat == 1)
        setLabel(Element::StyleCamera, " StartList pour Cam\xC3\xA9ra LMC STAR");
    else
        setLabel(Element::StyleCamera, "StartList pour Cam\xC3\xA9ra Lumiscope");
    const int state = m_s.StarFormat == 1 ? 1 : 0;
    if (m_s.StarFormat != state) {
        m_s.StarFormat = state;
        m_view.changed(Element::StarFormat);
    }
}

void Desk::starFormatClicked()
{
    m_s.StarFormat = m_s.StarFormat == 1 ? 0 : 1;
    m_view.changed(Element::StarFormat);
    showCameraFormat();
}

settings::FolderSettings Desk::currentSettings() const
{
    settings::FolderSettings current;
    current.startListFolder = m_s.Fichier.folder;
    current.cameraListFolder = m_s.Dircsv.folder;
    current.resultsFolder = m_s.Repertoire2.folder;
    current.returnFolder = m_s.Filelif.folder;
    current.tempListFolder = m_s.TmpDir.folder;
    current.starFormat = settings::starFormatFlag(m_s.StarFormat == 0 ? 0 : 1);
    return current;
}

settings::FolderSettings Desk::settingsToWrite() const
{
    settings::FolderSettings written = currentSettings();
    std::string* fields[] = { &written.startListFolder, &written.cameraListFolder, &written.resultsFolder,
        &written.returnFolder, &written.tempListFolder };
    const std::string* shown[] = { &m_settingsAfterStartUp.startListFolder,
        &m_settingsAfterStartUp.cameraListFolder, &m_settingsAfterStartUp.resultsFolder,
        &m_settingsAfterStartUp.returnFolder, &m_settingsAfterStartUp.tempListFolder };
    for (const auto& [field, text] : m_settingsReading.unrestored) {
        // The camera format is the box's own state: a click is the operator's choice of it.
        if (field < 1 || field > 5)
            continue;
        if (*fields[field - 1] == *shown[field - 1])
            *fields[field - 1] = text;
    }
    return written;
}

bool Desk::writeSettings()
{
    if (m_settingsUnreadable)
        return true;
    const settings::SettingsFileWrite write = m_fs.writeSettings(settingsToWrite());
    if (write.ok())
        return true;
    showFailure("TempDir.ini", write.error);
    return false;
}

void Desk::endProgram()
{
    m_ended = true;
    m_view.endProgram(m_exitWriteFailed ? 1 : 0);
}

void Desk::cmdCancelClicked()
{
    if (m_ended)
        return;
    setTimer(false, m_s.Timer1.interval);
    // Settings that cannot be written keep the window open once, with the reason in the
    // status line; the next exit ends the program without them.
    const bool written = writeSettings();
    if (!written && !m_exitWriteFailed) {
        m_exitWriteFailed = true;
        showStatus(m_s.statusLine + " \xE2\x80\x94 Sortir de nouveau pour quitter sans les enregistrer");
        return;
    }
    m_exitWriteFailed = !written; // the status says whether the settings were saved
    endProgram();
}

void Desk::windowClosing()
{
    if (m_ended)
        return;
    const bool written = writeSettings();
    if (!written && !m_exitWriteFailed) {
        m_exitWriteFailed = true;
        showStatus(m_s.statusLine + " \xE2\x80\x94 fermer de nouveau pour quitter sans les enregistrer");
        return;
    }
    m_exitWriteFailed = !written;
    endProgram();
}

// ---------------------------------------------------------------------------------------------
// The automatic mode

void Desk::setTimer(bool enabled, int interval)
{
    if (m_s.Timer1.enabled == enabled && m_s.Timer1.interval == interval)
        return;
    m_s.Timer1 = { enabled, interval };
    m_view.changed(Element::Timer1);
}

void Desk::fonctionautoClicked()
{
    // The state decides, not the timer: after an exit that could not write the settings the
    // timer is off while the mode still runs, and this click stops it.
    if (m_running)
        stopAutomaticMode();
    else
        startAutomaticMode();
}

void Desk::startAutomaticMode()
{
    setTimer(true, m_s.Timer1.interval);
    setLabel(Element::fonctionauto, kRunningCaption);
    setLabel(Element::Heure, m_fs.timeOfDay());
    readResultsFolder();
    // As a click on the first report does: NomFic2 and NomFic3 name it. An empty list has none.
    fileClicked(Element::Fichier2, 0);
    sweep();
    m_running = true;
    refreshFiles(Element::Filelif);
}

void Desk::stopAutomaticMode()
{
    setTimer(false, m_s.Timer1.interval);
    setLabel(Element::fonctionauto, kStoppedCaption);
    setLabel(Element::Heure, kWaiting);
    m_running = false;
    refreshFiles(Element::Filelif);
}

void Desk::timerTicked()
{
    // A tick the window delivers after the timer was switched off belongs to no look.
    if (!m_s.Timer1.enabled)
        return;
    // The first look comes late; every later one a second after the previous.
    setTimer(m_s.Timer1.enabled, kPeriodMs);
    setLabel(Element::Heure, m_fs.timeOfDay());
    readResultsFolder();
    sweep();
    refreshFiles(Element::Filelif);
}

void Desk::readResultsFolder()
{
    refreshFiles(Element::Fichier2);
    refreshFiles(Element::Fichier);
    // A folder that cannot be read has been reported by its reading; say when it is back.
    if (!m_s.Fichier2.readError.empty()) {
        m_resultsFolderUnreadable = true;
    } else if (m_resultsFolderUnreadable) {
        m_resultsFolderUnreadable = false;
        showStatus(m_s.Fichier2.folder + " : dossier de nouveau lisible");
    }
}

void Desk::sweep()
{
    // One pass over the listing as last read: conversions do not change it. A report is
    // converted once it has stopped changing: the same size and time at two looks, and no
    // program holding it open for writing where the system can tell. Only what the program
    // saw decides, never the file's time against the clock, which a share may set apart.
    // Reports found at the start of the mode take the first tick as their second look; a
    // converted report that changes waits until it is still again and replaces its race.
    const std::vector<FileEntry>& entries = m_s.Fichier2.entries;
    const std::string folder = m_s.Fichier2.folder;
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FileEntry& report = entries[i];
        auto [known, added] = m_reports.try_emplace(report.name);
        ReportWatch& watch = known->second;
        const bool sameLook = !added && watch.size == report.size && watch.modified == report.modified;
        if (watch.stage != ReportWatch::Stage::Waiting) {
            if (!sameLook)
                watch = { ReportWatch::Stage::Waiting, report.size, report.modified,
                    watch.stage == ReportWatch::Stage::Converted };
            continue;
        }
        if (sameLook && !m_fs.isBeingWritten(sweepFileName(m_style, folder, report.name))) {
            due.push_back(i);
            continue;
        }
        watch.size = report.size;
        watch.modified = report.modified;
    }
    if (due.empty())
        return;

    // A long batch lets the window repaint its progress now and then, so that it never looks
    // frozen; it handles no other event meanwhile.
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastProgress = Clock::now();
    for (std::size_t done = 0; done < due.size(); ++done) {
        if (m_progressInterval && due.size() > 1 && Clock::now() - lastProgress >= *m_progressInterval) {
            lastProgress = Clock::now();
            m_s.statusLine = std::to_string(done) + " / " + std::to_string(due.size()) + " \xE2\x80\xA6";
            m_s.statusIsProgress = true;
            m_view.changed(Element::statusLine);
            m_view.batchProgress(done, due.size());
        }
        convertInSweep(folder, entries[due[done]]);
    }
}

void Desk::convertInSweep(const std::string& folder, const FileEntry& report)
{
    const std::string name = report.name;
    // Recorded first: a report that fails to convert is not tried again every second.
    if (std::find(m_s.List2.begin(), m_s.List2.end(), name) == m_s.List2.end()) {
        const std::size_t at = sortedPlace(m_s.List2, name);
        m_s.List2.insert(m_s.List2.begin() + std::ptrdiff_t(at), name);
        m_view.rowsReplaced(Element::List2, at, 0, 1);
    }
    setLabel(Element::NomFic2, sweepFileName(m_style, folder, name));
    setLabel(Element::NomFic3, name);
    m_reportChanged = m_reports[name].convertedBefore;
    const bool converted = ConverClLif(m_s.NomFic2, m_s.NomFic3).ok();
    m_reportChanged = false;
    m_reports[name] = { converted ? ReportWatch::Stage::Converted : ReportWatch::Stage::Failed, report.size,
        report.modified, false };
}

void Desk::wait(const std::string& caption, const std::string& waiting)
{
    setTimer(false, m_s.Timer1.interval);
    setLabel(Element::fonctionauto, caption);
    setLabel(Element::Heure, waiting);
    m_running = false;
}

// ---------------------------------------------------------------------------------------------
// Conversions and the reset

results::ReturnFileKeeper& Desk::keeper()
{
    // The folder beside the settings is made only once a copy may be needed.
    if (!m_copiesFolderKnown) {
        m_keeper.setCopiesFolder(m_fs.copiesFolder());
        m_copiesFolderKnown = true;
    }
    return m_keeper;
}

results::ResultsConversionResult Desk::ConverClLif(const std::string& report, const std::string& name)
{
    results::ResultsConversionResult result;
    const std::size_t races = m_s.records.raceRecords.size();
    const std::size_t athletes = m_s.records.athleteRecords.size();

    // A label that names a folder, or a report gone since it was listed, is said as such; an
    // empty label is left to the run, which says that no report was chosen.
    const bool namesFolder = !report.empty() && report.back() == m_style.separator;
    if (namesFolder || (!report.empty() && !m_fs.isFile(report))) {
        std::string error;
        const bool folder = namesFolder || !m_fs.openFolder(report, error).empty();
        result.failure = folder ? "aucun fichier de résultats choisi dans ce dossier"
                                : "fichier de résultats introuvable (déplacé ou supprimé)";
    } else {
        results::ResultsConversionInput input;
        input.resultsFile = report;
        input.fileName = name;
        input.returnFolder = m_s.Flif;
        input.starFormat = m_s.StarFormat == 1;
        input.tempFolder = m_s.TmpDir.folder;
        result = results::convertResultsReport(input, m_fs, keeper());
    }
    showRecordChanges(result, races, athletes);

    // The return files were rewritten (or tried to be): the operator sees the file as it is now.
    if (result.titleBlockEnded)
        refreshFiles(Element::Filelif);
    showReturnCounts();
    for (const std::string& notice : result.notices)
        showStatus(notice);
    const std::string file = fileNameOf(m_style, report);
    if (!result.ok()) {
        showFailure(file.empty() ? report : file, result.failure);
        return result;
    }
    const std::string athletesNow = counted(result.athleteRecordsAdded, "athlète", "athlètes");
    std::string line;
    if (result.splice.replaced && m_reportChanged)
        line = file + " a changé : ses résultats sont remplacés (" + athletesNow + ", avant "
            + std::to_string(result.splice.athletesBefore) + ")";
    else if (result.splice.replaced)
        line = file + " converti : ses résultats remplacent ceux de la même course (" + athletesNow + ", avant "
            + std::to_string(result.splice.athletesBefore) + ")";
    else
        line = file + " converti : " + counted(result.raceRecordsAdded, "course", "courses") + ", " + athletesNow;
    const std::size_t raceRow = result.splice.races.at;
    if (const std::string race = raceRow < m_s.records.raceRecords.size() && result.raceRecordsAdded > 0
                && !result.listsReplaced
            ? raceOf(m_s.records.raceRecords[raceRow])
            : std::string();
        !race.empty())
        line += " (" + race + ")";
    // A report read as UTF-8 whose characters the return files cannot all hold says so.
    for (const std::string& warning : result.warnings)
        line += " ; " + warning;
    showStatus(line);
    return result;
}

void Desk::showRecordChanges(
    const results::ResultsConversionResult& result, std::size_t races, std::size_t athletes)
{
    const auto tell = [this](Element list, std::size_t before, const std::vector<std::string>& now,
                          const results::ListSplice& splice, bool whole) {
        if (whole) {
            if (before != 0 || !now.empty())
                m_view.rowsReplaced(list, 0, before, now.size());
        } else if (splice.removed != 0 || splice.inserted != 0) {
            m_view.rowsReplaced(list, splice.at, splice.removed, splice.inserted);
        }
    };
    // Records taken in from the files, or the header put first, change the whole list.
    const bool whole = result.listsReplaced || races == 0 || athletes == 0;
    if (!whole && !result.titleBlockEnded)
        return;
    tell(Element::List1, races, m_s.records.raceRecords, result.splice.races, whole);
    tell(Element::ListTemps, athletes, m_s.records.athleteRecords, result.splice.athletes, whole);
}

void Desk::cllifClicked()
{
    wait(" " + kStoppedCaption + " ", " " + kWaiting + " ");
    refreshFiles(Element::Filelif);
    ConverClLif(m_s.NomFic2, m_s.NomFic3);
}

void Desk::resetReturnFiles()
{
    const std::size_t races = m_s.records.raceRecords.size();
    const std::size_t athletes = m_s.records.athleteRecords.size();
    const results::ReturnFileKeeper::Outcome outcome
        = keeper().reset(m_s.Flif, results::ReturnFolderText::Trimmed);
    if (races != 0)
        m_view.rowsReplaced(Element::List1, 0, races, 0);
    if (athletes != 0)
        m_view.rowsReplaced(Element::ListTemps, 0, athletes, 0);
    std::string copy;
    for (const std::string& notice : outcome.notices)
        copy += " (" + notice + ")";
    if (outcome.failures.empty()) {
        showStatus("Fichiers de retour effacés : la prochaine conversion les recommence" + copy);
    } else {
        std::string text = "Fichiers de retour non effacés";
        for (const std::string& failure : outcome.failures)
            text += (&failure == &outcome.failures.front() ? " : " : " ; ") + failure;
        showStatus(text + copy + " (la prochaine conversion les remplace)");
    }
    showReturnCounts();
    m_view.changed(Element::Flif);
    refreshFiles(Element::Filelif);
}

void Desk::showReturnCounts()
{
    // The lists hold the header first, once a conversion has put it there.
    const auto records
        = [](const std::vector<std::string>& list) { return list.empty() ? 0 : list.size() - 1; };
    setLabel(Element::returnCounts,
        counted(records(m_s.records.raceRecords), "course", "courses") + ", "
            + counted(records(m_s.records.athleteRecords), "athl\xC3\xA8te", "athl\xC3\xA8tes"));
}

void Desk::evtcsvClicked()
{
    m_view.openStartListWindow();
}

startlist::StartListOutcome Desk::runStartList()
{
    startlist::StartListInput input;
    input.startListFile = m_s.NomFic;
    input.starFormat = m_s.StarFormat == 1;
    input.tempFolder = m_s.TmpDir.folder;
    input.cameraFolder = m_s.Dircsv.folder;
    startlist::StartListOutcome outcome = startlist::convertStartList(input);

    std::vector<std::string> problems;
    if (!outcome.ok())
        problems.push_back(outcome.failure);
    for (const std::string& failure : outcome.writeFailures)
        problems.push_back(failure);
    for (const std::string& key : outcome.skippedRaceKeys)
        problems.push_back("course " + quoted(text::windows1252ToUtf8(key))
            + " : nom impossible pour un fichier temporaire");
    if (problems.empty()) {
        std::string line = input.startListFile + " converti : Startlist.csv ("
            + std::to_string(outcome.cameraRecords.size()) + " enregistrements) dans " + input.cameraFolder;
        for (const std::string& warning : outcome.warnings)
            line += " ; " + warning;
        showStatus(line);
    } else {
        std::string text;
        for (const std::string& problem : problems)
            text += (text.empty() ? "" : " ; ") + problem;
        showStatus(text);
    }
    return outcome;
}

void Desk::showStatus(const std::string& text)
{
    m_s.statusIsProgress = false;
    setLabel(Element::statusLine, text);
    journal(text);
}

void Desk::journal(const std::string& text)
{
    const std::string line = m_fs.timeOfDay() + "  " + text;
    m_s.journal.push_front(line);
    std::size_t added = 1;
    // The journal file is the timing judge's record; a file that cannot be written never
    // stops a conversion, and is said once.
    if (const std::string error = m_fs.appendJournal(line); !error.empty() && !m_journalFileFailed) {
        m_journalFileFailed = true;
        m_s.journal.push_front(m_fs.timeOfDay() + "  journal du jour non enregistré : " + error);
        ++added;
    }
    while (m_s.journal.size() > kJournalLines)
        m_s.journal.pop_back();
    m_view.journalLinesAdded(added);
}

void Desk::showFailure(const std::string& file, const std::string& reason)
{
    showStatus(file.empty() ? reason : file + " : " + reason);
}

} // namespace vexar::desk
