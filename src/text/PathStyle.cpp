/*
 * Path text helpers: isRoot decides whether join adds a separator, and shownPath only tidies text
 * for messages.
 */
#include "text/PathStyle.h"

namespace vexar::text {

PathStyle PathStyle::native()
{
#ifdef _WIN32
    return windows();
#else
    return posix();
#endif
}

bool PathStyle::isRoot(std::string_view folder) const
{
    // Either separator is accepted after the colon, so "C:/" counts as a root like "C:\".
    if (separator == '\\') {
        // A drive letter, a colon and a separator: any other three characters ("cam", "..\")
        // are a folder like any other.
        if (folder.size() != 3 || folder[1] != ':' || (folder[2] != '\\' && folder[2] != '/'))
            return false;
        const char drive = folder[0];
        return (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
    }
    return folder == "/";
}

std::string PathStyle::join(std::string_view folder, std::string_view name) const
{
    std::string path(folder);
    // In the Windows style, "ret" and "L.txt" give "ret\L.txt", while "C:\" and "L.txt" give
    // "C:\L.txt".
    if (!isRoot(folder))
        path += separator;
    path += name;
    return path;
}

std::string shownPath(std::string_view path)
{
    const auto separator = [](char c) { return c == '/' || c == '\\'; };
    std::string shown;
    shown.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // From the third character on, a separator that follows a separator of either kind is
        // dropped: "ret//a" becomes "ret/a", while "\\srv" keeps its pair.
        if (i > 1 && separator(path[i]) && separator(shown.back()))
            continue;
        shown += path[i];
    }
    return shown;
}

} // namespace vexar::text
