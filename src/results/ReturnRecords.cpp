/*
 * Builds, reads and splices the semicolon-separated records of the two return files. Each record
 * starts with its race's event, round and heat, and raceKeyOf cuts off that prefix to tell which
 * race a record belongs to. returnFileRecords accepts file contents only when their first line is
 * the fixed header, and ensureRecordHeaders puts that header at the front of a list, so index 0 is
 * skipped wherever records are scanned. putRace appends a new race or replaces the records of a
 * known one in place, and writeReturnFiles joins the lists and replaces both files together.
 */
#include "results/ReturnRecords.h"

#include "text/Encoding.h"
#include "text/PathStyle.h"
#include "text/Spaces.h"
#include "text/TextFile.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vexar::results {
namespace {

// Every value, the last included, is followed by ';', so a record ends with a separator.
void appendValue(std::string& record, std::string_view value)
{
    record += value;
    record += ';';
}

} // namespace

std::string_view recordHeader()
{
    return "Event;Round;Heat;Lap;Bib;Lane;idStatus;Time;Result;Rank;\"";
}

// Only an empty list or an empty first line gets the header; any other first line is taken to be
// the header already.
void ensureRecordHeaders(ReturnRecordLists& lists)
{
    for (auto* list : { &lists.raceRecords, &lists.athleteRecords }) {
        if (list->empty() || list->front().empty())
            list->insert(list->begin(), std::string(recordHeader()));
    }
}

// Returns the record up to and including its third ';', that is event, round and heat with their
// separators: "E;R;3;5;..." gives "E;R;3;". With fewer than three separators the key is empty. The
// view points into record and lives only as long as that string.
std::string_view raceKeyOf(std::string_view record)
{
    std::size_t at = 0;
    for (int value = 0; value < 3; ++value) {
        at = record.find(';', at);
        if (at == std::string_view::npos)
            return {};
        ++at;
    }
    return record.substr(0, at);
}

// Splits on CR LF, a lone CR or a lone LF. There is no list when there is no first line or it
// differs in any byte from recordHeader; the header stays as the list's first element.
std::optional<std::vector<std::string>> returnFileRecords(std::string_view bytes)
{
    std::vector<std::string> records = text::splitLines(bytes, text::LineBreaks::CrLfCrOrLf);
    if (records.empty() || records.front() != recordHeader())
        return std::nullopt;
    return records;
}

namespace {

bool isOneOf(std::string_view key, const std::vector<std::string_view>& keys)
{
    // An empty key never matches, so records without a key are never replaced.
    return !key.empty() && std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Replaces the records of the races named by keys with added, at the place of the first of
// them; the list's other records between them keep their order, after the added ones.
ListSplice spliceRace(std::vector<std::string>& list, const std::vector<std::string>& added,
    const std::vector<std::string_view>& keys, std::size_t& removedOfRace)
{
    // first and last span every record of the keyed races, with index 0 skipped as the header.
    // With [H, A1, B1, A2, C1], keys {A} and added [A1', A2']: first is 1, last is 3,
    // removedOfRace is 2, and the segment is [A1', A2', B1]. Three records are erased and three
    // inserted, leaving [H, A1', A2', B1, C1], and {1, 3, 3} is returned.
    std::size_t first = list.size();
    std::size_t last = 0;
    removedOfRace = 0;
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (isOneOf(raceKeyOf(list[i]), keys)) {
            first = std::min(first, i);
            last = i;
            ++removedOfRace;
        }
    }
    // With no record of these races, the added records go at the end: the splice starts at the old
    // size and removes nothing.
    if (first == list.size()) {
        list.insert(list.end(), added.begin(), added.end());
        return { first, 0, added.size() };
    }
    std::vector<std::string> segment(added.begin(), added.end());
    // The span's other records are moved into the segment before the erase below removes the whole
    // span.
    for (std::size_t i = first; i <= last; ++i) {
        if (!isOneOf(raceKeyOf(list[i]), keys))
            segment.push_back(std::move(list[i]));
    }
    const std::size_t removed = last - first + 1;
    list.erase(list.begin() + std::ptrdiff_t(first), list.begin() + std::ptrdiff_t(last + 1));
    list.insert(list.begin() + std::ptrdiff_t(first), std::make_move_iterator(segment.begin()),
        std::make_move_iterator(segment.end()));
    return { first, removed, segment.size() };
}

} // namespace

// With listsMayHoldRace false, the race's records are appended without a scan, so records of the
// same race already in the lists would stay beside them.
RaceSplice putRace(ReturnRecordLists& lists, const ReturnRecordLists& race, bool listsMayHoldRace)
{
    if (!listsMayHoldRace) {
        RaceSplice splice;
        splice.races = { lists.raceRecords.size(), 0, race.raceRecords.size() };
        splice.athletes = { lists.athleteRecords.size(), 0, race.athleteRecords.size() };
        lists.raceRecords.insert(lists.raceRecords.end(), race.raceRecords.begin(), race.raceRecords.end());
        lists.athleteRecords.insert(
            lists.athleteRecords.end(), race.athleteRecords.begin(), race.athleteRecords.end());
        return splice;
    }
    // the keys stay valid while the lists change: they point into the race's own records
    std::vector<std::string_view> keys;
    for (const auto* list : { &race.raceRecords, &race.athleteRecords }) {
        for (const std::string& record : *list) {
            const std::string_view key = raceKeyOf(record);
            // Each key is kept once, although every record of a race repeats it.
            if (!key.empty() && !isOneOf(key, keys))
                keys.push_back(key);
        }
    }
    RaceSplice splice;
    std::size_t racesBefore = 0;
    splice.races = spliceRace(lists.raceRecords, race.raceRecords, keys, racesBefore);
    splice.athletes = spliceRace(lists.athleteRecords, race.athleteRecords, keys, splice.athletesBefore);
    // replaced counts removals from both lists, so a race the lists knew only by its athletes
    // still counts as replaced.
    splice.replaced = racesBefore + splice.athletesBefore > 0;
    return splice;
}

