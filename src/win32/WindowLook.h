#pragma once

#include <windows.h>

namespace vexar::win32 {

/// Twips (1440 to the inch) to pixels of a screen of the given density: 15 twips a pixel at
/// 96 dots per inch.
int pixels(int twips, UINT dpi);

/// The density of the monitor the window lies on (96 where the system cannot say).
UINT dpiOf(HWND window);

/// Bold in the windows' classic sans serif (the footer's in the system face), sized for the
/// density. The caller deletes it.
HFONT createWindowFont(double points, UINT dpi, bool footer = false);

/// White on black for every element.
inline constexpr COLORREF kTextColour = RGB(255, 255, 255);
inline constexpr COLORREF kBackColour = RGB(0, 0, 0);
inline constexpr COLORREF kSelectionColour = RGB(0, 0, 128);

/// A folder picture in the box: open for the current folder and its ancestors, closed for
/// the subfolders.
void drawFolderPicture(HDC dc, const RECT& box, bool open);

} // namespace vexar::win32
