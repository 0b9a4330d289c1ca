#pragma once

// A desk over the in-memory file system and the recording view, with the operator's moves
// spelled as a test needs them: open a folder by double-clicks, click an entry by its name.

#include "MemoryFileSystem.h"
#include "RecordingView.h"
#include "desk/Desk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vexar::desktest {

/// The bytes of a fixture file ("results/no-results-table.cl").
std::string fixture(const std::string& relative);

const desk::FileList& fileList(const desk::DeskState& s, desk::Element element);
const desk::FolderList& folderList(const desk::DeskState& s, desk::Element element);

class MemoryDesk {
public:
    MemoryDesk(text::PathStyle style, const std::string& currentFolder);

    /// The desk, built and started as the window loads (settings read, caption set).
    desk::Desk& startUp();
    /// The desk built without its start-up.
    desk::Desk& build();

    desk::Desk& desk() { return *m_desk; }
    const desk::DeskState& s() const { return m_desk->state(); }
    /// The element's value as the view shows it.
    std::string value(desk::Element element) const { return valueOf(s(), element); }

    /// Opens a folder in a folder list as the operator does: the drive first when it is
    /// another, then double-clicks up and down the list. Fails the test when it cannot.
    void open(desk::Element folderList, const std::string& folder);
    /// The row of a file list that shows this name; fails the test when there is none.
    int fileRow(desk::Element fileList, const std::string& name) const;
    /// The row of a folder list that opens this folder; -1 when there is none.
    int folderRow(desk::Element folderList, const std::string& folder) const;
    void clickFile(desk::Element fileList, const std::string& name);

    MemoryFileSystem fs;
    RecordingView view;

private:
    std::unique_ptr<desk::Desk> m_desk;
};

} // namespace vexar::desktest
