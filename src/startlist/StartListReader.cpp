/*
 * Turns the lines of a start list, in one pass, into camera records, temporary-file lines and the
 * temporary files to write. Event lines are named through nameEvent with the distance and category
 * kept from the event line before. Competitor lines go under the race key of the last event line.
 * Each key that can name a file keeps the temporary-line count after its last competitor, so every
 * file is a prefix of the same lines.
 */
#include "startlist/StartListReader.h"

#include "startlist/CameraStartList.h"
#include "startlist/CompetitorFields.h"
#include "startlist/EventNaming.h"
#include "startlist/TemporaryStartList.h"
#include "text/TextFile.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace vexar::startlist {
namespace {

// No quoting in a start list: every comma separates two fields.
std::vector<std::string_view> splitFields(std::string_view line)
{
    // ",12,3,A,B,C" gives six fields, the first one empty; a trailing comma gives an empty last
    // field.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const auto comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string incompleteLineReason(const char* kind, std::size_t expected, std::size_t found)
{
    return std::string(kind) + " incomplète : au moins " + std::to_string(expected) + " champs attendus, "
        + std::to_string(found) + " trouvé" + (found > 1 ? "s" : "");
}

} // namespace

StartListReading readStartList(std::string_view contents, bool starFormat)
{
    StartListReading reading;
    reading.lines = text::splitLines(contents, text::LineBreaks::CrLfOrCr);
    reading.cameraRecords.reserve(reading.lines.size());
    reading.temporaryLines.reserve(reading.lines.size());

    // Values kept from line to line; they start empty with every run.
    std::string distance;
    std::string category;
    std::string key;
    CompetitorFields competitor;

    std::unordered_map<std::string, std::size_t> fileEnds;
    std::unordered_set<std::string> skipped;

    for (std::size_t i = 0; i < reading.lines.size(); ++i) {
        const std::string_view line = reading.lines[i];
        // Empty lines and lines starting with a comma are competitor lines; every other line opens
        // a race.
        const bool eventLine = !line.empty() && line.front() != ',';
        if (eventLine) {
            const auto fields = splitFields(line);
            if (fields.size() < 4) {
                // 1-based, so the line can be quoted; this line adds no records, and reading
                // stops.
                reading.failureLine = i + 1;
                reading.failureReason = incompleteLineReason("ligne d'épreuve", 4, fields.size());
                break;
            }
            EventNaming naming
                = nameEvent({ fields[0], fields[1], fields[2], fields[3] }, distance, category);
            reading.cameraRecords.push_back(
                cameraEventRecord(naming.raceKey, naming.distance, naming.eventName));
            reading.temporaryLines.push_back(
                temporaryEventLine(fields[0], naming.roundCode, fields[2], naming.eventName));
            distance = std::move(naming.distance);
            category = std::move(naming.categoryCode);
            key = std::move(naming.raceKey);
            continue;
        }

        // Before any competitor line, an empty line yields a record of empty fields, since
        // competitor starts empty.
        if (line.empty()) {
            competitor.bib.clear();
        } else {
            const auto fields = splitFields(line);
            if (fields.size() < 6) {
                reading.failureLine = i + 1;
                reading.failureReason = incompleteLineReason("ligne de concurrent", 6, fields.size());
                break;
            }
            // Field 0 is the empty text before the leading comma.
            competitor.bib = fields[1];
            competitor.lane = fields[2];
            competitor.namePart1 = fields[3];
            competitor.namePart2 = fields[4];
            competitor.fifth = fields[5];
        }
        reading.cameraRecords.push_back(cameraCompetitorRecord(competitor, starFormat));
        reading.temporaryLines.push_back(temporaryCompetitorLine(competitor));
        // Overwritten at each competitor line, so the count ends at the race's last competitor; a
        // key seen again later in the run moves its end further.
        if (raceKeyNamesFile(key)) {
            fileEnds[key] = reading.temporaryLines.size();
        } else if (skipped.insert(key).second) {
            reading.skippedRaceKeys.push_back(key);
        }
    }
    if (!reading.ok())
        reading.lines.resize(reading.failureLine);

    reading.temporaryFiles.reserve(fileEnds.size());
    for (auto& [raceKey, lineCount] : fileEnds)
        reading.temporaryFiles.push_back({ raceKey, lineCount });
    // The map's order is arbitrary; sorting by line count gives the order the files are written
    // in.
    std::sort(reading.temporaryFiles.begin(), reading.temporaryFiles.end(),
        [](const TemporaryFileEnd& a, const TemporaryFileEnd& b) { return a.lineCount < b.lineCount; });
    return reading;
}

} // namespace vexar::startlist
