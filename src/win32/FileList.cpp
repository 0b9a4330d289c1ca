/*
 * Shows the desk's file names in a list box, with the desk's selection. The names are converted to
 * wide strings and compared with m_shown. Only a change refills the box, with redrawing off during
 * the refill and one repaint afterwards.
 */
#include "win32/FileList.h"

#include "platform/windows/Wide.h"

namespace vexar::win32 {

void FileList::show(const desk::FileList& list)
{
    std::vector<std::wstring> names;
    names.reserve(list.names.size());
    for (const std::string& name : list.names)
        names.push_back(wideFromUtf8(name));
    if (m_shown != names) {
        SendMessageW(m_box, WM_SETREDRAW, FALSE, 0);
        SendMessageW(m_box, LB_RESETCONTENT, 0, 0);
        // Reserves the box's room for all the names before they are added.
        SendMessageW(m_box, LB_INITSTORAGE, names.size(), 0);
        for (const std::wstring& name : names)
            SendMessageW(m_box, LB_ADDSTRING, 0, LPARAM(name.c_str()));
        SendMessageW(m_box, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(m_box, nullptr, TRUE);
        m_shown = std::move(names);
    }
    // A selection outside the names becomes -1, which clears the box's selection. Nothing is sent
    // when chosenRow() already matches.
    const int selected
        = list.selected >= 0 && std::size_t(list.selected) < list.names.size() ? list.selected : -1;
    if (chosenRow() != selected)
        SendMessageW(m_box, LB_SETCURSEL, WPARAM(selected), 0);
}

} // namespace vexar::win32
