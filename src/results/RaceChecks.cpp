#include "results/RaceChecks.h"

#include "startlist/TemporaryStartList.h"
#include "text/Encoding.h"
#include "text/Spaces.h"
#include "text/TextFile.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace vexar::results {
namespace {

bool isDigits(std::string_view text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

// A temporary event line is "number,round code,heat,event name,": five fields, the last empty.
// A competitor without a club ends with a comma too; his third field is his first name, where an
// event line has its heat, a number.
bool isEventLine(std::string_view line)
{
    const std::vector<std::string_view> fields = fieldsOf(line);
    return fields.size() == 5 && fields[4].empty() && isDigits(text::trimSpaces(fields[2]));
}

// A bib or lane as compared: without the spaces around it, and a number without its leading
// zeros, so that the camera's "007" is the start list's "7".
std::string_view comparable(std::string_view value)
{
    value = text::trimSpaces(value);
    if (isDigits(value)) {
        const std::size_t first = value.find_first_not_of('0');
        value.remove_prefix(first == std::string_view::npos ? value.size() - 1 : first);
    }
    return value;
}

std::string shown(std::string_view value)
{
    return text::windows1252ToUtf8(text::trimSpaces(value));
}

// The rank of a ranked athlete: a number above 0 (a status has rank 0).
std::optional<unsigned> rankOf(const AthleteValues& athlete)
{
    const std::string_view rank = comparable(athlete.rank);
    if (!isDigits(rank) || rank.size() > 6 || rank == "0")
        return std::nullopt;
    return static_cast<unsigned>(std::stoul(std::string(rank)));
}

class WarningList {
public:
    explicit WarningList(std::string_view race)
        : m_race(race)
    {
    }

    void add(RaceWarningKind kind, std::string_view bib, const std::string& what)
    {
        std::string text = m_race;
        text += " : ";
        if (!bib.empty())
            text += "dossard " + shown(bib) + " ";
        text += what;
        m_warnings.push_back({ kind, shown(bib), std::move(text) });
    }

    std::vector<RaceWarning> take() { return std::move(m_warnings); }

private:
    std::string m_race;
    std::vector<RaceWarning> m_warnings;
};

void checkRanks(const std::vector<AthleteValues>& athletes, WarningList& warnings)
{
    struct Ranked {
        unsigned rank;
        std::uint64_t time;
        const AthleteValues* athlete;
    };
    std::vector<Ranked> ranked;
    for (const AthleteValues& athlete : athletes) {
        const std::optional<unsigned> rank = rankOf(athlete);
        const std::optional<std::uint64_t> time = raceTimeOf(athlete.result);
        if (rank && time)
            ranked.push_back({ *rank, *time, &athlete });
    }
    std::stable_sort(
        ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });
    // Each athlete against the slowest of the rank before his: a single time typed wrong gives
    // one warning, not one per athlete behind it, and every disorder still shows between two
    // neighbouring ranks. Athletes tied on a rank are not compared with each other.
    const Ranked* slowestBefore = nullptr;
    for (std::size_t i = 0; i < ranked.size();) {
        std::size_t end = i;
        const Ranked* slowest = &ranked[i];
        for (; end < ranked.size() && ranked[end].rank == ranked[i].rank; ++end) {
            const Ranked& now = ranked[end];
            if (slowestBefore && now.time < slowestBefore->time)
                warnings.add(RaceWarningKind::RanksOutOfOrder, now.athlete->bib,
                    "à la place " + std::to_string(now.rank) + " en " + shown(now.athlete->result)
                        + ", plus vite que la place " + std::to_string(slowestBefore->rank) + " en "
                        + shown(slowestBefore->athlete->result));
            if (now.time > slowest->time)
                slowest = &now;
        }
        slowestBefore = slowest;
        i = end;
    }
}

} // namespace

std::optional<std::vector<StartListCompetitor>> raceStartListOf(
    std::string_view contents, std::string_view titleKey)
{
    // The same lines, and the same choice, as the look-up of the race's identifiers.
    const std::vector<std::string> lines = text::splitLines(contents, text::LineBreaks::CrLfOrCr);
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i].find(titleKey) != std::string::npos)
            chosen = i;
    }
    if (!chosen)
        return std::nullopt;
    std::vector<StartListCompetitor> competitors;
    for (std::size_t i = *chosen + 1; i < lines.size() && !isEventLine(lines[i]); ++i) {
        const std::vector<std::string_view> fields = fieldsOf(lines[i]);
        // an empty line of the start list gives a competitor without a bib: nobody to look for
        if (fields.size() < 2 || text::trimSpaces(fields[1]).empty())
            continue;
        competitors.push_back({ std::string(fields[0]), std::string(fields[1]) });
    }
    return competitors;
}

