#pragma once

#include "text/PathStyle.h"

#include <string>
#include <string_view>

namespace vexar::desk {

/// The full name of a file chosen in a list: folder, separator, name; no separator after a
/// root ("D:\" + "R12.cl" gives "D:\R12.cl"). With no name it is the folder and a separator.
std::string fullFileName(const text::PathStyle& style, std::string_view folder, std::string_view name);

/// A folder as its label shows it after a folder change: the folder with a separator at the
/// end, unless it already ends in one (a root).
std::string folderLabel(const text::PathStyle& style, std::string_view folder);

/// The path the automatic mode converts: folder, separator, name, always with a separator,
/// even after a root (two in a row name the same file).
std::string sweepFileName(const text::PathStyle& style, std::string_view folder, std::string_view name);

/// Whether the folder is `within` or a folder inside it, whole folder names compared ("C:\Prog"
/// holds "C:\Prog\a", not "C:\Programs"); without regard to letter case in the Windows style.
bool liesWithin(const text::PathStyle& style, std::string_view folder, std::string_view within);

/// The last path component of a path, "" when it ends in a separator.
std::string fileNameOf(const text::PathStyle& style, std::string_view path);

} // namespace vexar::desk
