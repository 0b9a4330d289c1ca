#include "desk/Desk.h"
#include "desk/Messages.h"
#include "desk/NewResultsFiles.h"
#include "desk/PathLabels.h"

#include <algorithm>
#include <chrono>

namespace vexar::desk {

using messages::kRunningCaption;
using messages::kStoppedCaption;
using messages::kWaiting;

// ---------------------------------------------------------------------------------------------
// The automatic mode

void Desk::setTimer(bool enabled, int interval)
{
    if (m_s.Timer1.enabled == enabled && m_s.Timer1.interval == interval)
        return;
    m_s.Timer1 = { enabled, interval };
    m_view.changed(Element::Timer1);
}

void Desk::fonctionautoClicked()
{
    // The state decides, not the timer: after an exit that could not write the settings the
    // timer is off while the mode still runs, and this click stops it.
    if (m_running)
        stopAutomaticMode();
    else
        startAutomaticMode();
}

void Desk::startAutomaticMode()
{
    setTimer(true, m_s.Timer1.interval);
    setLabel(Element::fonctionauto, kRunningCaption);
    setLabel(Element::Heure, m_fs.timeOfDay());
    readResultsFolder();
    // As a click on the first report does: NomFic2 and NomFic3 name it. An empty list has none.
    fileClicked(Element::Fichier2, 0);
    sweep();
    m_running = true;
    watchResultsFolder();
    refreshFiles(Element::Filelif);
}

void Desk::stopAutomaticMode()
{
    setTimer(false, m_s.Timer1.interval);
    setLabel(Element::fonctionauto, kStoppedCaption);
    setLabel(Element::Heure, kWaiting);
    m_running = false;
    watchResultsFolder();
    refreshFiles(Element::Filelif);
}

void Desk::timerTicked()
{
    // A tick the window delivers after the timer was switched off belongs to no look.
    if (!m_s.Timer1.enabled)
        return;
    // The first look comes late; every later one a second after the previous.
    setTimer(m_s.Timer1.enabled, kPeriodMs);
    setLabel(Element::Heure, m_fs.timeOfDay());
    readResultsFolder();
    sweep();
    writeWaitingRaces();
    refreshFiles(Element::Filelif);
}

void Desk::writeWaitingRaces()
{
    // Races converted while the return files could not be written (a share down, another
    // writer holding the folder) wait in the lists; each look tries them again, so that the
    // last race of a meeting does not wait for a report that never comes. Every tenth look
    // only: a folder another writer holds can keep each try waiting for it a while.
    if (!m_keeper.hasUnwritten()) {
        m_looksWaiting = 0;
        return;
    }
    if (++m_looksWaiting < kLooksBetweenWrites)
        return;
    m_looksWaiting = 0;
    const std::size_t races = m_s.records.raceRecords.size();
    const std::size_t athletes = m_s.records.athleteRecords.size();
    const results::ReturnFileKeeper::Outcome outcome
        = keeper().write(m_s.Flif, results::ReturnFolderText::Trimmed);
    if (outcome.listsReplaced) {
        showRecordChanges(races, athletes, nullptr);
        forgetRacesNoLongerListed();
    }
    for (const std::string& notice : outcome.notices)
        showStatus(notice);
    if (outcome.done) {
        showReturnCounts();
        std::string counts = m_s.returnCounts;
        if (const std::size_t lineBreak = counts.find('\n'); lineBreak != std::string::npos)
            counts.replace(lineBreak, 1, ", ");
        showStatus("Fichiers de retour écrits : les courses en attente y sont (" + counts + ")");
    }
}

void Desk::readResultsFolder()
{
    refreshFiles(Element::Fichier2);
    refreshFiles(Element::Fichier);
    // A folder that cannot be read has been reported by its reading; say when it is back.
    if (!m_s.Fichier2.readError.empty()) {
        m_resultsFolderUnreadable = true;
    } else if (m_resultsFolderUnreadable) {
        m_resultsFolderUnreadable = false;
        showStatus(m_s.Fichier2.folder + " : dossier de nouveau lisible");
    }
}

void Desk::sweep()
{
    // One pass over the listing as last read: conversions do not change it. A report is
    // converted once it has stopped changing: the same size and time at two looks, and no
    // program holding it open for writing where the system can tell. Only what the program
    // saw decides, never the file's time against the clock, which a share may set apart.
    // Reports found at the start of the mode take the first tick as their second look; a
    // converted report that changes waits until it is still again and replaces its race.
    const std::vector<FileEntry>& entries = m_s.Fichier2.entries;
    const std::string folder = m_s.Fichier2.folder;
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FileEntry& report = entries[i];
        auto [known, added] = m_reports.try_emplace(report.name);
        ReportWatch& watch = known->second;
        const bool sameLook = !added && watch.size == report.size && watch.modified == report.modified;
        if (watch.stage != ReportWatch::Stage::Waiting) {
            if (!sameLook)
                watch = { ReportWatch::Stage::Waiting, report.size, report.modified,
                    watch.stage == ReportWatch::Stage::Converted };
            continue;
        }
        if (sameLook && !m_fs.isBeingWritten(sweepFileName(m_style, folder, report.name))) {
            due.push_back(i);
            continue;
        }
        watch.size = report.size;
        watch.modified = report.modified;
    }
    if (due.empty())
        return;
    convertStill(folder, due);
}

