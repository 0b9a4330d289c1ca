#include "app/convert/WatchJournal.h"

#include "app/convert/Commands.h"
#include "desk/DayJournal.h"
#include "text/Encoding.h"

namespace vexar::app {

WatchJournal::WatchJournal(desk::DeskFileSystem& clock, std::ostream& out, std::ostream& err,
    std::optional<std::filesystem::path> file)
    : m_clock(clock)
    , m_out(out)
    , m_err(err)
    , m_file(std::move(file))
{
}

void WatchJournal::say(const std::string& text)
{
    tell(m_clock.timeOfDay() + "  " + text, false);
}

void WatchJournal::journalLinesAdded(std::size_t added)
{
    if (!m_desk)
        return;
    const std::deque<desk::JournalLine>& journal = m_desk->state().journal;
    // The lines added read from the top, as the window shows them: a conversion's line, then its
    // warnings. Failures and warnings go to standard error; the conversion to standard output.
    for (std::size_t i = 0; i < std::min(added, journal.size()); ++i)
        tell(journal[i].text,
            journal[i].mark == desk::JournalMark::Failure
                || journal[i].mark == desk::JournalMark::RaceWarning);
}

void WatchJournal::tell(const std::string& line, bool toError)
{
    // Flushed line by line: a service's log and a terminal see each conversion as it ends.
    (toError ? m_err : m_out) << oneLine(line) << std::endl;
    if (!m_file)
        return;
    // A journal file that cannot be written never stops the watch; it is said once, and again
    // after it has been written to in between.
    const std::string error = desk::appendJournalLine(*m_file, oneLine(line));
    if (!error.empty() && !m_fileFailed)
        m_err << kProgramName << " : journal « " << oneLine(text::utf8FromPath(*m_file))
              << " » non enregistré : " << oneLine(error) << std::endl;
    m_fileFailed = !error.empty();
}

} // namespace vexar::app
