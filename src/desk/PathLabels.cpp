#include "desk/PathLabels.h"

namespace vexar::desk {

std::string fullFileName(const text::PathStyle& style, std::string_view folder, std::string_view name)
{
    return style.join(folder, name);
}

std::string folderLabel(const text::PathStyle& style, std::string_view folder)
{
    std::string label(folder);
    if (label.empty() || label.back() != style.separator)
        label += style.separator;
    return label;
}

std::string sweepFileName(const text::PathStyle& style, std::string_view folder, std::string_view name)
{
    std::string path(folder);
    path += style.separator;
    path += name;
    return path;
}

std::string fileNameOf(const text::PathStyle& style, std::string_view path)
{
    const std::size_t last = path.find_last_of(style.separator);
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

} // namespace vexar::desk
