#pragma once

// A file system held in memory for the desk's tests: folders and files a test creates,
// changes and removes, in the Windows style ("C:\Res", drives "c:", a current folder per
// drive, network shares "\\srv\share" on no drive) or the POSIX style ("/" and stand-in
// volumes), with folders that fail to list, files that fail to delete, a clock that says what
// the test sets and a settings file that is a string.

#include "desk/DeskFileSystem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexar::desktest {

class MemoryFileSystem : public desk::DeskFileSystem {
public:
    /// An empty machine in that style; the process's current folder is made and set.
    MemoryFileSystem(text::PathStyle style, const std::string& currentFolder);

    // What the test puts on the machine. Paths are absolute; missing parent folders are made.
    void addFolder(const std::string& folder);
    void addFile(const std::string& path, std::uint64_t size = 3, std::int64_t modified = 1);
    /// A file with these bytes (a report, a temporary start list, a return file).
    void writeFile(const std::string& path, const std::string& contents, std::int64_t modified = 1);
    /// The bytes of a file; "" when there is none.
    std::string contentsOf(const std::string& path) const;
    /// Replacing this file fails for that reason, after the other files of its group were
    /// written (a file another user owns, or one made immutable).
    void failReplace(const std::string& path, const std::string& reason);
    /// Another writer holds this folder: holding it fails for that reason.
    void holdElsewhere(const std::string& folder, const std::string& reason);
    void releaseElsewhere(const std::string& folder);
    /// A program holds this file open for writing.
    void setBeingWritten(const std::string& path, bool writing);
    /// The folder the desk asked to hear of ("" when none), and the news waiting for it.
    std::string watched;
    DeskFileSystem::FolderNews news;
    /// Removes a file or a folder with everything in it.
    void remove(const std::string& path);
    /// The folder can be neither listed nor opened, for that reason (made if missing).
    void failListing(const std::string& folder, const std::string& reason);
    void allowListing(const std::string& folder);
    /// The file stays when deleted, for that reason.
    void failDelete(const std::string& path, const std::string& reason);
    /// A drive the system lists but cannot read (no medium): "e:".
    void addUnreadableDrive(const std::string& drive);
    /// A volume root besides "/" (POSIX style only).
    void addVolume(const std::string& root);
    /// The process's current folder, and on Windows the current folder of its drive.
    void setCurrentFolder(const std::string& folder);
    /// The current folder the system keeps for a drive ("d:"), where choosing it opens.
    void setDriveCurrentFolder(const std::string& drive, const std::string& folder);
    bool exists(const std::string& path) const;

    /// Where the program lies, and whether it was installed.
    desk::ProgramPlace place;
    /// Making a folder fails for this reason, when there is one.
    std::string makeFolderError;
    /// The day's journal file, "" while there is none.
    std::string dayJournal;

    /// The clock's answer.
    std::string time = "09:00:00";
    /// The day a moment of the clock falls on: moments are counted from midnight of day 0,
    /// "2026-12-13"; each day after adds a day.
    static std::string dayOfMoment(std::int64_t moment);
    /// Where copies of the return files go; "" leaves them to the keeper's default.
    std::string copies;
    /// The file system's clock, in the milliseconds that file times count: files made with the
    /// default time were written long before it.
    std::int64_t clock = 1000000;
    /// The lines the day's journal file received; when journalError is set, it takes none.
    std::vector<std::string> journalLines;
    std::string journalError;

    // The settings file: nothing there, a text to read, or a file that cannot be read.
    std::optional<std::string> settingsText;
    std::string settingsReadError;
    std::string settingsPath;
    /// When not empty, writing the settings fails with this reason and writes nothing.
    std::string settingsWriteError;
    /// Every settings line written, in order, without its line end.
    std::vector<std::string> settingsWritten;

    /// Told of the file system's own events ("settings:write", "remove:C:\Ret\LSTRRSLT.txt"),
    /// so that a test can see them in order with the view's.
    std::function<void(const std::string&)> onEvent;

    // desk::DeskFileSystem
    text::PathStyle style() const override { return m_style; }
    std::string currentFolder() override { return m_current; }
    desk::ProgramPlace programPlace() override { return place; }
    std::string makeFolder(const std::string& folder) override;
    std::string dayJournalFile() override { return dayJournal; }
    std::string openFolder(const std::string& folder, std::string& error) override;
    Listing subfolders(const std::string& folder) override;
    FileListing files(const std::string& folder, const std::string& pattern) override;
    std::vector<std::string> drives() override;
    std::string driveOf(const std::string& folder) override;
    std::string currentFolderOf(const std::string& drive) override;
    bool isFile(const std::string& path) override;
    std::string removeFile(const std::string& path) override;
    std::string timeOfDay() override { return time; }
    std::int64_t now() override { return clock; }
    std::string appendJournal(const std::string& line) override
    {
        if (!journalError.empty())
            return journalError;
        journalLines.push_back(line);
        return {};
    }
    settings::SettingsFileRead readSettings() override;
    settings::SettingsFileWrite writeSettings(const settings::FolderSettings& settings) override;
    bool isBeingWritten(const std::string& path) override;
    std::string copiesFolder() override { return copies; }
    void watchFolder(const std::string& folder) override { watched = folder; }
    FolderNews takeFolderNews() override { return std::exchange(news, {}); }
    text::FileRead readFile(const std::string& path) override;
    std::optional<text::FileStamp> stamp(const std::string& path) override;
    std::unique_ptr<FolderHold> holdFolder(const std::string& folder, std::string& error) override;
    text::ReplacementOutcome replaceTogether(const std::vector<FileWrite>& files) override;
    std::string copyFile(const std::string& from, const std::string& to) override;
    std::string localDateTime(std::int64_t moment) override;

private:
    struct Node {
        std::string path; ///< as first written
        bool folder = false;
        std::uint64_t size = 0;
        std::int64_t modified = 0;
        std::string listError;
        std::string deleteError;
        std::string contents;
        std::string replaceError;
        std::string heldElsewhere;
        bool beingWritten = false;
        std::uint64_t identity = 0;
        std::uint64_t made = 0; ///< listings come in the order things were made
    };

    /// The absolute, cleaned form of a path ("" when it cannot be one), and its root.
    struct Clean {
        std::string path;
        std::string root;
    };
    Clean clean(const std::string& path) const;
    std::string keyOf(const std::string& cleanPath) const;
    std::string parentOf(const Clean& path) const;
    const Node* find(const std::string& path) const;
    Node* find(const std::string& path);
    Node& make(const std::string& path, bool folder);
    std::string listingError(const Node& folder) const;
    std::vector<const Node*> children(const Node& folder) const;
    /// The folder when it can be listed; otherwise nothing, and why in error.
    const Node* listable(const std::string& folder, std::string& error) const;
    std::string nameOf(const Node& node) const;
    void event(const std::string& word) const;

    text::PathStyle m_style;
    std::string m_current;
    std::map<std::string, Node> m_nodes; ///< by key: the clean path, folded on Windows
    std::map<std::string, std::string> m_driveCurrent; ///< "d:" -> folder
    std::vector<std::string> m_unreadableDrives;
    std::vector<std::string> m_volumes;
    std::uint64_t m_made = 0;
    std::uint64_t m_identities = 0;
};

} // namespace vexar::desktest
