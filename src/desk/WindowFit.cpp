#include "desk/WindowFit.h"

#include "desk/WindowDescription.h"

#include <algorithm>

namespace vexar::desk {

int pixelsAt(int twips, int dpi)
{
    const long long scaled = static_cast<long long>(twips) * dpi;
    return static_cast<int>(scaled >= 0 ? (scaled + 720) / 1440 : -((-scaled + 720) / 1440));
}

namespace {

// The layout at these dots per inch with the journal showing that many rows: the journal keeps
// its top, and the margin under it stays.
WindowFit layoutAt(const ScreenRoom& room, int dpi, int rows)
{
    const WindowDescription& window = mainWindow();
    const ElementDescription& journal = *window.find(Element::journal);
    const int below = window.clientHeight - (journal.top + journal.height);
    WindowFit fit;
    fit.dpi = dpi;
    fit.journalRows = rows;
    fit.journalHeight = room.journalBorder + rows * std::max(room.journalRowHeight(dpi), 1);
    fit.clientWidth = pixelsAt(window.clientWidth, dpi);
    fit.clientHeight = pixelsAt(journal.top, dpi) + fit.journalHeight + pixelsAt(below, dpi);
    return fit;
}

bool fits(const ScreenRoom& room, const WindowFit& fit)
{
    return fit.clientWidth + room.frameWidth <= room.workWidth
        && fit.clientHeight + room.frameHeight <= room.workHeight;
}

} // namespace

WindowFit fitMainWindow(const ScreenRoom& room)
{
    const ElementDescription& journal = *mainWindow().find(Element::journal);
    // As many whole rows as the described height holds at the screen's density.
    const int rowHeight = std::max(room.journalRowHeight(room.dpi), 1);
    const int rows
        = std::max((pixelsAt(journal.height, room.dpi) - room.journalBorder) / rowHeight, kFewestJournalRows);
    if (room.workWidth <= 0 || room.workHeight <= 0)
        return layoutAt(room, room.dpi, rows);
    // Rows first, at each density: a journal row less costs the operator less than smaller text.
    for (int dpi = room.dpi; dpi > kSmallestDpi; --dpi) {
        for (int shown = rows; shown >= kFewestJournalRows; --shown) {
            if (const WindowFit fit = layoutAt(room, dpi, shown); fits(room, fit))
                return fit;
        }
    }
    return layoutAt(room, std::min(room.dpi, kSmallestDpi), kFewestJournalRows);
}

} // namespace vexar::desk
