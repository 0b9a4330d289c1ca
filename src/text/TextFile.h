#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::text {

enum class LineBreaks {
    /// A line ends at CR LF or at a lone CR; a lone LF is part of the line.
    CrLfOrCr,
    /// As CrLfOrCr, and a lone LF also ends a line (reports copied through other tools).
    CrLfCrOrLf,
};

/// Splits a file's bytes into lines. The last line needs no end; an end at the very end of
/// the contents does not open an empty line.
std::vector<std::string> splitLines(std::string_view contents, LineBreaks breaks);

/// Each line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

/// The whole content of a file, or why it could not be read.
struct FileRead {
    std::string bytes;
    std::string error; ///< empty on success
    bool ok() const { return error.empty(); }
};

/// The largest file readFile() reads: far above any results report, start list or settings
/// file, low enough that a wrong file cannot exhaust the memory.
inline constexpr std::size_t kReadSizeLimit = std::size_t(64) << 20;

/// Reads a whole file as bytes. Only a regular file is read (links are followed): a folder,
/// a device, a pipe or a socket is refused at once, without waiting on it, as is a file
/// larger than sizeLimit (found out without reading it all). A missing or unreadable file
/// gives the system's reason, in French.
FileRead readFile(const std::filesystem::path& path, std::size_t sizeLimit);
FileRead readFile(const std::filesystem::path& path);

/// One file of a group written together: its path and what it must hold.
struct FileReplacement {
    std::filesystem::path path;
    std::string_view contents;
};

/// How writing a group of files ended.
struct ReplacementOutcome {
    bool replaced = false; ///< every file of the group holds its new contents
    /// One entry per file, in the group's order: why that file could not be written, in
    /// French, or empty when the file itself was fine (it may still keep its old contents,
    /// when another file of the group failed).
    std::vector<std::string> reasons;
};

/// Replaces every file of the group or none. Each file's contents are written to a
/// temporary file in its folder and pushed to the disk; only when all are written are they
/// renamed over the old files (and the folders pushed to the disk), so a reader sees the
/// old files or the new ones, never half of one, and a failure of one file leaves every
/// file of the group as it was: a file already renamed gets its old contents back when a
/// later one cannot be renamed. A file replaced keeps its permission bits, and its owner and
/// group where the process may give them (on Windows, its hidden, system and archive
/// attributes). Temporary files are named "~vx" + four letters or digits + two check
/// characters + ".tmp"; the first write into a folder removes those a killed run left there
/// (and the "~name.tmpN-N" files earlier versions wrote for the program's own files) once they
/// are ten minutes old.
ReplacementOutcome replaceFilesTogether(const std::vector<FileReplacement>& files);

/// Replaces each file of the list on its own, as replaceFile() does, in the list's order (a
/// later file wins over an earlier one of the same name). The files are pushed to the disk
/// together where the system allows it, so that a run writing many files pays for it about
/// once. Gives one reason per file, empty for each file replaced.
std::vector<std::string> replaceEachFile(const std::vector<FileReplacement>& files);

/// Replaces the file at path with contents, as replaceFilesTogether() does for a group of
/// one. A file marked read-only is not replaced. On failure the old file is left as it was,
/// the temporary file is removed, and the reason is returned; on success the result is empty.
std::string replaceFile(const std::filesystem::path& path, std::string_view contents);

/// Whether a file name is one of the temporary files replaceFile() writes (or wrote in
/// earlier versions), which a later write into the folder may remove.
bool isOwnTemporaryFileName(std::string_view fileName);

/// What a file looks like from outside: enough to tell that someone wrote it again.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0; ///< milliseconds since 1970 (UTC)
    /// The file's identity on its volume (inode, file index), 0 where the system gives none: a
    /// file replaced by renaming another over it gets a new one even when size and time match.
    std::uint64_t identity = 0;
    bool operator==(const FileStamp&) const = default;
};

/// The stamp of a regular file; none when there is no regular file at path.
std::optional<FileStamp> fileStamp(const std::filesystem::path& path);

/// Copies a file, making the folders of the copy; "" on success, else why not, in French. An
/// existing file at the copy's path is not overwritten.
std::string copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Turns off pushing written files to the disk before renaming them, to measure what it
/// costs. The program itself never turns it off.
void setFlushToDiskForMeasurement(bool flush);

} // namespace vexar::text
