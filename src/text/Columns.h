#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace vexar::text {

/// The first n characters of a text, or all of it when it is shorter: the files' columns are
/// cut by character counts.
inline std::string_view firstChars(std::string_view text, std::size_t n)
{
    return text.substr(0, std::min(n, text.size()));
}

/// The last n characters of a text, or all of it when it is shorter.
inline std::string_view lastChars(std::string_view text, std::size_t n)
{
    return text.size() <= n ? text : text.substr(text.size() - n);
}

} // namespace vexar::text
