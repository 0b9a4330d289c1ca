#pragma once

#include "results/ResultsMapping.h"
#include "text/PathStyle.h"

#include <cstddef>
#include <optional>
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

/// A race is its Event, Round and Heat: the first three values of each of its records,
/// separators included ("12;F;1;"). Empty when the record has fewer than three values.
std::string_view raceKeyOf(std::string_view record);

/// The records of a return file's bytes, its header first; none when the bytes are not a
/// return file (no record header on the first line). Lines end at CR LF, CR or LF.
std::optional<std::vector<std::string>> returnFileRecords(std::string_view bytes);

/// Rows [at, at + removed) of a list gave way to rows [at, at + inserted).
struct ListSplice {
    std::size_t at = 0;
    std::size_t removed = 0;
    std::size_t inserted = 0;
};

/// How a converted race went into the lists.
struct RaceSplice {
    ListSplice races;
    ListSplice athletes;
    std::size_t athletesBefore = 0; ///< the race's athlete records the lists held before
    bool replaced = false; ///< the lists held the race already
};

/// Puts a converted race (its race and athlete records, no header) into the lists, which hold
/// their headers: where the lists hold the race already, its records give way to the new ones
/// at the place of the first of them and every other record keeps its place; otherwise they
/// are appended. A caller that knows the lists do not hold the race says so, and the lists
/// are not looked through.
RaceSplice putRace(ReturnRecordLists& lists, const ReturnRecordLists& race, bool listsMayHoldRace = true);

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
