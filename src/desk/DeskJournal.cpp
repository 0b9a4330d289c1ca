#include "desk/Desk.h"

namespace vexar::desk {

// ---------------------------------------------------------------------------------------------
// The journal and the status line

void Desk::showStatus(const std::string& text, bool failure)
{
    showStatusWithDetails({ { text, failure ? JournalMark::Failure : JournalMark::None } });
}

void Desk::showStatusWithDetails(std::vector<JournalLine> lines)
{
    m_s.statusIsProgress = false;
    m_s.statusIsFailure = lines.front().mark == JournalMark::Failure;
    setLabel(Element::statusLine, lines.front().text);
    journal(std::move(lines));
}

void Desk::journal(std::vector<JournalLine> lines)
{
    // The journal file is the timing judge's record; a file that cannot be written never
    // stops a conversion, and is said once.
    const std::string time = m_fs.timeOfDay() + "  ";
    std::string error;
    for (JournalLine& line : lines) {
        line.text.insert(0, time);
        if (std::string failed = m_fs.appendJournal(line.text); error.empty())
            error = std::move(failed);
    }
    std::size_t added = lines.size();
    // newest first, but a line's details read under it, as they do in the file
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        m_s.journal.push_front(std::move(*line));
    if (!error.empty() && !m_journalFileFailed) {
        m_journalFileFailed = true;
        m_s.journal.push_front(
            { m_fs.timeOfDay() + "  journal du jour non enregistré : " + error, JournalMark::Failure });
        ++added;
    }
    while (m_s.journal.size() > kJournalLines)
        m_s.journal.pop_back();
    m_view.journalLinesAdded(added);
}

void Desk::showFailure(const std::string& file, const std::string& reason)
{
    showStatus(file.empty() ? reason : file + " : " + reason, true);
}

} // namespace vexar::desk
