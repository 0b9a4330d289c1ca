#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vexar::desk {

/// A drive list: the drives a folder can lie on, and the one shown. Drives are designations:
/// "c:" on Windows, a volume's root folder ("/", "/media/usb") elsewhere.
struct DriveList {
    std::vector<std::string> drives;
    std::string drive;
    /// The last folder shown on each drive during the run: choosing the drive again opens it.
    std::map<std::string, std::string> lastFolders;
};

/// One row of a folder list: the current folder's ancestors from the root down (each one step
/// further in), the current folder, then its subfolders one step further still.
struct FolderEntry {
    std::string name; ///< what the row shows: the root's full path, else the folder's own name
    std::string folder; ///< the folder the row opens
    int depth = 0;
    bool open = false; ///< an ancestor or the current folder (drawn as an open folder)
};

/// A folder list: one current folder, absolute, without a trailing separator except on a root.
struct FolderList {
    std::string folder;
    std::vector<FolderEntry> entries;
    int highlighted = -1; ///< the row a single click highlighted; the current folder's at first
    std::string readError; ///< why the subfolders could not be listed, in French ("" when they could)
};

/// A file of a listing, with what tells whether it is still being written.
struct FileEntry {
    std::string name;
    std::uint64_t size = 0;
    std::int64_t modified = 0; ///< modification time, in milliseconds of the file system's clock
};

/// A file list: the files of one folder matching a pattern, sorted by name without regard to
/// case. It is read when its folder changes and when it is re-read; between those moments it
/// does not follow the disk. At most one entry is selected.
struct FileList {
    std::string pattern;
    std::string folder;
    std::vector<std::string> names; ///< in lessByName order
    std::vector<FileEntry> entries; ///< the same files, in the same order, with sizes and times
    int selected = -1;
    std::string readError; ///< why the folder could not be listed, in French ("" when it could)

    /// The selected name, "" when nothing is selected.
    std::string selectedName() const
    {
        return selected >= 0 && selected < int(names.size()) ? names[std::size_t(selected)] : std::string();
    }
};

/// The one order of file names: ascending without regard to case (ASCII letters; ties broken
/// by the exact text, so that the order is total).
bool lessByName(const std::string& a, const std::string& b);

/// Whether a file name matches a list's pattern ("*.cl", "LSTRRSLT.txt"): "*" and "?" as
/// wildcards, letters without regard to case.
bool matchesPattern(const std::string& name, const std::string& pattern);

} // namespace vexar::desk
