#pragma once

#include "results/ConversionFiles.h"
#include "results/RaceChecks.h"
#include "results/ReturnFileKeeper.h"
#include "results/ReturnRecords.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::results {

/// What one results conversion reads. Paths and names are UTF-8 text, as the window's labels
/// and the command line give them.
struct ResultsConversionInput {
    std::string resultsFile; ///< full path of the results report
    std::string fileName; ///< its file name, whose base name names the race
    std::string returnFolder; ///< where LSTRRSLT.txt and LSTRslt.txt are rewritten
    bool starFormat = false; ///< STAR camera layout, otherwise Lumiscope
    std::optional<std::string> tempFolder; ///< where temporary start-list files are; none: no look-up
    /// How the return folder's text is taken: the window's label is trimmed, the command
    /// line's folder is used exactly as given.
    ReturnFolderText returnFolderText = ReturnFolderText::Trimmed;
};

/// How one conversion ended.
struct ResultsConversionResult {
    /// Why the conversion failed, in French, naming what failed; empty on success. When a
    /// return file could not be written the report's records are in the lists all the same,
    /// and the next conversion writes them.
    std::string failure;
    /// The report described a race: its records are in the lists, and a failure is one of
    /// writing the return files. False: nothing was written; athlete lines read before the
    /// failure still left their records in the lists.
    bool titleBlockEnded = false;
    std::size_t raceRecordsAdded = 0; ///< one, or more when a "Rang" line ends the title block again
    std::size_t athleteRecordsAdded = 0;
    /// What the reading had to change without failing, in French (a report in UTF-8 whose
    /// characters Windows-1252 cannot hold); said once each, whether or not the run failed.
    std::vector<std::string> warnings;
    /// What the race's checks found: its athletes against its own start list, and against each
    /// other. Made only when a temporary start-list file was looked up; they change no record.
    std::vector<RaceWarning> raceWarnings;
    /// Where the race went in the lists, and whether it replaced the same race converted before.
    RaceSplice splice;
    /// What writing the return files had to say besides (files continued, taken in, set aside).
    std::vector<std::string> notices;
    /// The lists were brought in line with the return files' records before the write.
    bool listsReplaced = false;

    bool ok() const { return failure.empty(); }
};

/// Reads one report, and the temporary start list of its race, through files: the race's
/// records (no header), in no list yet. A report that fails before its title block ends gives
/// no record.
struct ReportReading {
    ResultsConversionResult result;
    ReturnRecordLists race;
};
ReportReading readReport(const ResultsConversionInput& input, ConversionFiles& files);

/// Converts one results report: reads it, puts its race into the keeper's lists (where they
/// hold the race already, its records are replaced where they stand) and writes both return
/// files. A report that fails before its title block ends writes no file.
ResultsConversionResult convertResultsReport(
    const ResultsConversionInput& input, ConversionFiles& files, ReturnFileKeeper& keeper);

/// What converting several reports as one batch gave.
struct BatchConversion {
    /// One per report, in order. A report converted while the write failed carries the
    /// write's failure, as a report converted on its own would.
    std::vector<ResultsConversionResult> results;
    /// What writing the return files had to say besides (files continued, taken in, set aside).
    std::vector<std::string> notices;
    /// The lists were brought in line with the return files' records before the write.
    bool listsReplaced = false;
};

/// Hooks into a batch: before each report is read, and once its race is in the lists.
struct BatchSteps {
    std::function<void(std::size_t index)> starting;
    std::function<void(std::size_t index, const ResultsConversionResult& read)> read;
};

/// Converts several reports, all into the same return folder, as one batch: each is read and its
/// race put into the keeper's lists in turn, then both return files are written once. A report
/// that fails leaves the others converted; a write that fails keeps both files old and is the
/// failure of every report the batch converted.
BatchConversion convertResultsReports(const std::vector<ResultsConversionInput>& inputs,
    ConversionFiles& files, ReturnFileKeeper& keeper, const BatchSteps& steps = {});

/// Gives the content of the temporary start-list file named "Temp" + base name (UTF-8), or
/// none when it cannot be read.
using TemporaryStartListSource = std::function<std::optional<std::string>(std::string_view baseName)>;

/// The reading part of a conversion, over the report's bytes as they are in its file:
/// appends the records to the lists and tells whether the title block ended. The file name
/// is UTF-8 text; its base name becomes Windows-1252 content. Writes nothing;
/// result.failure is set when the report does not describe a race. A report that is not
/// text (NUL bytes, UTF-16) adds no record; one in UTF-8 with its byte-order mark is read as
/// Windows-1252 text (see text::windows1252Text()).
ResultsConversionResult readResultsReport(std::string_view reportBytes, std::string_view fileName,
    bool starFormat, const TemporaryStartListSource& temporaryStartList, ReturnRecordLists& lists);

} // namespace vexar::results
