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
    results::ResultsConversionResult result;
    const std::size_t races = m_s.records.raceRecords.size();
    const std::size_t athletes = m_s.records.athleteRecords.size();

    // A label that names a folder, or a report gone since it was listed, is said as such; an
    // empty label is left to the run, which says that no report was chosen.
    const bool namesFolder = !report.empty() && report.back() == m_style.separator;
    if (namesFolder || (!report.empty() && !m_fs.isFile(report))) {
        std::string error;
        const bool folder = namesFolder || !m_fs.openFolder(report, error).empty();
        result.failure = folder ? "aucun fichier de résultats choisi dans ce dossier"
                                : "fichier de résultats introuvable (déplacé ou supprimé)";
    } else {
        results::ResultsConversionInput input;
        input.resultsFile = report;
        input.fileName = name;
        input.returnFolder = m_s.Flif;
        input.starFormat = m_s.StarFormat == 1;
        input.tempFolder = m_s.TmpDir.folder;
        result = results::convertResultsReport(input, m_fs, keeper());
    }
    showRecordChanges(result, races, athletes);

    // The return files were rewritten (or tried to be): the operator sees the file as it is now.
    if (result.titleBlockEnded)
        refreshFiles(Element::Filelif);
    showReturnCounts();
    for (const std::string& notice : result.notices)
        showStatus(notice);
    const std::string file = fileNameOf(m_style, report);
    if (!result.ok()) {
        showFailure(file.empty() ? report : file, result.failure);
        return result;
    }
    const std::string athletesNow = counted(result.athleteRecordsAdded, "athlète", "athlètes");
    std::string line;
    if (result.splice.replaced && m_reportChanged)
        line = file + " a changé : ses résultats sont remplacés (" + athletesNow + ", avant "
            + std::to_string(result.splice.athletesBefore) + ")";
    else if (result.splice.replaced)
        line = file + " converti : ses résultats remplacent ceux de la même course (" + athletesNow
            + ", avant " + std::to_string(result.splice.athletesBefore) + ")";
    else
        line = file + " converti : " + counted(result.raceRecordsAdded, "course", "courses") + ", "
            + athletesNow;
    const std::size_t raceRow = result.splice.races.at;
    if (const std::string race
        = raceRow < m_s.records.raceRecords.size() && result.raceRecordsAdded > 0 && !result.listsReplaced
            ? raceOf(m_s.records.raceRecords[raceRow])
            : std::string();
        !race.empty())
        line += " (" + race + ")";
    // A report read as UTF-8 whose characters the return files cannot all hold says so.
    for (const std::string& warning : result.warnings)
        line += " ; " + warning;
    showStatus(line);
    return result;
}

void Desk::showRecordChanges(
    const results::ResultsConversionResult& result, std::size_t races, std::size_t athletes)
{
    const auto tell = [this](Element list, std::size_t before, const std::vector<std::string>& now,
                          const results::ListSplice& splice, bool whole) {
        if (whole) {
            if (before != 0 || !now.empty())
                m_view.rowsReplaced(list, 0, before, now.size());
        } else if (splice.removed != 0 || splice.inserted != 0) {
            m_view.rowsReplaced(list, splice.at, splice.removed, splice.inserted);
        }
    };
    // Records taken in from the files, or the header put first, change the whole list.
    const bool whole = result.listsReplaced || races == 0 || athletes == 0;
    if (!whole && !result.titleBlockEnded)
        return;
    tell(Element::List1, races, m_s.records.raceRecords, result.splice.races, whole);
    tell(Element::ListTemps, athletes, m_s.records.athleteRecords, result.splice.athletes, whole);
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
    setLabel(Element::returnCounts,
        counted(records(m_s.records.raceRecords), "course", "courses") + ", "
            + counted(records(m_s.records.athleteRecords), "athl\xC3\xA8te", "athl\xC3\xA8tes"));
}

} // namespace vexar::desk
