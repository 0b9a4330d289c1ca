/*
 * Trims and removes spaces for padded columns; tabs and other blanks are kept.
 */
#include "text/Spaces.h"

namespace vexar::text {

std::string_view trimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    // The result views the caller's text and lives only as long as that text does: "  ab " gives
    // "ab".
    return text.substr(first, last - first + 1);
}

std::string withoutSpaces(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != ' ')
            out += c;
    }
    return out;
}

} // namespace vexar::text
