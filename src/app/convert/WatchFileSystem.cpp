/*
 * Wraps another desk file system and passes most calls through, but answers for one reserved
 * folder, nowhere(), as if it were empty: opening it succeeds, and it has no subfolders, no files
 * and no drive. The settings are built once in the constructor from the command's folders, and
 * readSettings hands them back as a formatted settings line, so the desk takes them as if a
 * settings file had been read.
 */
#include "app/convert/WatchFileSystem.h"

#include "settings/SettingsLine.h"

namespace vexar::app {

WatchFileSystem::WatchFileSystem(desk::DeskFileSystem& system, const WatchFolders& folders)
    : m_system(system)
{
    // The start list and camera list folders point at nowhere, so the desk gets empty listings for
    // them.
    m_settings.startListFolder = nowhere();
    m_settings.cameraListFolder = nowhere();
    m_settings.resultsFolder = folders.results;
    m_settings.returnFolder = folders.returnFolder;
    m_settings.tempListFolder = folders.temp.value_or(nowhere());
    // The flag is kept as the text "1" or "0", the form the settings line carries.
    m_settings.starFormat = folders.starFormat ? "1" : "0";
}

const std::string& WatchFileSystem::nowhere()
{
    // The length 8 is passed explicitly because a constructor taking a plain C string would stop
    // at the leading NUL.
    static const std::string folder("\0nowhere", 8);
    return folder;
}

std::string WatchFileSystem::openFolder(const std::string& folder, std::string& error)
{
    // Opening nowhere leaves error untouched and returns the folder itself, so it counts as
    // opened.
    return folder == nowhere() ? folder : m_system.openFolder(folder, error);
}

desk::DeskFileSystem::Listing WatchFileSystem::subfolders(const std::string& folder)
{
    return folder == nowhere() ? Listing {} : m_system.subfolders(folder);
}

desk::DeskFileSystem::FileListing WatchFileSystem::files(
    const std::string& folder, const std::string& pattern)
{
    return folder == nowhere() ? FileListing {} : m_system.files(folder, pattern);
}

std::string WatchFileSystem::driveOf(const std::string& folder)
{
    // The drive lists are never shown here: a folder on no drive (a network share on Windows)
    // lies on the one the pickers started on, so that no drive list refuses it.
    const std::string drive = folder == nowhere() ? std::string() : m_system.driveOf(folder);
    return drive.empty() ? nowhere() : drive;
}

std::string WatchFileSystem::currentFolderOf(const std::string& drive)
{
    return drive == nowhere() ? nowhere() : m_system.currentFolderOf(drive);
}

settings::SettingsFileRead WatchFileSystem::readSettings()
{
    settings::SettingsFileRead read;
    // found is set so the desk treats the text as a settings file it has read.
    read.found = true;
    read.path = "vexar-convert watch";
    read.text = settings::formatSettingsLine(m_settings);
    return read;
}

} // namespace vexar::app
