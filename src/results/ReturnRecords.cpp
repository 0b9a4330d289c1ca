#include "results/ReturnRecords.h"

#include "text/Encoding.h"
#include "text/PathStyle.h"
#include "text/Spaces.h"
#include "text/TextFile.h"

#include <utility>

namespace vexar::results {
namespace {

void appendValue(std::string& record, std::string_view value)
{
    record += value;
    record += ';';
}

std::string writeList(
    const std::vector<std::string>& records, std::string_view returnFolder, std::string_view fileName)
{
    const std::string path = returnFilePath(returnFolder, fileName);
    std::string reason;
    if (std::string(text::trimSpaces(returnFolder)).empty())
        reason = "aucun dossier de retour choisi";
    else if (path.find('\0') != std::string::npos)
        reason = "le chemin contient un caractère nul";
    else
        reason = text::replaceFile(text::pathFromUtf8(path), text::joinLines(records));
    if (reason.empty())
        return {};
    return "le fichier de retour « " + path + " » n'a pas pu être écrit : " + reason;
}

} // namespace

std::string_view recordHeader()
{
    return "Event;Round;Heat;Lap;Bib;Lane;idStatus;Time;Result;Rank;\"";
}

void ensureRecordHeaders(ReturnRecordLists& lists)
{
    for (auto* list : { &lists.raceRecords, &lists.athleteRecords }) {
        if (list->empty() || list->front().empty())
            list->insert(list->begin(), std::string(recordHeader()));
    }
}

std::string raceRecord(const RaceIdentifiers& ids, const RaceDescription& race)
{
    std::string record;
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

std::string returnFilePath(std::string_view returnFolder, std::string_view fileName)
{
    return returnFilePath(text::PathStyle::native(), returnFolder, fileName);
}

std::string returnFilePath(const text::PathStyle& style, std::string_view returnFolder, std::string_view fileName)
{
    std::string path(returnFolder);
    path += style.separator;
    path += fileName;
    return std::string(text::trimSpaces(path));
}

std::vector<std::string> writeReturnFiles(const ReturnRecordLists& lists, std::string_view returnFolder)
{
    std::vector<std::string> failures;
    for (const auto& [records, name] : { std::pair { &lists.raceRecords, kRaceReturnFileName },
             std::pair { &lists.athleteRecords, kAthleteReturnFileName } }) {
        if (std::string failure = writeList(*records, returnFolder, name); !failure.empty())
            failures.push_back(std::move(failure));
    }
    return failures;
}

} // namespace vexar::results
