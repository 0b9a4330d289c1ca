#pragma once

#include "desk/Element.h"

#include <cstddef>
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

    /// Opens a file in the program the system gives its kind (the day's journal in the text
    /// editor); "" when it opened, else why not.
    virtual std::string openFile(const std::string& /*path*/) { return "aucun programme pour l'ouvrir"; }

    /// Ends the program at once: no window runs its own closing handler afterwards.
    virtual void endProgram(int exitStatus) = 0;

    /// Rows [at, at + removed) of a list (List1, ListTemps, List2) gave way to the `inserted`
    /// rows now at [at, at + inserted) of the desk's state: an append is a splice at the end, a
    /// race converted again replaces its rows where they stand, a reset removes them all. A
    /// window that shows the list applies the splice; one that does not may ignore it.
    virtual void rowsReplaced(
        Element list, std::size_t /*at*/, std::size_t /*removed*/, std::size_t /*inserted*/)
    {
        changed(list);
    }

    /// `added` lines came at the top of the journal: they are the first ones of the desk's
    /// journal now, newest first, except that a race's warnings stand under its line; the lines
    /// past its end, the oldest, have left it. Each line's mark says how to show it.
    virtual void journalLinesAdded(std::size_t /*added*/) { changed(Element::journal); }

    /// A long batch of conversions is under way: done of total. The status line already says
    /// so; the window may repaint it now, without handling any other event.
    virtual void batchProgress(std::size_t /*done*/, std::size_t /*total*/) { }
};

} // namespace vexar::desk
