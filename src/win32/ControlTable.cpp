/*
 * Maps a described window's elements to control identifiers and back: an element's identifier is
 * the window's first identifier plus its position in the description, so both directions share one
 * base and one element order.
 */
#include "win32/ControlTable.h"

namespace vexar::win32 {

namespace {

int firstIdOf(const desk::WindowDescription& window)
{
    // Only the main window's own description, compared by address, uses the main base; any other
    // uses the start list's.
    return &window == &desk::mainWindow() ? kMainWindowFirstId : kStartListFirstId;
}

} // namespace

int controlId(const desk::WindowDescription& window, std::string_view name)
{
    const desk::ElementDescription* found = window.find(name);
    // For example, the main window's third element gets 1001 + 2 = 1003.
    return found ? firstIdOf(window) + int(found - window.elements.data()) : 0;
}

const desk::ElementDescription* elementOfId(const desk::WindowDescription& window, int id)
{
    const int index = id - firstIdOf(window);
    return index >= 0 && std::size_t(index) < window.elements.size() ? &window.elements[std::size_t(index)]
                                                                     : nullptr;
}

} // namespace vexar::win32
