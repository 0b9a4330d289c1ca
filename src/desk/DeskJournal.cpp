#include "desk/Desk.h"

namespace vexar::desk {

// ---------------------------------------------------------------------------------------------
// The journal and the status line

void Desk::showStatus(const std::string& text, bool failure)
{
    m_s.statusIsProgress = false;
    m_s.statusIsFailure = failure;
    setLabel(Element::statusLine, text);
    journal(text);
}

void Desk::journal(const std::string& text)
{
    const std::string line = m_fs.timeOfDay() + "  " + text;
    m_s.journal.push_front(line);
    std::size_t added = 1;
    // The journal file is the timing judge's record; a file that cannot be written never
    // stops a conversion, and is said once.
    if (const std::string error = m_fs.appendJournal(line); !error.empty() && !m_journalFileFailed) {
        m_journalFileFailed = true;
        m_s.journal.push_front(m_fs.timeOfDay() + "  journal du jour non enregistré : " + error);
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
