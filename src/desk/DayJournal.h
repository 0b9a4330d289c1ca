#pragma once

#include "settings/SettingsFile.h"

#include <string>

namespace vexar::desk {

/// Adds a line, ended by CR LF, to today's journal file journal-YYYY-MM-DD.txt in the folder
/// TmpVexar of the first settings place that takes it. "" on success, else why not, in French.
std::string appendToDayJournal(const settings::SettingsPlaces& places, const std::string& line);

} // namespace vexar::desk
