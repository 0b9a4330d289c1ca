#include "win32/WindowLook.h"

#include <cmath>

namespace vexar::win32 {

int pixels(int twips, UINT dpi)
{
    return MulDiv(twips, int(dpi), 1440);
}

UINT dpiOf(HWND window)
{
    // Present from Windows 10 on; older systems scale the whole window themselves.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow && window) {
        if (const UINT dpi = dpiForWindow(window))
            return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? UINT(dpi) : 96;
}

HFONT createWindowFont(double points, UINT dpi, bool footer)
{
    const int height = -int(std::lround(points * dpi / 72.0));
    return CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, footer ? L"System" : L"MS Sans Serif");
}

void drawFolderPicture(HDC dc, const RECT& box, bool open)
{
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    const int x = box.left;
    const int y = box.top + h / 6;
    const int bodyH = h * 2 / 3;
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(128, 96, 0));
    HBRUSH back = CreateSolidBrush(RGB(200, 160, 40));
    HBRUSH front = CreateSolidBrush(RGB(255, 210, 80));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, back);
    // The tab, then the body.
    const POINT tab[] = { { x, y + bodyH / 5 }, { x + w / 8, y }, { x + w * 3 / 8, y }, { x + w / 2, y + bodyH / 5 } };
    Polygon(dc, tab, 4);
    Rectangle(dc, x, y + bodyH / 5, x + w - 1, y + bodyH);
    if (open) {
        // The front flap leans forward.
        SelectObject(dc, front);
        const POINT flap[] = { { x + w / 4, y + bodyH * 2 / 5 }, { x + w, y + bodyH * 2 / 5 },
            { x + w * 3 / 4, y + bodyH }, { x, y + bodyH } };
        Polygon(dc, flap, 4);
    } else {
        SelectObject(dc, front);
        Rectangle(dc, x, y + bodyH * 2 / 5, x + w - 1, y + bodyH);
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(front);
    DeleteObject(back);
    DeleteObject(pen);
}

} // namespace vexar::win32
