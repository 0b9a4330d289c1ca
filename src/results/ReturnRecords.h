#pragma once

#include "results/ResultsMapping.h"
#include "text/PathStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexar::results {

/// The records that the return files hold, accumulated over every conversion since the
/// program started or the return files were last reset. Windows-1252 text, one record a line.
struct ReturnRecordLists {
    std::vector<std::string> raceRecords; ///< header, then one race record per report
    std::vector<std::string> athleteRecords; ///< header, then one record per athlete line
};

/// Names of the return files in the return folder.
inline constexpr std::string_view kRaceReturnFileName = "LSTRRSLT.txt";
inline constexpr std::string_view kAthleteReturnFileName = "LSTRslt.txt";

/// The first line of both return files: ten column names, each followed by ";", then '"'.
std::string_view recordHeader();

/// Puts the record header first in a list that has none yet (an empty list).
void ensureRecordHeaders(ReturnRecordLists& lists);

/// The values of a race's record besides its identifiers.
struct RaceDescription {
    std::string startTextA;
    std::string startTextB;
    std::string wind;
};

/// Event;Round;Heat;A;B;wind;wind;;Official; — nine values, one fewer than the header.
std::string raceRecord(const RaceIdentifiers& ids, const RaceDescription& race);

/// Event;Round;Heat;9999;Bib;Lane;idStatus;Time;Result;Rank;
std::string athleteRecord(const RaceIdentifiers& ids, const AthleteValues& athlete);

/// How the return folder's text is taken. The window's folder label is trimmed of the spaces
/// around the whole path; a folder given on the command line is used exactly as given.
enum class ReturnFolderText {
    Trimmed,
    AsGiven,
};

/// The path of a return file: the folder, a separator and the name (no root exception: a
/// separator too many names the same file), with the spaces around the whole text removed
/// unless the folder is taken as given; the separator is the path style's.
std::string returnFilePath(std::string_view returnFolder, std::string_view fileName,
    ReturnFolderText folderText = ReturnFolderText::Trimmed,
    const text::PathStyle& style = text::PathStyle::native());

/// Rewrites both return files in the return folder (UTF-8 text) from the lists, each
/// record a line ended by CR LF. Both files are replaced or neither: when one cannot be
/// written, both keep their old content (the lists keep their records for the next run).
/// Gives one reason per file not replaced, in French, naming the file.
std::vector<std::string> writeReturnFiles(const ReturnRecordLists& lists, std::string_view returnFolder,
    ReturnFolderText folderText = ReturnFolderText::Trimmed);

} // namespace vexar::results
