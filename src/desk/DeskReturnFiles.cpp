#include "desk/Desk.h"
#include "desk/Messages.h"
#include "desk/PathLabels.h"
#include "text/Counted.h"
#include "text/Encoding.h"
#include "text/Spaces.h"

#include <string_view>

namespace vexar::desk {

namespace {

// "épreuve 12, tour F, série 1": the identifiers that open a race record.
std::string raceOf(const std::string& raceRecord)
{
    std::string fields[3];
    std::size_t at = 0;
    for (std::string& field : fields) {
        const std::size_t end = raceRecord.find(';', at);
        if (end == std::string::npos)
            return {};
        field = text::windows1252ToUtf8(std::string_view(raceRecord).substr(at, end - at));
        at = end + 1;
    }
    return "épreuve " + fields[0] + ", tour " + fields[1] + ", série " + fields[2];
}

} // namespace

using messages::kStoppedCaption;
using messages::kWaiting;
using text::counted;

// ---------------------------------------------------------------------------------------------
// Conversions and the reset

results::ReturnFileKeeper& Desk::keeper()
{
    // The folder beside the settings is made only once a copy may be needed.
    if (!m_copiesFolderKnown) {
        m_keeper.setCopiesFolder(m_fs.copiesFolder());
        m_copiesFolderKnown = true;
    }
    return m_keeper;
}

results::ResultsConversionResult Desk::ConverClLif(const std::string& report, const std::string& name)
{
    return convertReports({ { report, name, false } }).front();
}

std::vector<results::ResultsConversionResult> Desk::convertReports(
    const std::vector<ReportToConvert>& reports, const std::function<void(std::size_t)>& starting)
{
    std::vector<results::ResultsConversionResult> outcomes(reports.size());
    std::vector<std::string> races(reports.size());
    std::vector<results::ResultsConversionInput> inputs;
    std::vector<std::size_t> readAt; // the report of each input
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const std::string& report = reports[i].path;
        // A label that names a folder, or a report gone since it was listed, is said as such;
        // an empty label is left to the run, which says that no report was chosen.
        const bool namesFolder = !report.empty() && report.back() == m_style.separator;
        if (namesFolder || (!report.empty() && !m_fs.isFile(report))) {
            std::string error;
            const bool folder = namesFolder || !m_fs.openFolder(report, error).empty();
            outcomes[i].failure = folder ? "aucun fichier de résultats choisi dans ce dossier"
                                         : "fichier de résultats introuvable (déplacé ou supprimé)";
            continue;
        }
        results::ResultsConversionInput input;
        input.resultsFile = report;
        input.fileName = reports[i].name;
        input.returnFolder = m_s.Flif;
        input.starFormat = m_s.StarFormat == CheckState::Ticked;
        // A temporary folder that names none (the watch command's without --temp) looks nothing
        // up, and leaves the races unchecked: there is no start list to check them against.
        if (!m_s.TmpDir.folder.empty() && m_s.TmpDir.folder.find('\0') == std::string::npos)
            input.tempFolder = m_s.TmpDir.folder;
        inputs.push_back(std::move(input));
        readAt.push_back(i);
    }

    // The window is told each race's rows as they go into the lists.
    std::size_t racesBefore = 0;
    std::size_t athletesBefore = 0;
    std::size_t racesShown = m_s.records.raceRecords.size();
    std::size_t athletesShown = m_s.records.athleteRecords.size();
    results::BatchSteps steps;
    steps.starting = [&](std::size_t k) {
        if (starting)
            starting(readAt[k]);
        racesBefore = m_s.records.raceRecords.size();
        athletesBefore = m_s.records.athleteRecords.size();
    };
    steps.read = [&](std::size_t k, const results::ResultsConversionResult& read) {
        if (!read.titleBlockEnded)
            return;
        showRecordChanges(racesBefore, athletesBefore, &read.splice);
        racesShown = m_s.records.raceRecords.size();
        athletesShown = m_s.records.athleteRecords.size();
        if (read.raceRecordsAdded > 0 && read.splice.races.at < m_s.records.raceRecords.size()) {
            const std::string& record = m_s.records.raceRecords[read.splice.races.at];
            races[readAt[k]] = raceOf(record);
            // a race converted again without warnings is no longer one to look at
            const std::string key(results::raceKeyOf(record));
            if (read.raceWarnings.empty())
                m_racesWithWarnings.erase(key);
            else
                m_racesWithWarnings.insert(key);
        }
    };
    results::BatchConversion batch;
    if (!inputs.empty()) {
        batch = results::convertResultsReports(inputs, m_fs, keeper(), steps);
        for (std::size_t k = 0; k < inputs.size(); ++k)
            outcomes[readAt[k]] = std::move(batch.results[k]);
    }
    // Records taken in from the files change the whole lists.
    if (batch.listsReplaced) {
        showRecordChanges(racesShown, athletesShown, nullptr);
        forgetRacesNoLongerListed();
    }

    // The return files were rewritten (or tried to be): the operator sees the file as it is now.
    bool anyRace = false;
    for (const results::ResultsConversionResult& outcome : outcomes)
        anyRace = anyRace || outcome.titleBlockEnded;
    if (anyRace)
        refreshFiles(Element::Filelif);
    showReturnCounts();
    for (const std::string& notice : batch.notices)
        showStatus(notice);
    for (std::size_t i = 0; i < reports.size(); ++i)
        showConversion(reports[i], outcomes[i], races[i]);
    return outcomes;
}

