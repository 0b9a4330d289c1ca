/*
 * Shows the desk's folder tree in an owner-drawn list box. show() adds each folder's name and
 * stores item data packing its depth and open state; drawRow() unpacks that data to indent a
 * folder picture and draw the name beside it. A key built from depth, state and name decides
 * whether the box is refilled, so a change of depth or state alone also refills it.
 */
#include "win32/FolderList.h"

#include "platform/windows/Wide.h"
#include "win32/WindowLook.h"

#include <algorithm>

namespace vexar::win32 {

namespace {

// Item data of a row: its depth, and whether it is drawn as an open folder.
LPARAM rowData(const desk::FolderEntry& entry)
{
    // Depth goes in the low 16 bits, with a negative depth taken as 0, and the open flag in bit
    // 16: depth 3, open gives 0x10003.
    return LPARAM(std::max(entry.depth, 0)) | (entry.open ? LPARAM(1) << 16 : 0);
}

std::wstring rowKey(const desk::FolderEntry& entry)
{
    // Depth 2, closed, name "Docs" gives "2c|Docs".
    return std::to_wstring(entry.depth) + (entry.open ? L"o" : L"c") + L'|' + wideFromUtf8(entry.name);
}

} // namespace

void FolderList::show(const desk::FolderList& list)
{
    std::vector<std::wstring> keys;
    keys.reserve(list.entries.size());
    for (const desk::FolderEntry& entry : list.entries)
        keys.push_back(rowKey(entry));
    if (m_shown != keys) {
        SendMessageW(m_box, WM_SETREDRAW, FALSE, 0);
        SendMessageW(m_box, LB_RESETCONTENT, 0, 0);
        for (const desk::FolderEntry& entry : list.entries) {
            const std::wstring name = wideFromUtf8(entry.name);
            const LRESULT at = SendMessageW(m_box, LB_ADDSTRING, 0, LPARAM(name.c_str()));
            // The data goes on the index LB_ADDSTRING returned, which is where the row was placed.
            SendMessageW(m_box, LB_SETITEMDATA, WPARAM(at), rowData(entry));
        }
        SendMessageW(m_box, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(m_box, nullptr, TRUE);
        m_shown = std::move(keys);
    }
    const int highlighted = list.highlighted >= 0 && std::size_t(list.highlighted) < list.entries.size()
        ? list.highlighted
        : -1;
    if (highlightedRow() != highlighted)
        SendMessageW(m_box, LB_SETCURSEL, WPARAM(highlighted), 0);
}

void FolderList::drawRow(const DRAWITEMSTRUCT& item, UINT dpi) const
{
    HDC dc = item.hDC;
    const bool selected = item.itemState & ODS_SELECTED;
    HBRUSH back = CreateSolidBrush(colorOf(selected ? desk::kSelection : desk::kOnBlack.back));
    FillRect(dc, &item.rcItem, back);
    DeleteObject(back);
    // The background is painted first. A negative itemID means there is no row, so nothing more is
    // drawn.
    if (int(item.itemID) < 0)
        return;
    const int depth = int(item.itemData & 0xFFFF);
    const bool open = (item.itemData >> 16) & 1;
    const int height = item.rcItem.bottom - item.rcItem.top;
    // Each depth level indents the picture by pixels(180, dpi). The picture is a square as wide as
    // the row is high.
    const int step = pixels(180, dpi);
    RECT picture { item.rcItem.left + 2 + depth * step, item.rcItem.top + 1, 0, item.rcItem.bottom - 1 };
    picture.right = picture.left + height;
    drawFolderPicture(dc, picture, open);

    const int length = int(SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0));
    // The name is read back from the box into a buffer one longer than its length, for the
    // terminating null, then trimmed to the length.
    std::wstring name(std::size_t(std::max(length, 0)) + 1, L'\0');
    SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID, LPARAM(name.data()));
    name.resize(std::size_t(std::max(length, 0)));
    RECT text = item.rcItem;
    text.left = picture.right + 4;
    SetTextColor(dc, colorOf(desk::kOnBlack.text));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, name.c_str(), int(name.size()), &text,
        DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_END_ELLIPSIS);
    // The focus rectangle is drawn last, over the whole row.
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &item.rcItem);
}

} // namespace vexar::win32
