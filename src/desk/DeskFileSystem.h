#pragma once

#include "desk/Pickers.h"
#include "results/ConversionFiles.h"
#include "settings/SettingsFile.h"
#include "text/PathStyle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vexar::desk {

/// Where the running program lies, and the folders of its user an installed program starts on.
struct ProgramPlace {
    /// Installed by its installer (its mark beside it, or a system folder), not copied by hand:
    /// its folder is shared by every user and may not be written to.
    bool installed = false;
    /// The folder that holds the program.
    std::string programFolder;
    /// The user's own folder beside the per-user settings (TmpVexar); "" where there is none.
    std::string userFolder;
    /// The user's documents; "" where there are none.
    std::string documentsFolder;
};

/// What the desk needs of the machine: folders, files, drives, the program's place and the
/// clock, besides what its conversions need (reading reports, keeping the return files).
/// Paths are UTF-8 text in the style the file system gives; every answer that can fail says
/// why in French. The program passes the system's; tests pass one of their own.
class DeskFileSystem : public results::ConversionFiles {
public:
    /// The process's current folder, where every picker of a program copied by hand starts.
    virtual std::string currentFolder() = 0;

    /// Where the program lies and whether it was installed.
    virtual ProgramPlace programPlace() { return {}; }
    /// Makes a folder and those above it that are missing; "" when it is there, else why not.
    virtual std::string makeFolder(const std::string& folder) = 0;

    /// A folder as the pickers hold it (absolute, cleaned, no trailing separator except on a
    /// root), when it exists and can be opened; "" otherwise, with the reason in error.
    virtual std::string openFolder(const std::string& folder, std::string& error) = 0;

    /// The names of a folder's subfolders, in no particular order.
    struct Listing {
        std::vector<std::string> names;
        std::string error; ///< "" when the folder could be listed
    };
    virtual Listing subfolders(const std::string& folder) = 0;

    /// The files of a folder whose names match the pattern, with their sizes and times, in no
    /// particular order.
    struct FileListing {
        std::vector<FileEntry> files;
        std::string error; ///< "" when the folder could be listed
    };
    virtual FileListing files(const std::string& folder, const std::string& pattern) = 0;

    /// The drives, in the order a drive list shows them.
    virtual std::vector<std::string> drives() = 0;
    /// The drive a folder lies on; "" when it lies on none (a network share).
    virtual std::string driveOf(const std::string& folder) = 0;
    /// The folder a drive opens on: the current folder the system keeps for it (Windows keeps
    /// one per drive), normally its root.
    virtual std::string currentFolderOf(const std::string& drive) = 0;

    /// Whether a regular file is there.
    virtual bool isFile(const std::string& path) = 0;

    /// The time of day as the system writes one: hours, minutes and seconds.
    virtual std::string timeOfDay() = 0;
    /// Whether a program still holds the file open for writing, where the system can tell
    /// (Windows refuses to open it without sharing write access; Linux refuses a read lease);
    /// false where it cannot.
    virtual bool isBeingWritten(const std::string& /*path*/) { return false; }

    /// Starts telling of the files that writers finish in this folder (moved in, or closed after
    /// writing), in place of any folder watched before; "" stops. Where the system cannot tell,
    /// nothing is told, and the automatic mode's looks find every report all the same.
    virtual void watchFolder(const std::string& /*folder*/) { }
    /// What the watched folder told since the last call: the names of the files finished, and
    /// whether some news was lost (too much at once), in which case only a full look knows.
    struct FolderNews {
        std::vector<std::string> finished;
        bool lost = false;
    };
    virtual FolderNews takeFolderNews() { return {}; }
    /// A handle the window's event loop waits on, ready when the watched folder has news (a
    /// file descriptor on POSIX systems); -1 where there is none.
    virtual int folderNewsHandle() { return -1; }
    /// Where the system tells of news on a thread of its own (Windows): called on that thread
    /// when the watched folder has news; the window hands it to its own thread, which then
    /// takes the news. Nothing is called where the news comes through folderNewsHandle().
    virtual void onFolderNews(std::function<void()> /*ready*/) { }

    /// Where copies of the return files are set aside before they are started afresh (a
    /// folder beside the settings); "" leaves them in the return folder.
    virtual std::string copiesFolder() { return {}; }

    /// Adds a line to the journal of the day, a text file beside the settings; "" on success,
    /// else why not.
    virtual std::string appendJournal(const std::string& line) = 0;
    /// The journal file of the day, where its lines went; "" while there is none.
    virtual std::string dayJournalFile() { return {}; }

    /// The settings file, wherever this system keeps it (beside the program, or per user).
    virtual settings::SettingsFileRead readSettings() = 0;
    virtual settings::SettingsFileWrite writeSettings(const settings::FolderSettings& settings) = 0;
};

} // namespace vexar::desk
