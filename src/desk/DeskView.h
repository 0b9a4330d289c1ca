#pragma once

#include "desk/Element.h"

#include <string>

namespace vexar::desk {

/// What a window does for the desk: show again what changed, and the few things that are not
/// an element's value. Every call comes from inside a desk handler, on the window's thread.
class DeskView {
public:
    virtual ~DeskView() = default;

    /// The element's value changed in the desk: show it again (Timer1: start or stop the timer
    /// with the desk's period).
    virtual void changed(Element element) = 0;

    /// The version box: a title, a text, and the buttons Yes and No; either answer only closes it.
    virtual void showVersionBox(const std::string& title, const std::string& text) = 0;

    /// The start-list window: opened by the conversion button, closed by a tab click. Once it
    /// is active the window asks the desk for the run (Desk::runStartList).
    virtual void openStartListWindow() = 0;
    virtual void closeStartListWindow() = 0;

    /// Ends the program at once: no window runs its own closing handler afterwards.
    virtual void endProgram(int exitStatus) = 0;

    /// A long batch of conversions is under way: done of total. The status line already says
    /// so; the window may repaint it now, without handling any other event.
    virtual void batchProgress(std::size_t /*done*/, std::size_t /*total*/) { }
};

} // namespace vexar::desk