void Desk::showConversion(
    const ReportToConvert& report, const results::ResultsConversionResult& result, const std::string& race)
{
    const std::string file = fileNameOf(m_style, report.path);
    // Each warning is a line under the conversion's, which ends with their number: the race
    // stands out in the journal, and nothing stops.
    std::vector<JournalLine> lines(1);
    for (const results::RaceWarning& warning : result.raceWarnings)
        lines.push_back({ warning.text, JournalMark::RaceWarning });
    const std::string warnings = result.raceWarnings.empty()
        ? std::string()
        : " — " + counted(result.raceWarnings.size(), "avertissement", "avertissements");
    if (!result.ok()) {
        // a race whose files could not be written waits in the lists, warnings and all
        const std::string name = file.empty() ? report.path : file;
        lines.front() = { (name.empty() ? result.failure : name + " : " + result.failure) + warnings,
            JournalMark::Failure };
        showStatusWithDetails(std::move(lines));
        return;
    }
    const std::string athletesNow = counted(result.athleteRecordsAdded, "athlète", "athlètes");
    std::string line;
    if (result.splice.replaced && report.changed)
        line = file + " a changé : ses résultats sont remplacés (" + athletesNow + ", avant "
            + std::to_string(result.splice.athletesBefore) + ")";
    else if (result.splice.replaced)
        line = file + " converti : ses résultats remplacent ceux de la même course (" + athletesNow
            + ", avant " + std::to_string(result.splice.athletesBefore) + ")";
    else
        line = file + " converti : " + counted(result.raceRecordsAdded, "course", "courses") + ", "
            + athletesNow;
    if (!race.empty())
        line += " (" + race + ")";
    // A report read as UTF-8 whose characters the return files cannot all hold says so.
    for (const std::string& warning : result.warnings)
        line += " ; " + warning;
    lines.front()
        = { line + warnings, result.raceWarnings.empty() ? JournalMark::None : JournalMark::WarnedRace };
    showStatusWithDetails(std::move(lines));
}

void Desk::forgetRacesNoLongerListed()
{
    if (m_racesWithWarnings.empty())
        return;
    std::unordered_set<std::string> listed;
    for (const std::string& record : m_s.records.raceRecords) {
        if (m_racesWithWarnings.contains(std::string(results::raceKeyOf(record))))
            listed.insert(std::string(results::raceKeyOf(record)));
    }
    m_racesWithWarnings = std::move(listed);
}

void Desk::showRecordChanges(
    std::size_t racesBefore, std::size_t athletesBefore, const results::RaceSplice* splice)
{
    // The header put first into empty lists, or records taken in from the files, change the
    // whole list; a race put into the lists changes its rows only.
    const auto tell = [this](Element list, std::size_t before, const std::vector<std::string>& now,
                          const results::ListSplice* rows) {
        if (!rows || before == 0) {
            if (before != 0 || !now.empty())
                m_view.rowsReplaced(list, 0, before, now.size());
        } else if (rows->removed != 0 || rows->inserted != 0) {
            m_view.rowsReplaced(list, rows->at, rows->removed, rows->inserted);
        }
    };
    tell(Element::List1, racesBefore, m_s.records.raceRecords, splice ? &splice->races : nullptr);
    tell(
        Element::ListTemps, athletesBefore, m_s.records.athleteRecords, splice ? &splice->athletes : nullptr);
}

void Desk::cllifClicked()
{
    wait(" " + kStoppedCaption + " ", " " + kWaiting + " ");
    refreshFiles(Element::Filelif);
    ConverClLif(m_s.NomFic2, m_s.NomFic3);
}

void Desk::resetReturnFiles()
{
    const std::size_t races = m_s.records.raceRecords.size();
    const std::size_t athletes = m_s.records.athleteRecords.size();
    const results::ReturnFileKeeper::Outcome outcome
        = keeper().reset(m_s.Flif, results::ReturnFolderText::Trimmed);
    m_racesWithWarnings.clear();
    if (races != 0)
        m_view.rowsReplaced(Element::List1, 0, races, 0);
    if (athletes != 0)
        m_view.rowsReplaced(Element::ListTemps, 0, athletes, 0);
    std::string copy;
    for (const std::string& notice : outcome.notices)
        copy += " (" + notice + ")";
    if (outcome.failures.empty()) {
        showStatus("Fichiers de retour effacés : la prochaine conversion les recommence" + copy);
    } else {
        std::string text = "Fichiers de retour non effacés";
        for (const std::string& failure : outcome.failures)
            text += (&failure == &outcome.failures.front() ? " : " : " ; ") + failure;
        showStatus(text + copy + " (la prochaine conversion les remplace)");
    }
    showReturnCounts();
    m_view.changed(Element::Flif);
    refreshFiles(Element::Filelif);
}

void Desk::showReturnCounts()
{
    // The lists hold the header first, once a conversion has put it there.
    const auto records
        = [](const std::vector<std::string>& list) { return list.empty() ? 0 : list.size() - 1; };
    std::string counts = counted(records(m_s.records.raceRecords), "course", "courses") + ", "
        + counted(records(m_s.records.athleteRecords), "athlète", "athlètes");
    // the races whose last conversion gave warnings, on a line of their own when there are some
    if (!m_racesWithWarnings.empty())
        counts += "\n" + counted(m_racesWithWarnings.size(), "course à vérifier", "courses à vérifier");
    setLabel(Element::returnCounts, counts);
}

} // namespace vexar::desk
