#pragma once

#include <functional>

namespace vexar::desk {

/// What the screen a window opens on leaves it, in that screen's pixels.
struct ScreenRoom {
    int dpi = 96; ///< the screen's dots per inch
    int workWidth = 0; ///< the monitor's work area (the screen less the task bar); 0: unknown
    int workHeight = 0;
    int frameWidth = 0; ///< what the frame, the title bar and the menu bar add to the client area
    int frameHeight = 0;
    int journalBorder = 0; ///< the journal's border, top and bottom together
    /// The height of a journal row with the layout drawn at these dots per inch.
    std::function<int(int dpi)> journalRowHeight;
};

/// How the main window is drawn on that screen, in pixels.
struct WindowFit {
    int dpi = 96; ///< the layout and its fonts are drawn at these dots per inch
    int journalRows = 0; ///< the whole rows the journal shows
    int journalHeight = 0; ///< border included
    int clientWidth = 0;
    int clientHeight = 0;
};

/// The fewest rows the journal keeps before the whole layout is drawn smaller.
inline constexpr int kFewestJournalRows = 2;
/// The smallest a layout is drawn.
inline constexpr int kSmallestDpi = 48;

/// Fits the main window into the work area: the layout at the screen's density, its journal in
/// whole rows; where that does not fit, the journal gives up rows, down to kFewestJournalRows;
/// where it still does not, the whole layout is drawn at fewer dots per inch. The window never
/// lies off the screen when it is placed inside the work area.
WindowFit fitMainWindow(const ScreenRoom& room);

/// Twips to pixels at these dots per inch, rounded to the nearest.
int pixelsAt(int twips, int dpi);

} // namespace vexar::desk
