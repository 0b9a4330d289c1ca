#pragma once

#include "desk/Pickers.h"

#include <string>
#include <vector>
#include <windows.h>

namespace vexar::win32 {

/// A file list: the names of a folder's files that match its pattern, one selected or none.
class FileList {
public:
    explicit FileList(HWND box = nullptr)
        : m_box(box)
    {
    }

    HWND handle() const { return m_box; }
    /// Shows the desk's names and selection; an unchanged list is left alone.
    void show(const desk::FileList& list);
    /// The row the operator's click or double-click landed on; -1 for none.
    int chosenRow() const { return int(SendMessageW(m_box, LB_GETCURSEL, 0, 0)); }

private:
    HWND m_box;
    std::vector<std::wstring> m_shown;
};

} // namespace vexar::win32
