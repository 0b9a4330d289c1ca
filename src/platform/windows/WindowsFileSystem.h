#pragma once

#include "platform/DiskFileSystem.h"
#include "settings/SettingsFile.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexar::win32 {

/// The desk's file system on Windows: drive letters, the current folder the system keeps per
/// drive, the W functions throughout. Paths are UTF-8 at the desk's side, UTF-16 at the
/// system's. Hidden and system files and folders are not listed, as the standard lists of
/// the system do not list them; they can still be opened by their path.
class WindowsFileSystem : public platform::DiskFileSystem {
public:
    /// Where the settings file lives: beside the program (TmpVexar\TempDir.ini), or in the
    /// per-user folder %APPDATA%\vexar-sorvane when the program is installed in a system
    /// folder or its folder cannot be written.
    explicit WindowsFileSystem(
        settings::SettingsPlaces places = programPlaces(), desk::ProgramPlace place = {});
    ~WindowsFileSystem() override;
    WindowsFileSystem(const WindowsFileSystem&) = delete;
    WindowsFileSystem& operator=(const WindowsFileSystem&) = delete;

    /// The places of the running program: its own folder (none when it lies under Program
    /// Files or the Windows folder) and the per-user folder.
    static settings::SettingsPlaces programPlaces();
    /// The places for a program in this folder.
    static settings::SettingsPlaces placesFor(const std::wstring& programFolder);
    /// The running program's place: installed or copied by hand, its folder, the user's folder
    /// beside the per-user settings and the user's documents.
    static desk::ProgramPlace runningProgram();
    /// Whether a program in this folder was installed: its installer left kInstalledMark beside
    /// it, or it lies under Program Files or the Windows folder.
    static bool installedIn(const std::wstring& programFolder);
    /// The file the installer leaves beside the program.
    static constexpr wchar_t kInstalledMark[] = L"vexar-sorvane.installed";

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
    void onFolderNews(std::function<void()> ready) override;
    std::string copiesFolder() override;
    std::string appendJournal(const std::string& line) override;
    std::string dayJournalFile() override;
    settings::SettingsFileRead readSettings() override;
    settings::SettingsFileWrite writeSettings(const settings::FolderSettings& settings) override;

    /// A folder in a form that Windows-1252 can hold: itself when it can, else its short
    /// (8.3) form when the volume keeps one that can; "" when neither can.
    static std::string windows1252Form(const std::string& folder);

private:
    settings::SettingsPlaces m_places;
    desk::ProgramPlace m_place;
    // The watched folder's news, gathered by a thread of its own.
    class FolderWatcher;
    std::unique_ptr<FolderWatcher> m_watcher;
    std::function<void()> m_newsReady;
};

} // namespace vexar::win32
