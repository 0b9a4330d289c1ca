#pragma once

#include "desk/WindowDescription.h"

#include <windows.h>

namespace vexar::win32 {

/// Twips (1440 to the inch) to pixels of a screen of the given density: 15 twips a pixel at
/// 96 dots per inch.
int pixels(int twips, UINT dpi);

/// The density of the monitor the window lies on (96 where the system cannot say).
UINT dpiOf(HWND window);

/// The described font, sized for the density. The caller deletes it.
HFONT createFont(const desk::FontDescription& font, UINT dpi);

/// A described colour as the system takes it.
constexpr COLORREF colorOf(desk::Colour colour)
{
    return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

/// A push button in the described colours, drawn by the window: the system's own button keeps
/// the system's face whatever the window asks.
void drawButton(const DRAWITEMSTRUCT& item, const desk::Colours& colours);

/// Makes the tab strip draw itself in the described colours, its captions in its own font, with
/// grey outlines: the system's tab control paints its face in the system's grey.
void drawTabStripInColours(HWND tabStrip, const desk::Colours& colours);

/// Makes a frame draw its caption in the described colours and its outline in grey: the
/// system's group box ignores the window's colours on some systems and draws black on black.
void drawFrameInColours(HWND frame, const desk::Colours& colours);

/// A folder picture in the box: open for the current folder and its ancestors, closed for
/// the subfolders.
void drawFolderPicture(HDC dc, const RECT& box, bool open);

} // namespace vexar::win32