std::string raceRecord(const RaceIdentifiers& ids, const RaceDescription& race)
{
    std::string record;
    // Nine values give nine separators, plus the eight bytes of "Official", making 17; the wind is
    // counted twice because it is written twice.
    record.reserve(ids.event.size() + ids.round.size() + ids.heat.size() + race.startTextA.size()
        + race.startTextB.size() + 2 * race.wind.size() + 17);
    for (std::string_view value :
        { std::string_view(ids.event), std::string_view(ids.round), std::string_view(ids.heat),
            std::string_view(race.startTextA), std::string_view(race.startTextB), std::string_view(race.wind),
            std::string_view(race.wind), std::string_view(), std::string_view("Official") })
        appendValue(record, value);
    return record;
}

std::string athleteRecord(const RaceIdentifiers& ids, const AthleteValues& athlete)
{
    std::string record;
    // Ten separators plus the four bytes of "9999" make the 14.
    record.reserve(ids.event.size() + ids.round.size() + ids.heat.size() + athlete.bib.size()
        + athlete.lane.size() + athlete.idStatus.size() + athlete.time.size() + athlete.result.size()
        + athlete.rank.size() + 14);
    for (std::string_view value :
        { std::string_view(ids.event), std::string_view(ids.round), std::string_view(ids.heat),
            std::string_view("9999"), std::string_view(athlete.bib), std::string_view(athlete.lane),
            std::string_view(athlete.idStatus), std::string_view(athlete.time),
            std::string_view(athlete.result), std::string_view(athlete.rank) })
        appendValue(record, value);
    return record;
}

// Unless the folder is taken as given, trimming applies to the ends of the joined path, not to the
// folder alone.
std::string returnFilePath(std::string_view returnFolder, std::string_view fileName,
    ReturnFolderText folderText, const text::PathStyle& style)
{
    std::string path(returnFolder);
    path += style.separator;
    path += fileName;
    if (folderText == ReturnFolderText::AsGiven)
        return path;
    return std::string(text::trimSpaces(path));
}

// Returns the failure messages, empty when both files were replaced. An empty folder, or one
// holding a NUL, fails both files with the same reason before any file is touched; the folder is
// trimmed first unless it is taken as given.
std::vector<std::string> writeReturnFiles(
    const ReturnRecordLists& lists, std::string_view returnFolder, ReturnFolderText folderText)
{
    const std::string paths[] = { returnFilePath(returnFolder, kRaceReturnFileName, folderText),
        returnFilePath(returnFolder, kAthleteReturnFileName, folderText) };
    const std::string_view folder
        = folderText == ReturnFolderText::AsGiven ? returnFolder : text::trimSpaces(returnFolder);
    std::string sharedReason;
    if (folder.empty())
        sharedReason = "aucun dossier de retour choisi";
    else if (folder.find('\0') != std::string_view::npos)
        sharedReason = "le chemin contient un caractère nul";
    if (!sharedReason.empty()) {
        return { "le fichier de retour « " + text::shownPath(paths[0])
                + " » n'a pas pu être écrit : " + sharedReason,
            "le fichier de retour « " + text::shownPath(paths[1])
                + " » n'a pas pu être écrit : " + sharedReason };
    }

    const std::string contents[]
        = { text::joinLines(lists.raceRecords), text::joinLines(lists.athleteRecords) };
    const text::ReplacementOutcome outcome = text::replaceFilesTogether(
        { { text::pathFromUtf8(paths[0]), contents[0] }, { text::pathFromUtf8(paths[1]), contents[1] } });
    if (outcome.replaced)
        return {};

    // the file that failed gives its reason; the other one, which kept its old content too,
    // says why it was not replaced
    const std::string_view names[] = { kRaceReturnFileName, kAthleteReturnFileName };
    std::vector<std::string> failures;
    // On failure there are always two messages, one per file, the race file first.
    for (std::size_t i = 0; i < 2; ++i) {
        if (!outcome.reasons[i].empty()) {
            failures.push_back("le fichier de retour « " + text::shownPath(paths[i])
                + " » n'a pas pu être écrit : " + outcome.reasons[i]);
        } else {
            failures.push_back("le fichier de retour « " + text::shownPath(paths[i])
                + " » n'a pas été remplacé, car « " + std::string(names[1 - i]) + " » n'a pas pu être écrit");
        }
    }
    return failures;
}

} // namespace vexar::results
