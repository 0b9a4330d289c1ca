#pragma once

#include "desk/Pickers.h"

#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace vexar::win32 {

/// A drive list: a drop-down list of the drives (the volumes elsewhere) the desk offers.
class DriveList {
public:
    explicit DriveList(HWND box = nullptr)
        : m_box(box)
    {
    }

    HWND handle() const { return m_box; }
    /// Shows the desk's drives, the chosen one selected; an unchanged list is left alone.
    void show(const desk::DriveList& list);
    /// The drive the operator chose with this notification, if any: while the list is open
    /// the arrows only browse it, and the choice is made when it closes.
    std::optional<std::string> chosen(int notification, const desk::DriveList& list) const;
    bool isOpen() const;
    void closeList() const;

private:
    HWND m_box;
    std::vector<std::wstring> m_shown;
};

} // namespace vexar::win32
