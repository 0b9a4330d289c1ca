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
