#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vexar::text {

/// How adding to the end of a file ended: written; refused by the place itself (it takes no
/// files at all: a system-wide folder, a read-only medium), so that another place may take
/// them; or failed in a way that going elsewhere would only hide (a full disk, not a file).
struct Appended {
    enum class Outcome { Written, PlaceRefused, Failed } outcome = Outcome::Written;
    std::string reason; ///< why not, in French
};

/// Adds bytes to the end of a regular file, made when it is missing, whole or not at all: a
/// short write is cut back, since half a line would run into the next one once the disk has
/// room again. A file that starts empty gets `beginning` first, in the same write. The file is
/// opened without waiting: a pipe or a device in its place is refused at once.
Appended appendWhole(
    const std::filesystem::path& path, std::string_view bytes, std::string_view beginning = {});

} // namespace vexar::text
