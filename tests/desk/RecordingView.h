#pragma once

// A view of the desk that writes down what it is told, one word per call: an element's name
// when it changed ("NomFic2"), "box:<title>", "open:MSVexar", "close:MSVexar", "end:<status>".
// Watching a desk, it also keeps each element's value at every change, so a test sees the
// order of a chain and the values it went through.

#include "desk/Desk.h"
#include "desk/DeskView.h"

#include <map>
#include <string>
#include <vector>

namespace vexar::desktest {

/// An element's value as one line: a label's text, a list's folder and names, a drive, the
/// timer's state and period ("on/4000"), a check box's state.
std::string valueOf(const desk::DeskState& state, desk::Element element);

/// The journal's texts, newest first, as the window shows them.
std::vector<std::string> journalTexts(const desk::DeskState& state);

class RecordingView : public desk::DeskView {
public:
    struct Box {
        std::string title;
        std::string text;
    };

    /// Keep values from this desk at each change.
    void watch(const desk::Desk& desk) { m_desk = &desk; }

    /// Adds a word of someone else's (the file system's events) to the same record.
    void note(const std::string& word) { m_words.push_back(word); }

    /// Every word since the last clear, separated by spaces.
    std::string dump() const;
    const std::vector<std::string>& words() const { return m_words; }
    /// The values an element showed at each of its changes since the last clear.
    std::vector<std::string> history(desk::Element element) const;
    void clear();

    std::vector<Box> boxes;
    int endStatus = -1; ///< -1 while the program has not ended
    /// The journal and the return files' counts follow every conversion and notice: the record
    /// leaves them out unless a test asks for them.
    bool recordJournal = false;
    /// The journal lines the view was told of, one by one: a window that adds each told line at
    /// the top shows the desk's journal.
    std::size_t journalLinesTold = 0;

    // desk::DeskView
    void changed(desk::Element element) override;
    void showVersionBox(const std::string& title, const std::string& text) override;
    void openStartListWindow() override { note("open:MSVexar"); }
    void closeStartListWindow() override { note("close:MSVexar"); }
    void endProgram(int exitStatus) override;
    /// Notes "open:<path>"; the answer is openFileError.
    std::string openFile(const std::string& path) override
    {
        note("open:" + path);
        return openFileError;
    }
    std::string openFileError;
    void batchProgress(std::size_t done, std::size_t total) override;
    void journalLinesAdded(std::size_t added) override
    {
        journalLinesTold += added;
        changed(desk::Element::journal);
    }

private:
    const desk::Desk* m_desk = nullptr;
    std::vector<std::string> m_words;
    std::map<desk::Element, std::vector<std::string>> m_values;
};

} // namespace vexar::desktest
