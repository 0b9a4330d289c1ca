/*
 * Keeps a list box of journal lines, newest first, with a progress row pinned at index 0 while a
 * batch runs. linesAdded puts new lines under that row and trims the bottom so the box holds the
 * desk's lines plus, at most, the progress row. showProgress replaces or adds that row and
 * repaints at once, and endProgress takes it out. Each line's mark rides as the row's item data,
 * and drawRow reads it back to pick the text colour.
 */
#include "win32/Journal.h"

#include "desk/WindowDescription.h"
#include "platform/windows/Wide.h"
#include "win32/WindowLook.h"

#include <algorithm>

namespace vexar::win32 {

void Journal::linesAdded(const std::deque<desk::JournalLine>& lines, std::size_t added)
{
    // With a progress row shown, new rows go in at index 1 so that row stays on top.
    const WPARAM top = m_progressShown ? 1 : 0;
    for (std::size_t i = std::min(added, lines.size()); i-- > 0;) {
        const std::wstring line = wideFromUtf8(lines[i].text);
        const LRESULT at = SendMessageW(m_box, LB_INSERTSTRING, top, LPARAM(line.c_str()));
        // the row's data is its mark, which drawing the row reads back
        if (at >= 0)
            SendMessageW(m_box, LB_SETITEMDATA, WPARAM(at), LPARAM(lines[i].mark));
    }
    // With a progress row and 100 desk lines, a box of 103 rows loses its last 2.
    for (auto rows = std::size_t(SendMessageW(m_box, LB_GETCOUNT, 0, 0)); rows > top + lines.size(); --rows)
        SendMessageW(m_box, LB_DELETESTRING, rows - 1, 0);
}

void Journal::showProgress(const std::string& text)
{
    const std::wstring row = wideFromUtf8(text);
    if (m_progressShown)
        SendMessageW(m_box, LB_DELETESTRING, 0, 0);
    SendMessageW(m_box, LB_INSERTSTRING, 0, LPARAM(row.c_str()));
    m_progressShown = true;
    SendMessageW(m_box, LB_SETTOPINDEX, 0, 0);
    RedrawWindow(m_box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void Journal::endProgress()
{
    if (!m_progressShown)
        return;
    m_progressShown = false;
    SendMessageW(m_box, LB_DELETESTRING, 0, 0);
}

void Journal::drawRow(const DRAWITEMSTRUCT& item, HFONT font) const
{
    HDC dc = item.hDC;
    HBRUSH back
        = CreateSolidBrush(colorOf(item.itemState & ODS_SELECTED ? desk::kSelection : desk::kOnBlack.back));
    FillRect(dc, &item.rcItem, back);
    DeleteObject(back);
    if (int(item.itemID) < 0)
        return;
    const int length = int(SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0));
    std::wstring line(std::size_t(std::max(length, 0)) + 1, L'\0');
    SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID, LPARAM(line.data()));
    line.resize(std::size_t(std::max(length, 0)));
    RECT text = item.rcItem;
    text.left += 2;
    SetTextColor(dc, colorOf(desk::journalRowText(desk::JournalMark(item.itemData))));
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(dc, font);
    DrawTextW(dc, line.c_str(), int(line.size()), &text,
        DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_END_ELLIPSIS);
    SelectObject(dc, old);
}

} // namespace vexar::win32
