#pragma once

#include "desk/Pickers.h"

#include <string>
#include <vector>
#include <windows.h>

namespace vexar::win32 {

/// A folder list: the folder's ancestors and itself drawn open, one step further in each, then
/// its subfolders drawn closed; the highlighted row is the one a double-click or Enter opens.
class FolderList {
public:
    explicit FolderList(HWND box = nullptr)
        : m_box(box)
    {
    }

    HWND handle() const { return m_box; }
    /// Shows the desk's rows and highlight; an unchanged list is left alone.
    void show(const desk::FolderList& list);
    int highlightedRow() const { return int(SendMessageW(m_box, LB_GETCURSEL, 0, 0)); }
    /// Draws a row: its picture, its step in, its name.
    void drawRow(const DRAWITEMSTRUCT& item, UINT dpi) const;

private:
    HWND m_box;
    std::vector<std::wstring> m_shown;
};

} // namespace vexar::win32
