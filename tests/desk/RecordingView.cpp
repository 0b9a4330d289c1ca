/*
 * Turns a desk's state into one line of text per element, and records as words the calls the desk
 * makes on its view. valueOf picks each element's field: file lists become
 * "folder|names|selection" and record lists become counts. RecordingView::changed adds the
 * element's name to the words. Once watch has given it a desk, it also appends that element's
 * current value to its history, so watch must come before the changes whose values a test reads.
 * clear empties the words and the histories together.
 */
#include "RecordingView.h"

namespace vexar::desktest {

using desk::Element;

namespace {

std::string joined(const std::vector<std::string>& words, char between)
{
    std::string text;
    for (const std::string& word : words) {
        // Comparing addresses puts the separator before every word but the first, even when a word
        // repeats; an empty list never reaches front().
        if (&word != &words.front())
            text += between;
        text += word;
    }
    return text;
}

std::string fileListValue(const desk::FileList& list)
{
    // For example, folder "/res", names A.cl and B.cl with B.cl selected gives
    // "/res|A.cl,B.cl|B.cl".
    return list.folder + "|" + joined(list.names, ',') + "|" + list.selectedName();
}

} // namespace

std::string valueOf(const desk::DeskState& s, Element element)
{
    switch (element) {
    case Element::tbsOptions:
        return std::to_string(s.tbsOptions);
    case Element::Unite:
        return s.Unite.drive;
    case Element::Repertoire:
        return s.Repertoire.folder;
    case Element::Fichier:
        return fileListValue(s.Fichier);
    case Element::NomFic:
        return s.NomFic;
    case Element::Drivecsv:
        return s.Drivecsv.drive;
    case Element::Dircsv:
        return s.Dircsv.folder;
    case Element::Fcsv:
        return s.Fcsv;
    case Element::Unite2:
        return s.Unite2.drive;
    case Element::Repertoire2:
        return s.Repertoire2.folder;
    case Element::Fichier2:
        return fileListValue(s.Fichier2);
    case Element::NomFic2:
        return s.NomFic2;
    case Element::NomFic3:
        return s.NomFic3;
    case Element::Drivelif:
        return s.Drivelif.drive;
    case Element::Dirlif:
        return s.Dirlif.folder;
    case Element::Filelif:
        return fileListValue(s.Filelif);
    case Element::Flif:
        return s.Flif;
    case Element::List1:
        // The race and athlete lists are told by their number of records, not their texts.
        return std::to_string(s.records.raceRecords.size());
    case Element::ListTemps:
        return std::to_string(s.records.athleteRecords.size());
    case Element::List2:
        return joined(s.List2, ',');
    case Element::fonctionauto:
        return s.fonctionauto;
    case Element::Heure:
        return s.Heure;
    case Element::Timer1:
        // For example, an enabled timer with interval 4000 gives "on/4000".
        return (s.Timer1.enabled ? "on/" : "off/") + std::to_string(s.Timer1.interval);
    case Element::StarFormat:
        return std::to_string(static_cast<int>(s.StarFormat));
    case Element::StyleCamera:
        return s.StyleCamera;
    case Element::statusLine:
        return s.statusLine;
    case Element::journal:
        // Only the journal's front line is shown, or an empty text when the journal is empty.
        return s.journal.empty() ? std::string() : s.journal.front().text;
    case Element::returnCounts:
        return s.returnCounts;
    case Element::TmpDrive:
        return s.TmpDrive.drive;
    case Element::TmpDir:
        return s.TmpDir.folder;
    case Element::TempName:
        return s.TempName;
    }
    // Reached only for a value outside the enumerated cases.
    return "?";
}

std::vector<std::string> journalTexts(const desk::DeskState& state)
{
    std::vector<std::string> texts;
    for (const desk::JournalLine& line : state.journal)
        texts.push_back(line.text);
    return texts;
}

std::string RecordingView::dump() const
{
    return joined(m_words, ' ');
}

std::vector<std::string> RecordingView::history(Element element) const
{
    const auto found = m_values.find(element);
    // An element that has not changed since the last clear has an empty history.
    return found == m_values.end() ? std::vector<std::string>() : found->second;
}

void RecordingView::clear()
{
    m_words.clear();
    m_values.clear();
}

void RecordingView::changed(Element element)
{
    // While recordJournal is off, these two leave neither a word nor a value.
    if (!recordJournal && (element == Element::journal || element == Element::returnCounts))
        return;
    note(std::string(desk::elementName(element)));
    // Without a watched desk, only the word is kept.
    if (m_desk)
        m_values[element].push_back(valueOf(m_desk->state(), element));
}

void RecordingView::showVersionBox(const std::string& title, const std::string& text)
{
    note("box:" + title);
    boxes.push_back({ title, text });
}

void RecordingView::endProgram(int exitStatus)
{
    note("end:" + std::to_string(exitStatus));
    endStatus = exitStatus;
}

void RecordingView::batchProgress(std::size_t done, std::size_t total)
{
    note("progress:" + std::to_string(done) + "/" + std::to_string(total));
}

} // namespace vexar::desktest
