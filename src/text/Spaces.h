#pragma once

#include <string>
#include <string_view>

namespace vexar::text {

/// Leading and trailing spaces removed; spaces only, as the files pad their columns with them.
std::string_view trimSpaces(std::string_view text);

/// The text with every space removed.
std::string withoutSpaces(std::string_view text);

} // namespace vexar::text
