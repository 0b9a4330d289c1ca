#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>

namespace vexar::testsupport {

/// The longest name a file of this folder can have: 255 characters, and on Windows the whole
/// path within 259 (the system's limit without the long-path prefix).
inline std::size_t longestNameIn(const std::filesystem::path& folder)
{
#ifdef _WIN32
    return std::min<std::size_t>(255, 259 - std::filesystem::absolute(folder).native().size() - 1);
#else
    (void)folder;
    return 255;
#endif
}

} // namespace vexar::testsupport
