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
    const std::deque<std::string>& journal = m_desk->state().journal;
    // Newest first: the oldest of the lines added is the status line's; any newer one is the
    // desk saying that its own journal file failed, which is a failure too.
    for (std::size_t i = std::min(added, journal.size()); i-- > 0;)
        tell(journal[i], i + 1 < added || m_desk->state().statusIsFailure);
}

void WatchJournal::tell(const std::string& line, bool failure)
{
    // Flushed line by line: a service's log and a terminal see each conversion as it ends.
    (failure ? m_err : m_out) << oneLine(line) << std::endl;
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
