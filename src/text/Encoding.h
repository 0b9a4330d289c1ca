#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vexar::text {

/// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined (0x81, 0x8D,
/// 0x8F, 0x90, 0x9D) become the C1 controls of the same value, as Windows maps them, so that
/// every byte survives a round trip.
std::string windows1252ToUtf8(std::string_view bytes);

/// UTF-8 to Windows-1252. A character the code page cannot hold becomes "?". A byte that is
/// not part of a valid UTF-8 sequence is read as the Windows-1252 character it is: a Linux
/// file name such as "\xE9t\xE9F1SEM.cl", copied from a Windows machine, names "été".
std::string utf8ToWindows1252(std::string_view utf8);

/// The same, counting in replaced the characters that became "?".
std::string utf8ToWindows1252(std::string_view utf8, std::size_t& replaced);

/// A path given as UTF-8 text (a label, a command-line argument), on every platform.
std::filesystem::path pathFromUtf8(std::string_view utf8);

/// The UTF-8 text of a path.
std::string utf8FromPath(const std::filesystem::path& path);

} // namespace vexar::text
