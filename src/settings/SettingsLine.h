#pragma once

#include "settings/FolderSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::settings {

/// The fields of a settings line, split at every ";" with no limit on their number. Field 0
/// is the empty text before the leading ";".
std::vector<std::string> splitSettingsLine(std::string_view line);

/// ";" followed by the five folders and the camera flag, each followed by ";". Nothing is
/// quoted: a folder holding ";" shifts every later field at the next reading.
std::string formatSettingsLine(const FolderSettings& settings);

/// The check-box state that field 6 asks for: the field read as a number (surrounding blanks
/// ignored, "." or "," before a fraction, halves rounded to even) when it comes to 0 (not
/// ticked), 1 (ticked) or 2 (indeterminate); nothing for any other text.
std::optional<int> starFormatState(std::string_view field);

/// "0" when the check box is not ticked, "1" when it is ticked or indeterminate.
std::string starFormatFlag(int checkBoxState);

} // namespace vexar::settings
