#pragma once

#include <string>

namespace vexar::desk {

/// What a line of the journal tells, besides its text: the windows show a race with warnings
/// apart, and the watch command sends failures and warnings to standard error.
enum class JournalMark {
    None,
    Failure, ///< a file or folder, and why it failed
    WarnedRace, ///< a race converted with warnings, whose lines follow it
    RaceWarning, ///< one of them: "12F1JUM : dossard 123 absent de la liste de départ"
};

/// A line of the journal: its time and text, and what it tells.
struct JournalLine {
    std::string text;
    JournalMark mark = JournalMark::None;
};

} // namespace vexar::desk
