// Any bytes as a results report, a file name and a temporary start-list file: the reading
// and the mapping must give records or a failure, never crash, hang or read out of bounds.
//
// A report that is not text (NUL bytes, UTF-16) must add no record; one in UTF-8 with its
// byte-order mark is read as Windows-1252 text.
//
// Input: one byte of flags (bit 0 STAR layout, bit 1 a temporary start-list file exists),
// the file name up to the first NUL, the temporary start-list file up to the next NUL, and
// the report as the rest.
#include "results/ResultsConversion.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

std::string_view takeUntilNul(std::string_view& rest)
{
    const std::size_t end = rest.find('\0');
    const std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return part;
}

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vexar::results;
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view fileName = takeUntilNul(rest);
    const std::string_view temporary = takeUntilNul(rest);
    const std::string_view report = rest;
    const bool star = (flags & 1) != 0;

    TemporaryStartListSource source;
    if (flags & 2)
        source = [temporary](std::string_view) { return std::optional<std::string>(temporary); };

    ReturnRecordLists lists;
    const ResultsConversionResult result = readResultsReport(report, fileName, star, source, lists);

    // a report that is not text adds nothing; only a UTF-8 report can warn
    const bool notText = report.find('\0') != std::string_view::npos || report.starts_with("\xFF\xFE")
        || report.starts_with("\xFE\xFF");
    if (notText)
        require(!result.ok() && result.raceRecordsAdded == 0 && result.athleteRecordsAdded == 0);
    if (!result.warnings.empty())
        require(report.starts_with("\xEF\xBB\xBF") && result.warnings.size() == 1);

    // the header leads both lists, every record ends with ";", and the counts add up
    require(!lists.raceRecords.empty() && lists.raceRecords.front() == recordHeader());
    require(!lists.athleteRecords.empty() && lists.athleteRecords.front() == recordHeader());
    require(lists.raceRecords.size() == 1 + result.raceRecordsAdded);
    require(lists.athleteRecords.size() == 1 + result.athleteRecordsAdded);
    require(result.ok() == result.titleBlockEnded);
    for (std::size_t i = 1; i < lists.raceRecords.size(); ++i)
        require(lists.raceRecords[i].ends_with(";Official;"));
    for (std::size_t i = 1; i < lists.athleteRecords.size(); ++i)
        require(lists.athleteRecords[i].ends_with(';'));

    // the race's checks: only once a temporary start list was looked up, each naming the race
    if (!source || !result.titleBlockEnded)
        require(result.raceWarnings.empty());
    const std::string race(fileName.substr(0, fileName.find('.')));
    for (const RaceWarning& warning : result.raceWarnings)
        require(warning.text.starts_with(race + " : "));

    // the rules on their own, over every line in both layouts
    for (const std::string& line : splitReportLines(report)) {
        for (const bool layout : { false, true }) {
            const AthleteLine athlete = readAthleteLine(line, layout);
            if (const auto values = mapAthlete(athlete, "400", layout))
                require(!values->time.empty());
        }
        timeOf(line);
        raceTimeOf(line);
        raceStartListOf(temporary, line.substr(0, 5));
        readStartOrWindLine(line);
        windFromWindLine(line);
        windFromRaceLine(raceLineWindField(line));
    }
    return 0;
}
