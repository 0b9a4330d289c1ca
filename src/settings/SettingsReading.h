#pragma once

#include "settings/SettingsTarget.h"

#include <string>
#include <string_view>

namespace vexar::settings {

/// How far a reading of the settings went.
struct SettingsReadOutcome {
    int linesApplied = 0; ///< lines pushed in full
    /// Why reading stopped early, in French ("ligne 1 : ..."); empty when every line was
    /// pushed in full.
    std::string failure;

    bool ok() const { return failure.empty(); }
};

/// Pushes the settings text (UTF-8, lines ending at CR LF or a lone CR) into the elements,
/// line after line, so that the last valid line wins. The first value an element refuses, a
/// line that ends before field 6, or a field 6 that is no state of the check box ends the
/// reading; what was pushed before stays.
SettingsReadOutcome applySettings(std::string_view text, SettingsTarget& target);

} // namespace vexar::settings
