#pragma once

#include <string>
#include <string_view>

namespace vexar::win32 {

/// The window speaks UTF-16 to the system; the desk speaks UTF-8. Text crosses here only.
std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);

/// Records of the return files and the start-list lines are Windows-1252 bytes.
std::wstring wideFromWindows1252(std::string_view bytes);

} // namespace vexar::win32
