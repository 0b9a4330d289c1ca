#include "desk/Desk.h"

#include "desk/Messages.h"
#include "settings/SettingsLine.h"
#include "text/Counted.h"
#include "text/Encoding.h"

#include <cassert>

namespace vexar::desk {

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
    const bool star = m_s.StarFormat == CheckState::Ticked;
    if (star)
        setLabel(Element::StyleCamera, " StartList pour Caméra LMC STAR");
    else
        setLabel(Element::StyleCamera, "StartList pour Caméra Lumiscope");
    // Shown, the box is ticked or not: an indeterminate one from the settings goes unticked.
    const CheckState state = star ? CheckState::Ticked : CheckState::Unticked;
    if (m_s.StarFormat != state) {
        m_s.StarFormat = state;
        m_view.changed(Element::StarFormat);
    }
}

void Desk::starFormatClicked()
{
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
    for (const std::string& key : outcome.skippedRaceKeys)
        problems.push_back("course " + messages::quoted(text::windows1252ToUtf8(key))
            + " : nom impossible pour un fichier temporaire");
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
    return outcome;
}

} // namespace vexar::desk
