#pragma once

#include "startlist/CompetitorFields.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vexar::startlist {

/// "number,round code,heat,event name," (with the trailing comma): the line the results
/// conversion reads event, round and heat back from.
std::string temporaryEventLine(
    std::string_view number, std::string_view roundCode, std::string_view heat, std::string_view eventName);

/// "lane,bib,name part 2,name part 1,fifth", whatever the camera format.
std::string temporaryCompetitorLine(const CompetitorFields& competitor);

/// Whether a race key (Windows-1252 bytes from the start list) can name a temporary file.
/// A key holding / \ : * ? " < > | or a control character cannot: it could lead outside the
/// temporary folder, or name no file at all on Windows, where these files are read too.
bool raceKeyNamesFile(std::string_view raceKey);

/// The name Windows gives a file named name (Windows-1252 bytes): trailing spaces and dots
/// dropped, letters in upper case. Two names with the same folded name are one file there.
std::string windowsFoldedName(std::string_view name);

/// Whether a temporary start-list file of that name (Windows-1252 bytes) would be one of the
/// program's own files on some system: the settings file TempDir.ini, in any case, with
/// trailing spaces or dots.
bool namesProgramFile(std::string_view temporaryName);

/// "Temp" followed by the race key, as Windows-1252 bytes.
std::string temporaryFileName(std::string_view raceKey);

/// The temporary file of a race key inside folder (UTF-8 text). Only for keys that
/// raceKeyNamesFile() accepts.
std::filesystem::path temporaryFilePath(std::string_view folder, std::string_view raceKey);

} // namespace vexar::startlist
