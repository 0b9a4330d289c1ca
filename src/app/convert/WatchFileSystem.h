#pragma once

#include "desk/DeskFileSystem.h"
#include "settings/FolderSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace vexar::app {

/// The folders the watch command was given.
struct WatchFolders {
    std::string results;
    std::string returnFolder;
    std::optional<std::string> temp; ///< none: races are named after their report's name
    bool starFormat = false;
};

/// The desk's file system under the watch command: the system's own, except that
/// - the settings are the folders given on the command line: no settings file is read, and
///   the settings the desk writes go nowhere;
/// - nothing is kept beside a settings file: no day journal (the command writes its own) and
///   copies of older return files go to the return folder's "sauvegardes", as the results
///   command puts them;
/// - the folders the watch does not use (the start lists, the camera list, the temporary
///   folder when none is given) and the pickers' starting folder are one folder that holds
///   nothing, so that the desk lists no start list, finds no temporary start list, and runs
///   every reaction of the folders that are given.
class WatchFileSystem final : public desk::DeskFileSystem {
public:
    WatchFileSystem(desk::DeskFileSystem& system, const WatchFolders& folders);

    /// The folder that holds nothing. A NUL byte names no file on any system and no argument
    /// can hold one, so no folder given can be taken for it.
    static const std::string& nowhere();

    text::PathStyle style() const override { return m_system.style(); }
    std::string currentFolder() override { return nowhere(); }
    std::string makeFolder(const std::string& folder) override { return m_system.makeFolder(folder); }
    std::string openFolder(const std::string& folder, std::string& error) override;
    Listing subfolders(const std::string& folder) override;
    FileListing files(const std::string& folder, const std::string& pattern) override;
    std::vector<std::string> drives() override { return m_system.drives(); }
    std::string driveOf(const std::string& folder) override;
    std::string currentFolderOf(const std::string& drive) override;
    bool isFile(const std::string& path) override { return m_system.isFile(path); }
    std::string timeOfDay() override { return m_system.timeOfDay(); }
    bool isBeingWritten(const std::string& path) override { return m_system.isBeingWritten(path); }
    std::string copiesFolder() override { return {}; }
    std::string appendJournal(const std::string& /*line*/) override { return {}; }
    settings::SettingsFileRead readSettings() override;
    settings::SettingsFileWrite writeSettings(const settings::FolderSettings& /*settings*/) override
    {
        return {};
    }

    text::FileRead readFile(const std::string& path) override { return m_system.readFile(path); }
    std::optional<text::FileStamp> stamp(const std::string& path) override { return m_system.stamp(path); }
    std::unique_ptr<FolderHold> holdFolder(const std::string& folder, std::string& error) override
    {
        return m_system.holdFolder(folder, error);
    }
    text::ReplacementOutcome replaceTogether(const std::vector<FileWrite>& files) override
    {
        return m_system.replaceTogether(files);
    }
    std::string copyFile(const std::string& from, const std::string& to) override
    {
        return m_system.copyFile(from, to);
    }
    std::string removeFile(const std::string& path) override { return m_system.removeFile(path); }
    std::int64_t now() override { return m_system.now(); }
    std::string localDateTime(std::int64_t moment) override { return m_system.localDateTime(moment); }

private:
    desk::DeskFileSystem& m_system;
    settings::FolderSettings m_settings;
};

} // namespace vexar::app
