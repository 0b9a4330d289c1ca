/*
 * Shows the desk's drives in a drop-down box and reads back the operator's choice. show() refills
 * the box only when the converted names differ from those kept in m_shown. chosen() maps the box's
 * selected index back to the desk's drive at that index, so it relies on show() having put
 * list.drives into the box in order.
 */
#include "win32/DriveList.h"

#include "platform/windows/Wide.h"

#include <algorithm>

namespace vexar::win32 {

void DriveList::show(const desk::DriveList& list)
{
    std::vector<std::wstring> items;
    for (const std::string& drive : list.drives)
        items.push_back(wideFromUtf8(drive));
    // Comparing first means an unchanged list is not cleared and refilled on every call.
    if (m_shown != items) {
        SendMessageW(m_box, CB_RESETCONTENT, 0, 0);
        for (const std::wstring& item : items)
            SendMessageW(m_box, CB_ADDSTRING, 0, LPARAM(item.c_str()));
        m_shown = std::move(items);
    }
    const auto found = std::find(list.drives.begin(), list.drives.end(), list.drive);
    // A chosen drive missing from the list gives -1, which clears the box's selection.
    const int index = found == list.drives.end() ? -1 : int(found - list.drives.begin());
    if (int(SendMessageW(m_box, CB_GETCURSEL, 0, 0)) != index)
        SendMessageW(m_box, CB_SETCURSEL, WPARAM(index), 0);
}

std::optional<std::string> DriveList::chosen(int notification, const desk::DriveList& list) const
{
    const int at = int(SendMessageW(m_box, CB_GETCURSEL, 0, 0));
    // CBN_SELENDOK confirms a choice; CBN_SELCHANGE counts only while the list is closed, so
    // browsing an open list chooses nothing. The index is checked against the desk's list.
    if ((notification == CBN_SELENDOK || (notification == CBN_SELCHANGE && !isOpen())) && at >= 0
        && std::size_t(at) < list.drives.size())
        return list.drives[std::size_t(at)];
    return std::nullopt;
}

bool DriveList::isOpen() const
{
    return SendMessageW(m_box, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void DriveList::closeList() const
{
    SendMessageW(m_box, CB_SHOWDROPDOWN, FALSE, 0);
}

} // namespace vexar::win32
