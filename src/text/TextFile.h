#pragma once

#include <filesystem>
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

/// Reads a whole file as bytes. A folder, a missing or unreadable file gives the reason.
FileRead readFile(const std::filesystem::path& path);

/// Replaces the file at path with contents: they are written to a temporary file in the same
/// folder, flushed and renamed over the old file, so a reader sees the old file or the new
/// one, never half of one. A file marked read-only is not replaced. On failure the old file
/// is left as it was, the temporary file is removed, and the reason is returned; on success
/// the result is empty.
std::string replaceFile(const std::filesystem::path& path, std::string_view contents);

} // namespace vexar::text
