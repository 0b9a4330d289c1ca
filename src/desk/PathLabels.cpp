/*
 * Builds and takes apart path strings with the separator of a given path style: joined file names
 * for lists and sweeps, folder labels, last components, and a test of whether one folder lies
 * inside another. Only fullFileName uses the style's join; the others append or search for the
 * separator themselves.
 */
#include "desk/PathLabels.h"

#include <algorithm>

namespace vexar::desk {

std::string fullFileName(const text::PathStyle& style, std::string_view folder, std::string_view name)
{
    return style.join(folder, name);
}

std::string folderLabel(const text::PathStyle& style, std::string_view folder)
{
    std::string label(folder);
    // An empty folder gives a label of the separator alone; "C:\" stays as it is.
    if (label.empty() || label.back() != style.separator)
        label += style.separator;
    return label;
}

std::string sweepFileName(const text::PathStyle& style, std::string_view folder, std::string_view name)
{
    std::string path(folder);
    // There is no check for a trailing separator, so folder "D:\" and "R12.cl" give "D:\\R12.cl".
    path += style.separator;
    path += name;
    return path;
}

std::string fileNameOf(const text::PathStyle& style, std::string_view path)
{
    const std::size_t last = path.find_last_of(style.separator);
    // With no separator the whole path is the name, so "R12.cl" gives "R12.cl".
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

bool liesWithin(const text::PathStyle& style, std::string_view folder, std::string_view within)
{
    // Trailing separators are dropped but a lone one is kept: "C:\" becomes "C:", while "/" stays
    // "/".
    while (within.size() > 1 && within.back() == style.separator)
        within.remove_suffix(1);
    if (within.empty() || folder.size() < within.size())
        return false;
    const auto fold = [&style](char c) {
        return style.separator == '\\' && c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    };
    if (!std::equal(
            within.begin(), within.end(), folder.begin(), [&](char a, char b) { return fold(a) == fold(b); }))
        return false;
    // Whole-name boundary: "C:\Programs" against "C:\Prog" has 'r' at index 7, so it is refused; a
    // kept "/" accepts any absolute folder through the last test.
    return folder.size() == within.size() || folder[within.size()] == style.separator
        || within.back() == style.separator;
}

} // namespace vexar::desk
