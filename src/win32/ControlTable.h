#pragma once

#include "desk/WindowDescription.h"

#include <string_view>

namespace vexar::win32 {

/// The control identifiers: each element of a described window has one, from the window's
/// first identifier on, in the order of the description. The timer's identifier is its own.
inline constexpr int kMainWindowFirstId = 1001;
inline constexpr int kStartListFirstId = 2001;

/// The identifier of the described window's element of that name; 0 when it has none.
int controlId(const desk::WindowDescription& window, std::string_view name);
/// The element whose control has that identifier; nullptr for none.
const desk::ElementDescription* elementOfId(const desk::WindowDescription& window, int id);

/// The main window's identifiers.
inline int mainId(std::string_view name)
{
    return controlId(desk::mainWindow(), name);
}

} // namespace vexar::win32
