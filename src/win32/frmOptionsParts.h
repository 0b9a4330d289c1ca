#pragma once

// What the three files of the main window share: its description, its element by identifier,
// its page class and its style. For src/win32 only.

#include "desk/WindowDescription.h"
#include "win32/ControlTable.h"

#include <windows.h>

namespace vexar::win32::mainwindow {

inline constexpr wchar_t kPageClass[] = L"VexarSorvane.picOptions";
inline constexpr DWORD kWindowStyle
    = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

inline const desk::WindowDescription& description()
{
    return desk::mainWindow();
}

inline const desk::ElementDescription* rowOf(int id)
{
    return elementOfId(description(), id);
}

inline HINSTANCE thisModule()
{
    return GetModuleHandleW(nullptr);
}

} // namespace vexar::win32::mainwindow
