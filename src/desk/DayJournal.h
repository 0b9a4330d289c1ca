#pragma once

#include "settings/SettingsFile.h"

#include <filesystem>
#include <string>

namespace vexar::desk {

/// Adds a line, ended by CR LF, to today's journal file journal-YYYY-MM-DD.txt in the folder
/// TmpVexar of the first settings place that takes it; the file begins with the UTF-8 mark. "" on success,
/// else the file and why not, in French. The line is written whole or not at all; only a regular file is
/// written, opened without waiting (a pipe in its place is refused at once). A place that refuses access (a
/// system-wide install, a read-only medium) gives way to the next; any other failure (a full disk) is
/// returned, and the line goes nowhere else.
std::string appendToDayJournal(const settings::SettingsPlaces& places, const std::string& line);

/// Adds a line, ended by CR LF, to the journal file at path, as appendToDayJournal does: whole
/// or not at all, only to a regular file, opened without waiting; no mark. "" on success, else why
/// not, in French.
std::string appendJournalLine(const std::filesystem::path& file, const std::string& line);

/// Today's journal file in the first settings place that has one; empty while there is none.
std::filesystem::path dayJournalFile(const settings::SettingsPlaces& places);

} // namespace vexar::desk
