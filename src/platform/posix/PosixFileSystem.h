#pragma once

#include "platform/DiskFileSystem.h"
#include "settings/SettingsFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexar::posix {

/// The desk's file system on Linux and other POSIX systems: folders, files, the volumes of a
/// system without drive letters (the mounted ones), the folder's news from inotify, and the
/// settings file in the places given. The Windows one is win32::WindowsFileSystem.
class PosixFileSystem : public platform::DiskFileSystem {
public:
    explicit PosixFileSystem(settings::SettingsPlaces settingsPlaces, desk::ProgramPlace place = {});
    ~PosixFileSystem() override;
    PosixFileSystem(const PosixFileSystem&) = delete;
    PosixFileSystem& operator=(const PosixFileSystem&) = delete;

    text::PathStyle style() const override;
    std::string currentFolder() override;
    desk::ProgramPlace programPlace() override { return m_place; }
    std::string makeFolder(const std::string& folder) override;
    std::string openFolder(const std::string& folder, std::string& error) override;
    Listing subfolders(const std::string& folder) override;
    FileListing files(const std::string& folder, const std::string& pattern) override;
    std::vector<std::string> drives() override;
    std::string driveOf(const std::string& folder) override;
    std::string currentFolderOf(const std::string& drive) override;
    bool isFile(const std::string& path) override;
    std::string removeFile(const std::string& path) override;
    std::string timeOfDay() override;
    bool isBeingWritten(const std::string& path) override;
    void watchFolder(const std::string& folder) override;
    FolderNews takeFolderNews() override;
    int folderNewsHandle() override;
    std::string copiesFolder() override;

    std::string appendJournal(const std::string& line) override;
    std::string dayJournalFile() override;
    settings::SettingsFileRead readSettings() override;
    settings::SettingsFileWrite writeSettings(const settings::FolderSettings& settings) override;

    /// Stands these folders in for the mounted volumes besides "/", so that tests can move
    /// between volumes on any machine; an empty list goes back to the system's volumes.
    void setVolumeRoots(std::vector<std::string> roots);

private:
    settings::SettingsPlaces m_settingsPlaces;
    desk::ProgramPlace m_place;
    std::vector<std::string> m_volumeRoots;
    int m_notifications = -1; ///< inotify, made at the first need
    int m_watch = -1;
};

/// The volumes a file manager shows, from the text of /proc/self/mountinfo: the root, what is
/// mounted under /media, /run/media and /mnt, and other disk or network volumes the user can
/// write (canWrite answers for a mount point); never pseudo file systems, bind mounts or the
/// system's own mounts. "/" first, then in mount order.
std::vector<std::string> volumesFromMountInfo(
    std::string_view mountInfo, bool (*canWrite)(const std::string&));

/// The longest of these volume roots that holds the folder, whole folder names compared
/// ("/work" holds "/work/a", not "/workshop"); "/" when none does.
std::string volumeAmong(const std::vector<std::string>& roots, const std::string& folder);

} // namespace vexar::posix
