/*
 * Builds the operator's desk and runs the main window's life: where the pickers start, lookups of
 * elements by name, tab pages, the camera-format box, the exit with its settings write, and the
 * start-list conversion. All shown state lives in m_s, and each change is told to m_view through
 * changed(Element). The constructor picks the start and temporary folders by whether the program
 * is installed, then startOn fills every drive, folder and file list. startUp reads the settings
 * and then keeps a copy of them, which settingsToWrite later compares against. Every exit path,
 * whether the button or the close box, goes through leave, then writeSettings, then endProgram.
 */
#include "desk/Desk.h"

#include "desk/Messages.h"
#include "desk/PathLabels.h"
#include "settings/SettingsLine.h"
#include "text/Counted.h"
#include "text/Encoding.h"

#include <algorithm>
#include <cassert>

namespace vexar::desk {

// m_keeper is given m_s.records; the header declares m_s before m_keeper, so the records are
// already built when the keeper takes them.
Desk::Desk(DeskFileSystem& fileSystem, DeskView& view)
    : m_fs(fileSystem)
    , m_view(view)
    , m_style(fileSystem.style())
    , m_keeper(fileSystem, m_s.records)
{
    // The three file lists get their patterns before startOn reads them below.
    m_s.Fichier.pattern = "*.evt";
    m_s.Fichier2.pattern = "*.cl";
    m_s.Filelif.pattern = std::string(results::kRaceReturnFileName);

    // A program copied by hand starts where it was started: every picker on the process's
    // current folder. An installed one is started from its own folder, which its users share
    // and may not write to: it starts in the user's documents, and its temporary start lists go
    // to a folder of the user's own.
    m_place = m_fs.programPlace();
    const std::string current = m_fs.currentFolder();
    if (!m_place.installed) {
        startOn(current, current);
        return;
    }
    // An error from openFolder is not reported: an empty result simply falls back to the process's
    // current folder.
    std::string error;
    m_installedStart
        = m_place.documentsFolder.empty() ? std::string() : m_fs.openFolder(m_place.documentsFolder, error);
    if (m_installedStart.empty())
        m_installedStart = current;
    m_installedTemporary = installedTemporaryFolder(m_installedStart);
    startOn(m_installedStart, m_installedTemporary);
}

// Every drive list gets the same drive names; TmpDrive follows the temporary folder and the other
// four follow the start folder. A folder whose drive driveOf cannot tell is not remembered in
// lastFolders.
void Desk::startOn(const std::string& start, const std::string& temporary)
{
    const std::vector<std::string> drives = m_fs.drives();
    for (Element d :
        { Element::Unite, Element::Drivecsv, Element::Unite2, Element::Drivelif, Element::TmpDrive }) {
        const std::string& folder = d == Element::TmpDrive ? temporary : start;
        DriveList& list = this->drives(d);
        list.drives = drives;
        list.drive = m_fs.driveOf(folder);
        if (!list.drive.empty())
            list.lastFolders[list.drive] = folder;
    }
    for (Element f :
        { Element::Repertoire, Element::Dircsv, Element::Repertoire2, Element::Dirlif, Element::TmpDir }) {
        FolderList& list = folders(f);
        list.folder = f == Element::TmpDir ? temporary : start;
        readFolder(list);
    }
    for (Element f : { Element::Fichier, Element::Fichier2, Element::Filelif }) {
        FileList& list = files(f);
        list.folder = start;
        // No name to keep selected: each file list starts with nothing chosen.
        readFiles(f, list, {});
    }
}

// The start folder is used when there is no user folder, when makeFolder reports an error (a
// non-empty string), or when openFolder gives back nothing.
std::string Desk::installedTemporaryFolder(const std::string& start)
{
    if (m_place.userFolder.empty())
        return start;
    const std::string folder = m_style.join(m_place.userFolder, kUserTemporaryFolder);
    std::string error;
    const std::string opened
        = m_fs.makeFolder(folder).empty() ? m_fs.openFolder(folder, error) : std::string();
    return opened.empty() ? start : opened;
}

// Only an installed program moves a folder, and only one lying inside its program folder. For
// example, a results folder inside the program folder becomes m_installedStart. Each pair is
// recorded once, however often the same folder is stored.
std::string Desk::storedFolder(const std::string& folder, bool temporary)
{
    if (!m_place.installed || !liesWithin(m_style, folder, m_place.programFolder))
        return folder;
    const std::string& replacement = temporary ? m_installedTemporary : m_installedStart;
    if (replacement.empty() || liesWithin(m_style, replacement, m_place.programFolder))
        return folder; // nowhere better to go
    const std::pair<std::string, std::string> replaced { folder, replacement };
    if (std::find(m_replacedFolders.begin(), m_replacedFolders.end(), replaced) == m_replacedFolders.end())
        m_replacedFolders.push_back(replaced);
    return replacement;
}

// ---------------------------------------------------------------------------------------------
// Elements by name

DriveList& Desk::drives(Element element)
{
    // An element that is not a drive list trips the assert; with NDEBUG, where assert does
    // nothing, Unite is returned instead.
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

// Any other element, TmpDir among them, maps to TmpDrive; folderListOf below is the reverse
// mapping.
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
// The main window's life

void Desk::startUp()
{
    arrangePages();
    showReturnCounts();
    setTimer(false, m_s.Timer1.interval);
    readSettings();
    showCameraFormat();
    // The copy is taken after readSettings and showCameraFormat, so an indeterminate camera box
    // has already become unticked. settingsToWrite treats any folder still equal to this copy as
    // unchanged by the operator.
    m_settingsAfterStartUp = currentSettings();
    // What the return folder holds already: the next conversion continues it or sets it aside.
    if (const std::string found = m_keeper.describe(m_s.Flif, results::ReturnFolderText::Trimmed);
        !found.empty())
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
    // The camera-format box goes with page 0, the start-list page.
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
    // With two tabs, tab 1 goes to 0 and tab 0 goes to 1.
    m_s.tbsOptions = m_s.tbsOptions >= int(m_s.tabs.size()) - 1 ? 0 : m_s.tbsOptions + 1;
    arrangePages();
}

void Desk::versionChosen()
{
    m_view.showVersionBox("Version Soft VexarSorvane", "Version 2025_6 du 06/2025_LMCQ_Sorvane");
}

void Desk::showCameraFormat()
{
    const bool star = m_s.StarFormat == CheckState::Ticked;
    if (star)
        setLabel(Element::StyleCamera, " StartList pour Caméra LMC STAR");
    else
        setLabel(Element::StyleCamera, "StartList pour Caméra Lumiscope");
    // Shown, the box is ticked or not: an indeterminate one from the settings goes unticked.
    const CheckState state = star ? CheckState::Ticked : CheckState::Unticked;
    // The view is told only when the box's state really changes.
    if (m_s.StarFormat != state) {
        m_s.StarFormat = state;
        m_view.changed(Element::StarFormat);
    }
}

void Desk::journalDoubleClicked()
{
    const std::string file = m_fs.dayJournalFile();
    // dayJournalFile gives an empty path until a line has been written today in one of the
    // settings places.
    if (file.empty()) {
        showFailure("journal du jour", "aucun fichier encore aujourd'hui");
        return;
    }
    if (const std::string error = m_view.openFile(file); !error.empty())
        showFailure(file, error);
}

void Desk::starFormatClicked()
{
    // An indeterminate box is not Ticked, so a click makes it Ticked.
    m_s.StarFormat = m_s.StarFormat == CheckState::Ticked ? CheckState::Unticked : CheckState::Ticked;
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
    // Anything but Unticked is written as 1, indeterminate included.
    current.starFormat = settings::starFormatFlag(m_s.StarFormat == CheckState::Unticked ? 0 : 1);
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
    // Fields 1 to 5 pick the five folder entries in order, so field 3, for example, is
    // resultsFolder. The file's text wins only while the element still holds its start-up value.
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
    // An unreadable settings file counts as written, so the exit goes ahead and never overwrites
    // it.
    if (m_settingsUnreadable)
        return true;
    const settings::SettingsFileWrite write = m_fs.writeSettings(settingsToWrite());
    if (write.ok())
        return true;
    // showFailure puts the reason in the status line, and leave then appends how to leave anyway.
    showFailure("TempDir.ini", write.error);
    return false;
}

void Desk::endProgram()
{
    // Once ended, cmdCancelClicked and windowClosing do nothing.
    m_ended = true;
    m_view.endProgram(m_exitWriteFailed ? 1 : 0);
}

void Desk::cmdCancelClicked()
{
    if (m_ended)
        return;
    // The exit button stops the automatic mode's timer before trying to leave; the close box
    // leaves it running.
    setTimer(false, m_s.Timer1.interval);
    leave("Sortir de nouveau pour quitter sans les enregistrer");
}

void Desk::windowClosing()
{
    if (m_ended)
        return;
    leave("fermer de nouveau pour quitter sans les enregistrer");
}

void Desk::leave(std::string_view howToLeaveAnyway)
{
    // Settings that cannot be written keep the window open once, with the reason in the
    // status line; the next exit ends the program without them.
    const bool written = writeSettings();
    // On the first failed write the window stays open. On a second failed attempt the program ends
    // with exit status 1; if the second attempt succeeds, the flag is cleared and the status is 0.
    if (!written && !m_exitWriteFailed) {
        m_exitWriteFailed = true;
        showStatus(m_s.statusLine + " — " + std::string(howToLeaveAnyway));
        return;
    }
    m_exitWriteFailed = !written; // the exit status says whether the settings were saved
    endProgram();
}

// ---------------------------------------------------------------------------------------------
// The start-list conversion

void Desk::evtcsvClicked()
{
    m_view.openStartListWindow();
}

startlist::StartListOutcome Desk::runStartList()
{
    // The conversion takes its file, format and both folders from the elements as they stand now.
    startlist::StartListInput input;
    input.startListFile = m_s.NomFic;
    input.starFormat = m_s.StarFormat == CheckState::Ticked;
    input.tempFolder = m_s.TmpDir.folder;
    input.cameraFolder = m_s.Dircsv.folder;
    startlist::StartListOutcome outcome = startlist::convertStartList(input);

    std::vector<std::string> problems;
    if (!outcome.ok())
        problems.push_back(outcome.failure);
    for (const std::string& failure : outcome.writeFailures)
        problems.push_back(failure);
    // Race keys are Windows-1252 text and are turned into UTF-8 before being quoted in the status
    // line.
    for (const std::string& key : outcome.skippedRaceKeys)
        problems.push_back("course " + messages::quoted(text::windows1252ToUtf8(key))
            + " : nom impossible pour un fichier temporaire");
    // Success shows the record count, with the singular or plural word, and then every warning.
    // Otherwise the failure, the write failures and the skipped races are joined by " ; ".
    if (problems.empty()) {
        std::string line = input.startListFile + " converti : Startlist.csv ("
            + text::counted(outcome.cameraRecords.size(), "enregistrement", "enregistrements") + ") dans "
            + input.cameraFolder;
        for (const std::string& warning : outcome.warnings)
            line += " ; " + warning;
        showStatus(line);
    } else {
        std::string text;
        for (const std::string& problem : problems)
            text += (text.empty() ? "" : " ; ") + problem;
        showStatus(text);
    }
    // The outcome is returned whatever happened, so the start-list window can show its lists even
    // after a failure.
    return outcome;
}

} // namespace vexar::desk