void Desk::convertStill(const std::string& folder, const std::vector<std::size_t>& due)
{
    const std::vector<FileEntry>& entries = m_s.Fichier2.entries;
    // Every report found still is read into the lists, then the return files are written once.
    // A long batch lets the window repaint its progress now and then, so that it never looks
    // frozen; it handles no other event meanwhile.
    std::vector<ReportToConvert> batch;
    batch.reserve(due.size());
    for (const std::size_t i : due)
        batch.push_back({ sweepFileName(m_style, folder, entries[i].name), entries[i].name,
            m_reports[entries[i].name].convertedBefore });
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastProgress = Clock::now();
    const auto starting = [&](std::size_t done) {
        if (m_progressInterval && batch.size() > 1 && Clock::now() - lastProgress >= *m_progressInterval) {
            lastProgress = Clock::now();
            m_s.statusLine = std::to_string(done) + " / " + std::to_string(batch.size()) + " …";
            m_s.statusIsProgress = true;
            m_view.changed(Element::statusLine);
            m_view.batchProgress(done, batch.size());
        }
        // Recorded first: a report that fails to convert is not tried again every second.
        const std::string& name = batch[done].name;
        if (std::find(m_s.List2.begin(), m_s.List2.end(), name) == m_s.List2.end()) {
            const std::size_t at = sortedPlace(m_s.List2, name);
            m_s.List2.insert(m_s.List2.begin() + std::ptrdiff_t(at), name);
            m_view.rowsReplaced(Element::List2, at, 0, 1);
        }
        setLabel(Element::NomFic2, batch[done].path);
        setLabel(Element::NomFic3, name);
    };
    const std::vector<results::ResultsConversionResult> converted = convertReports(batch, starting);
    for (std::size_t k = 0; k < due.size(); ++k) {
        const FileEntry& report = entries[due[k]];
        m_reports[report.name]
            = { converted[k].ok() ? ReportWatch::Stage::Converted : ReportWatch::Stage::Failed, report.size,
                  report.modified, false };
    }
}

void Desk::folderNewsArrived()
{
    const DeskFileSystem::FolderNews news = m_fs.takeFolderNews();
    if (!m_running || (news.finished.empty() && !news.lost))
        return;
    readResultsFolder();
    if (news.lost) {
        // Some news was lost: a full look, as a tick takes one.
        sweep();
        refreshFiles(Element::Filelif);
        return;
    }
    // A report its writer finished is complete: converted now, unless a program still holds it
    // open for writing. It is then known with its look, so that the next tick does not take it
    // again; a writer that comes back to it changes that look, and the race is replaced.
    const std::vector<FileEntry>& entries = m_s.Fichier2.entries;
    const std::string folder = m_s.Fichier2.folder;
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FileEntry& report = entries[i];
        if (std::find(news.finished.begin(), news.finished.end(), report.name) == news.finished.end())
            continue;
        const auto known = m_reports.find(report.name);
        if (known != m_reports.end() && known->second.stage != ReportWatch::Stage::Waiting
            && known->second.size == report.size && known->second.modified == report.modified)
            continue; // converted as it is already
        if (m_fs.isBeingWritten(sweepFileName(m_style, folder, report.name)))
            continue;
        const bool convertedBefore = known != m_reports.end()
            && (known->second.stage == ReportWatch::Stage::Converted || known->second.convertedBefore);
        m_reports[report.name].convertedBefore = convertedBefore;
        due.push_back(i);
    }
    if (due.empty())
        return;
    convertStill(folder, due);
    refreshFiles(Element::Filelif);
}

void Desk::watchResultsFolder()
{
    m_fs.watchFolder(m_running ? m_s.Fichier2.folder : std::string());
}

void Desk::wait(const std::string& caption, const std::string& waiting)
{
    setTimer(false, m_s.Timer1.interval);
    setLabel(Element::fonctionauto, caption);
    setLabel(Element::Heure, waiting);
    m_running = false;
    watchResultsFolder();
}

} // namespace vexar::desk
