#pragma once

#include "desk/Desk.h"

#include <cstddef>
#include <deque>
#include <string>
#include <windows.h>

namespace vexar::win32 {

/// The journal: what was converted, failed or noticed, newest first; during a long batch its
/// top row tells how far the batch is.
class Journal {
public:
    explicit Journal(HWND box = nullptr)
        : m_box(box)
    {
    }

    HWND handle() const { return m_box; }
    /// The first `added` of the desk's lines are new: they go in at the top, under the progress
    /// row of a running batch; the rows past the desk's lines leave at the bottom.
    void linesAdded(const std::deque<desk::JournalLine>& lines, std::size_t added);
    /// The progress row says this, painted at once: the window handles no other message while
    /// the desk works.
    void showProgress(const std::string& text);
    void endProgress();
    /// Draws a row: a line too long for the list ends in an ellipsis; the rows of a race with
    /// warnings stand out in their colour.
    void drawRow(const DRAWITEMSTRUCT& item, HFONT font) const;

private:
    HWND m_box;
    bool m_progressShown = false;
};

} // namespace vexar::win32
