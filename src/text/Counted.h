#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexar::text {

/// A count and its noun agreeing in number, as French has it: "0 course", "1 course",
/// "2 courses".
inline std::string counted(std::size_t count, std::string_view singular, std::string_view plural)
{
    return std::to_string(count) + ' ' + std::string(count <= 1 ? singular : plural);
}

} // namespace vexar::text
