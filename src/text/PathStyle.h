#pragma once

#include <string>
#include <string_view>

namespace vexar::text {

/// How folders are written: their separator and what counts as a root. The program's labels
/// and the conversions build paths as text, so the one rule for joining lives here.
struct PathStyle {
    char separator;

    /// "\" and drive roots such as "C:\" (a letter, a colon and a separator).
    static PathStyle windows() { return { '\\' }; }
    /// "/" and the root "/".
    static PathStyle posix() { return { '/' }; }
    /// The style of the system the program runs on.
    static PathStyle native();

    /// A drive root ("C:\") in the Windows style, "/" in the POSIX style: a folder that
    /// already ends in its separator.
    bool isRoot(std::string_view folder) const;

    /// folder, separator, name; no separator after a root, which already ends in one.
    std::string join(std::string_view folder, std::string_view name) const;
};

/// A path as a message shows it: separators doubled by joining a folder that already ends in
/// one ("ret//LSTRRSLT.txt") are shown once. A leading pair (a network share's) stays. The
/// file meant is the same; only the text read by the operator changes.
std::string shownPath(std::string_view path);

} // namespace vexar::text
