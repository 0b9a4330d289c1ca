/*
 * Reads results reports into race and athlete return records, then writes the return files through
 * a ReturnFileKeeper. readResultsReport decodes the report as Windows-1252 text and gives it to a
 * ReportRun. ReportRun numbers the lines, reads the title block at fixed positions shifted by an
 * offset, and maps each table line after a "Rang" header. readReport adds the file reading, the
 * optional temporary start-list look-up and the removal of the lists' leading records, so it gives
 * the race's records alone. convertResultsReports reads every report into the keeper's lists, then
 * writes once; convertResultsReport is a batch of one.
 */
#include "results/ResultsConversion.h"

#include "startlist/TemporaryStartList.h"
#include "text/Encoding.h"
#include "text/InputText.h"
#include "text/PathStyle.h"
#include "text/Spaces.h"

#include <utility>

namespace vexar::results {
namespace {

ResultsConversionResult failed(std::string reason)
{
    ResultsConversionResult result;
    result.failure = std::move(reason);
    return result;
}

// A name that stays one file inside its folder, whatever the report's name holds.
bool isPlainFileName(std::string_view name, const text::PathStyle& style)
{
    // A NUL or "/" is rejected in any path style, and "\" and ":" too where the separator is a
    // backslash, so the name holds no folder or drive part; an empty name passes.
    for (const char c : name) {
        if (c == '\0' || c == '/')
            return false;
        if (style.separator == '\\' && (c == '\\' || c == ':'))
            return false;
    }
    return true;
}

std::optional<std::string> readTemporaryStartList(
    ConversionFiles& files, const std::string& tempFolder, std::string_view baseName)
{
    const text::PathStyle style = files.style();
    // A bad folder or base name gives no start list without touching the files, the same outcome
    // as a file that cannot be read.
    if (tempFolder.empty() || tempFolder.find('\0') != std::string::npos || !isPlainFileName(baseName, style))
        return std::nullopt;
    text::FileRead read = files.readFile(style.join(tempFolder, startlist::temporaryFileName(baseName)));
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

// One pass over a report, numbering its lines as the title block and the results table
// expect them.
class ReportRun {
public:
    ReportRun(std::string_view fileName, bool starFormat, const TemporaryStartListSource& temporaryStartList,
        ReturnRecordLists& lists)
        : m_fileName(fileName)
        , m_starFormat(starFormat)
        , m_temporaryStartList(temporaryStartList)
        , m_lists(lists)
    {
    }

    ResultsConversionResult run(std::string_view reportBytes)
    {
        const std::vector<std::string> lines = splitReportLines(reportBytes);
        for (const std::string& line : lines) {
            if (!readLine(line))
                return std::move(m_result);
        }
        if (!m_result.titleBlockEnded) {
            if (lines.empty())
                m_result.failure = "le fichier est vide : il n'a pas de bloc de titre";
            else
                m_result.failure = "le fichier se termine à la ligne " + std::to_string(lines.size())
                    + ", avant la fin de son bloc de titre (ligne " + std::to_string(m_k + 14) + ")";
        } else if (m_temporaryStartList) {
            m_result.raceWarnings = checkRace(m_baseNameUtf8, m_athletes, m_startList, m_titleKey);
        }
        return std::move(m_result);
    }

private:
    // False when the line ends the run.
    bool readLine(const std::string& rawLine)
    {
        // The base name is checked only here, on the first line; an empty report never gets here
        // and fails as empty instead.
        if (m_n == 1 && !takeBaseName())
            return false;
        std::string_view line = rawLine;
        std::string compacted;
        if (m_n == 1) {
            m_ids = identifiersFromBaseName(m_baseName);
        } else if (m_n == 2) {
            if (offsetLineShiftsTitleBlock(line)) {
                m_k = 1;
            } else {
                // only the table-header test below sees the line without its spaces
                m_k = 0;
                compacted = text::withoutSpaces(line);
                line = compacted;
            }
        } else if (m_n == m_k + 10) {
            m_titleKey = titleKeyOf(line);
        } else if (m_n == m_k + 12) {
            m_distance = distanceOf(line);
            m_race.wind = windFromRaceLine(raceLineWindField(line));
        } else if (m_n == m_k + 13) {
            StartOrWindLine read = readStartOrWindLine(line);
            if (read.isStart) {
                m_race.startTextA = std::move(read.startTextA);
                m_race.startTextB = std::move(read.startTextB);
            } else if (read.windField) {
                m_race.wind = windFromWindLine(*read.windField);
            }
        } else if (m_n == m_k + 14) {
            endTitleBlock();
        }

        if (isTableHeader(line)) {
            m_k = 1;
            m_dataStart = m_n + 1;
        }
        if (m_dataStart && m_n > *m_dataStart) {
            std::optional<AthleteValues> athlete
                = mapAthlete(readAthleteLine(line, m_starFormat), m_distance, m_starFormat);
            // a blank line of the table does not count: the next line takes its number
            if (!athlete)
                return true;
            m_lists.athleteRecords.push_back(athleteRecord(m_ids, *athlete));
            ++m_result.athleteRecordsAdded;
            if (m_temporaryStartList)
                m_athletes.push_back(std::move(*athlete));
        }
        ++m_n;
        return true;
    }

    bool takeBaseName()
    {
        // The base name ends at the first dot: "12F1JUM.txt" gives "12F1JUM" and "a.b.txt" gives
        // "a". The five-character minimum is checked on the Windows-1252 form, the one the
        // identifiers are cut from.
        const std::size_t dot = m_fileName.find('.');
        if (dot == std::string_view::npos) {
            m_result.failure = "le nom de fichier « " + std::string(m_fileName) + " » n'a pas de « . »";
            return false;
        }
        m_baseNameUtf8 = std::string(m_fileName.substr(0, dot));
        m_baseName = text::utf8ToWindows1252(m_baseNameUtf8);
        if (m_baseName.size() < 5) {
            m_result.failure = "le nom de base « " + m_baseNameUtf8 + " » a moins de cinq caractères";
            return false;
        }
        return true;
    }

    void endTitleBlock()
    {
        // The semi-final rule runs first, so a start-list line holding the title key can still
        // replace its heat. The race record is pushed only after both, with the final identifiers.
        applySemiFinalRule(m_ids);
        if (m_temporaryStartList) {
            // kept for the race's checks once its athletes are read
            m_startList = m_temporaryStartList(m_baseNameUtf8);
            if (m_startList)
                applyTemporaryStartList(m_ids, m_titleKey, *m_startList);
        }
        m_lists.raceRecords.push_back(raceRecord(m_ids, m_race));
        ++m_result.raceRecordsAdded;
        m_result.titleBlockEnded = true;
    }

    std::string_view m_fileName;
    bool m_starFormat;
    const TemporaryStartListSource& m_temporaryStartList;
    ReturnRecordLists& m_lists;
    ResultsConversionResult m_result;

    // m_n is the report line number from 1, leaving out skipped blank table lines; m_k is the
    // title offset (0 or 1); m_dataStart is the header's line number once one has been seen.
    std::size_t m_n = 1;
    std::size_t m_k = 0;
    std::optional<std::size_t> m_dataStart;
    std::string m_baseNameUtf8;
    std::string m_baseName; ///< Windows-1252, as it goes into the records
    RaceIdentifiers m_ids;
    std::string m_titleKey;
    std::string m_distance;
    RaceDescription m_race;
    std::optional<std::string> m_startList; ///< the temporary start-list file's content, if any
    std::vector<AthleteValues> m_athletes; ///< as mapped, for the race's checks
};

} // namespace

ResultsConversionResult readResultsReport(std::string_view reportBytes, std::string_view fileName,
    bool starFormat, const TemporaryStartListSource& temporaryStartList, ReturnRecordLists& lists)
{
    ensureRecordHeaders(lists);
    text::InputText report = text::windows1252Text(std::string(reportBytes));
    if (!report.ok())
        return failed("le fichier de résultats ne peut pas être lu : " + report.failure);
    ResultsConversionResult result
        = ReportRun(fileName, starFormat, temporaryStartList, lists).run(report.bytes);
    if (!report.warning.empty())
        result.warnings.push_back(std::move(report.warning));
    return result;
}

ReportReading readReport(const ResultsConversionInput& input, ConversionFiles& files)
{
    ReportReading reading;
    if (input.resultsFile.empty()) {
        reading.result = failed("aucun fichier de résultats choisi");
        return reading;
    }
    if (input.resultsFile.find('\0') != std::string::npos) {
        reading.result = failed("le chemin du fichier de résultats contient un caractère nul");
        return reading;
    }
    const text::FileRead report = files.readFile(input.resultsFile);
    if (!report.ok()) {
        reading.result = failed("le fichier de résultats ne peut pas être lu : " + report.error);
        return reading;
    }

    TemporaryStartListSource temporaryStartList;
    if (input.tempFolder) {
        // The lambda holds files and the input's folder by reference, and it is called only inside
        // readResultsReport below, while both are alive.
        temporaryStartList = [&files, &folder = *input.tempFolder](std::string_view baseName) {
            return readTemporaryStartList(files, folder, baseName);
        };
    }
    reading.result
        = readResultsReport(report.bytes, input.fileName, input.starFormat, temporaryStartList, reading.race);
    if (!reading.result.titleBlockEnded) {
        // athlete lines without their race would stand alone in the files
        reading.race = {};
        reading.result.athleteRecordsAdded = 0;
        return reading;
    }
    // The lists started empty, so their first records are the ones ensureRecordHeaders put in;
    // erasing them leaves only this race's records.
    reading.race.raceRecords.erase(reading.race.raceRecords.begin());
    reading.race.athleteRecords.erase(reading.race.athleteRecords.begin());
    return reading;
}

BatchConversion convertResultsReports(const std::vector<ResultsConversionInput>& inputs,
    ConversionFiles& files, ReturnFileKeeper& keeper, const BatchSteps& steps)
{
    BatchConversion batch;
    batch.results.reserve(inputs.size());
    bool anyRace = false;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (steps.starting)
            steps.starting(i);
        ReportReading reading = readReport(inputs[i], files);
        if (reading.result.ok()) {
            // Only a read without failure goes into the keeper and gets a splice. The read hook
            // runs after this, so it sees where the race went.
            reading.result.splice = keeper.put(reading.race);
            anyRace = true;
        }
        if (steps.read)
            steps.read(i, reading.result);
        batch.results.push_back(std::move(reading.result));
    }
    // A batch in which no report described a race writes nothing, as a failed report alone.
    if (!anyRace)
        return batch;
    // The whole batch is written to the first input's return folder, using its folder-text mode;
    // the other inputs' folders are not read.
    ReturnFileKeeper::Outcome written
        = keeper.write(inputs.front().returnFolder, inputs.front().returnFolderText);
    // Each write failure is appended to every report that read without failure, joined by " ; ",
    // so two failures read "first ; second"; a failed read keeps only its own reason.
    for (ResultsConversionResult& result : batch.results) {
        if (!result.ok() || !result.titleBlockEnded)
            continue;
        for (const std::string& failure : written.failures) {
            if (!result.failure.empty())
                result.failure += " ; ";
            result.failure += failure;
        }
    }
    batch.notices = std::move(written.notices);
    batch.listsReplaced = written.listsReplaced;
    return batch;
}

ResultsConversionResult convertResultsReport(
    const ResultsConversionInput& input, ConversionFiles& files, ReturnFileKeeper& keeper)
{
    // The single result takes over the batch's notices and listsReplaced, which a batch keeps
    // apart from its results.
    BatchConversion batch = convertResultsReports({ input }, files, keeper);
    ResultsConversionResult result = std::move(batch.results.front());
    result.notices = std::move(batch.notices);
    result.listsReplaced = batch.listsReplaced;
    return result;
}

} // namespace vexar::results