std::optional<std::uint64_t> raceTimeOf(std::string_view result)
{
    result = text::trimSpaces(result);
    // hours and minutes before colons, then seconds with their decimals
    std::uint64_t whole = 0;
    std::size_t colons = 0;
    for (std::size_t colon; (colon = result.find(':')) != std::string_view::npos;) {
        const std::string_view part = result.substr(0, colon);
        if (!isDigits(part) || part.size() > 6 || ++colons > 2)
            return std::nullopt;
        whole = (whole + std::stoull(std::string(part))) * 60;
        result.remove_prefix(colon + 1);
    }
    const std::size_t dot = result.find('.');
    const std::string_view seconds = result.substr(0, dot);
    const std::string_view decimals
        = dot == std::string_view::npos ? std::string_view() : result.substr(dot + 1);
    if (!isDigits(seconds) || seconds.size() > 6 || (dot != std::string_view::npos && !isDigits(decimals)))
        return std::nullopt;
    std::uint64_t millionths = 0;
    for (std::size_t i = 0; i < 6; ++i)
        millionths = millionths * 10 + (i < decimals.size() ? std::uint64_t(decimals[i] - '0') : 0);
    return (whole + std::stoull(std::string(seconds))) * 1000000 + millionths;
}

std::vector<RaceWarning> checkRace(std::string_view race, const std::vector<AthleteValues>& athletes,
    const std::optional<std::string>& temporaryStartList, std::string_view titleKey)
{
    WarningList warnings(race);
    // "Temp" before the name reads the same in UTF-8 as in Windows-1252
    const std::string fileName = startlist::temporaryFileName(race);
    std::optional<std::vector<StartListCompetitor>> startList;
    if (!temporaryStartList) {
        warnings.add(RaceWarningKind::NoTemporaryFile, {},
            "pas de fichier " + fileName + ", épreuve, tour et série tirés du nom du fichier");
    } else if (!(startList = raceStartListOf(*temporaryStartList, titleKey))) {
        warnings.add(RaceWarningKind::RaceNotInTemporaryFile, {},
            "« " + shown(titleKey) + " » absent de " + fileName
                + ", épreuve, tour et série tirés du nom du fichier");
    }

    // How often each bib stands in the results, in the order of their first lines.
    std::unordered_map<std::string_view, std::size_t> resultLines;
    std::vector<const AthleteValues*> firstLines;
    for (const AthleteValues& athlete : athletes) {
        const std::string_view bib = comparable(athlete.bib);
        if (bib.empty())
            continue;
        if (resultLines[bib]++ == 0)
            firstLines.push_back(&athlete);
    }

    if (startList) {
        std::unordered_map<std::string_view, std::string_view> drawnLanes;
        for (const StartListCompetitor& competitor : *startList)
            drawnLanes.try_emplace(comparable(competitor.bib), comparable(competitor.lane));
        for (const AthleteValues* athlete : firstLines) {
            if (!drawnLanes.contains(comparable(athlete->bib)))
                warnings.add(RaceWarningKind::NotOnStartList, athlete->bib, "absent de la liste de départ");
        }
        for (const StartListCompetitor& competitor : *startList) {
            // a bib the start list gives twice is missing once
            const std::string_view bib = comparable(competitor.bib);
            if (!resultLines.contains(bib) && drawnLanes.erase(bib) == 1)
                warnings.add(RaceWarningKind::NoResult, competitor.bib, "sans résultat");
        }
        for (const AthleteValues* athlete : firstLines) {
            const auto drawn = drawnLanes.find(comparable(athlete->bib));
            const std::string_view lane = comparable(athlete->lane);
            if (drawn != drawnLanes.end() && !drawn->second.empty() && !lane.empty() && lane != drawn->second)
                warnings.add(RaceWarningKind::LaneDiffers, athlete->bib,
                    "au couloir " + shown(lane) + ", tiré au couloir " + shown(drawn->second));
        }
    }

    for (const AthleteValues* athlete : firstLines) {
        const std::size_t times = resultLines[comparable(athlete->bib)];
        if (times > 1)
            warnings.add(RaceWarningKind::BibTwice, athlete->bib,
                (times == 2 ? std::string("deux") : std::to_string(times)) + " fois dans les résultats");
    }
    checkRanks(athletes, warnings);
    return warnings.take();
}

} // namespace vexar::results
