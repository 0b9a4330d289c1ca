#pragma once

#include "settings/SettingsTarget.h"

#include <map>
#include <string>
#include <string_view>

namespace vexar::settings {

/// How far a reading of the settings went.
struct SettingsReadOutcome {
    int linesApplied = 0; ///< lines pushed in full
    /// Every field that could not be restored, and why, in French ("ligne 1 : champ 3 : ...",
    /// joined by " ; "); empty when every line was pushed in full.
    std::string failure;
    /// The fields (1 to 6) that the last line holding them could not restore, with their text
    /// in the file: writing the settings back keeps that text while the operator has not
    /// chosen another value.
    std::map<int, std::string> unrestored;

    bool ok() const { return failure.empty(); }
};

/// Pushes the settings text (UTF-8, lines ending at CR LF or a lone CR) into the elements,
/// line after line, so that the last valid line wins. A value an element refuses skips the
/// rest of its field, which is reported, and the next field is still read (one folder on a
/// share that is down does not lose the others). A line that ends before field 6 ends the
/// reading; what was pushed before stays. A field longer than 32,767 characters (the longest
/// path Windows takes) is refused as a whole, without being pushed or quoted.
SettingsReadOutcome applySettings(std::string_view text, SettingsTarget& target);

} // namespace vexar::settings
