/*
 * Drawing helpers for the program's windows: twips to pixels, density lookup, fonts, owner-drawn
 * buttons and folder pictures. The tab strip and the group box frame get a replacement window
 * procedure through paintInstead. It saves the control's own procedure and the address of its
 * colours as window properties, then installs frameProc or tabStripProc. These procedures paint
 * WM_PAINT themselves, skip erasing, and hand every other message to passOn, which calls the saved
 * procedure. The colours are referred to by address, so they must outlive the control.
 */
#include "win32/WindowLook.h"

#include "platform/windows/Wide.h"

#include <algorithm>
#include <cmath>
#include <commctrl.h>
#include <iterator>

namespace vexar::win32 {

int pixels(int twips, UINT dpi)
{
    // MulDiv rounds: 1440 twips at 96 dpi give 96 pixels, and 240 twips at 144 dpi give 24.
    return MulDiv(twips, int(dpi), 1440);
}

UINT dpiOf(HWND window)
{
    // Present from Windows 10 on; older systems scale the whole window themselves.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    // Looked up once and kept in the static.
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow && window) {
        // A zero answer, or no window, falls back to the screen's LOGPIXELSY, and then to 96.
        if (const UINT dpi = dpiForWindow(window))
            return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? UINT(dpi) : 96;
}

HFONT createFont(const desk::FontDescription& font, UINT dpi)
{
    // A negative height asks for the character height: 9 points at 96 dpi give 9 × 96 / 72 = 12,
    // so -12.
    const int height = -int(std::lround(font.points * dpi / 72.0));
    const std::wstring face = wideFromUtf8(font.face);
    return CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str());
}

namespace {

constexpr wchar_t kSystemProcProperty[] = L"VexarSorvane.systemProc";
constexpr wchar_t kColoursProperty[] = L"VexarSorvane.colours";

// A control of the system that the window paints itself: its own procedure and its colours
// ride on the control.
void paintInstead(HWND control, const desk::Colours& colours, WNDPROC procedure)
{
    // The control's procedure is saved before it is replaced, so passOn can still call it.
    SetPropW(control, kSystemProcProperty, HANDLE(GetWindowLongPtrW(control, GWLP_WNDPROC)));
    // The address is stored, not a copy of the colours.
    SetPropW(control, kColoursProperty, HANDLE(&colours));
    SetWindowLongPtrW(control, GWLP_WNDPROC, LONG_PTR(procedure));
}

LRESULT passOn(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto systemProc = reinterpret_cast<WNDPROC>(GetPropW(control, kSystemProcProperty));
    // At the last message of the control its properties go, after the saved procedure was read.
    if (message == WM_NCDESTROY) {
        RemovePropW(control, kSystemProcProperty);
        RemovePropW(control, kColoursProperty);
    }
    return CallWindowProcW(systemProc, control, message, wParam, lParam);
}

const desk::Colours& coloursOf(HWND control)
{
    // Holds only for a control given to paintInstead.
    return *static_cast<const desk::Colours*>(GetPropW(control, kColoursProperty));
}

void outline(HDC dc, const RECT& box, bool bottom)
{
    HPEN pen = CreatePen(PS_SOLID, 1, colorOf(desk::kOutline));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // Right and bottom are exclusive, so the lines run at right - 1 and bottom - 1 to stay inside.
    // Without a bottom, the right edge reaches bottom - 1 and leaves the bottom open.
    MoveToEx(dc, box.left, box.bottom - 1, nullptr);
    LineTo(dc, box.left, box.top);
    LineTo(dc, box.right - 1, box.top);
    LineTo(dc, box.right - 1, box.bottom - (bottom ? 1 : 0));
    if (bottom)
        LineTo(dc, box.left, box.bottom - 1);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

LRESULT CALLBACK frameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        const desk::Colours& colours = coloursOf(frame);
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(frame, &paint);
        HGDIOBJ oldFont = SelectObject(dc, HFONT(SendMessageW(frame, WM_GETFONT, 0, 0)));
        wchar_t caption[256] = {};
        const int length = GetWindowTextW(frame, caption, int(std::size(caption)));
        SIZE extent {};
        GetTextExtentPoint32W(dc, caption, length, &extent);
        RECT box {};
        GetClientRect(frame, &box);
        // The outline starts half a caption height down, so its top line passes through the middle
        // of the caption.
        box.top += extent.cy / 2;
        outline(dc, box, true);
        if (length > 0) {
            // The caption's strip, 8 pixels in and 4 wider than the text, is filled with the
            // background to cut the top line behind the caption. The text then starts 2 further
            // in.
            RECT text { 8, 0, 8 + extent.cx + 4, extent.cy };
            HBRUSH back = CreateSolidBrush(colorOf(colours.back));
            FillRect(dc, &text, back);
            DeleteObject(back);
            SetTextColor(dc, colorOf(colours.text));
            SetBkMode(dc, TRANSPARENT);
            text.left += 2;
            DrawTextW(dc, caption, length, &text, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
        }
        SelectObject(dc, oldFont);
        EndPaint(frame, &paint);
        return 0;
    }
    if (message == WM_ERASEBKGND)
        return TRUE; // the elements inside draw themselves
    return passOn(frame, message, wParam, lParam);
}

LRESULT CALLBACK tabStripProc(HWND tabs, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Painting fills the whole client area, so erasing would only flicker.
    if (message == WM_ERASEBKGND)
        return TRUE;
    if (message != WM_PAINT)
        return passOn(tabs, message, wParam, lParam);
    const desk::Colours& colours = coloursOf(tabs);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(tabs, &paint);
    RECT client {};
    GetClientRect(tabs, &client);
    HBRUSH back = CreateSolidBrush(colorOf(colours.back));
    HBRUSH chosenFace = CreateSolidBrush(colorOf(desk::kButtonColours.back));
    FillRect(dc, &client, back);
    HGDIOBJ oldFont = SelectObject(dc, HFONT(SendMessageW(tabs, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colorOf(IsWindowEnabled(tabs) ? colours.text : desk::kDisabledText));
    const int chosen = int(SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
    const int count = int(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        RECT box {};
        SendMessageW(tabs, TCM_GETITEMRECT, WPARAM(i), LPARAM(&box));
        // The chosen tab stands out from the others, which would all look alike on black.
        if (i == chosen) {
            // The chosen tab rises 2 pixels, never above the top of the strip.
            box.top = std::max(0L, box.top - 2);
            RECT face = box;
            // Its face is inset 1 pixel at the sides and top, so the outline drawn next stays
            // visible.
            InflateRect(&face, -1, 0);
            face.top += 1;
            FillRect(dc, &face, chosenFace);
        }
        outline(dc, box, false);
        wchar_t caption[256] = {};
        TCITEMW item {};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        item.cchTextMax = int(std::size(caption));
        SendMessageW(tabs, TCM_GETITEMW, WPARAM(i), LPARAM(&item));
        DrawTextW(dc, caption, -1, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
        // A focus rectangle only on the chosen tab, and only while the strip has the focus.
        if (i == chosen && GetFocus() == tabs) {
            InflateRect(&box, -3, -3);
            DrawFocusRect(dc, &box);
        }
    }
    SelectObject(dc, oldFont);
    DeleteObject(chosenFace);
    DeleteObject(back);
    EndPaint(tabs, &paint);
    return 0;
}

} // namespace

void drawButton(const DRAWITEMSTRUCT& item, const desk::Colours& colours)
{
    HDC dc = item.hDC;
    RECT box = item.rcItem;
    HBRUSH face = CreateSolidBrush(colorOf(colours.back));
    FillRect(dc, &box, face);
    DeleteObject(face);
    // A pressed button draws a sunken edge and moves its caption 1 pixel right and down.
    const bool pressed = item.itemState & ODS_SELECTED;
    DrawEdge(dc, &box, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    wchar_t caption[256] = {};
    const int length = GetWindowTextW(item.hwndItem, caption, int(std::size(caption)));
    HGDIOBJ oldFont = SelectObject(dc, HFONT(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    SetTextColor(dc, colorOf(item.itemState & ODS_DISABLED ? desk::kDisabledText : colours.text));
    SetBkMode(dc, TRANSPARENT);
    RECT text = box;
    if (pressed)
        OffsetRect(&text, 1, 1);
    // The access key's letter is underlined, unless the system hides the cues until Alt is held.
    const UINT hide = item.itemState & ODS_NOACCEL ? DT_HIDEPREFIX : 0;
    DrawTextW(dc, caption, length, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER | hide);
    SelectObject(dc, oldFont);
    if (item.itemState & ODS_FOCUS) {
        // The focus rectangle sits 4 pixels inside the edge.
        InflateRect(&box, -4, -4);
        DrawFocusRect(dc, &box);
    }
}

void drawTabStripInColours(HWND tabStrip, const desk::Colours& colours)
{
    paintInstead(tabStrip, colours, &tabStripProc);
}

void drawFrameInColours(HWND frame, const desk::Colours& colours)
{
    paintInstead(frame, colours, &frameProc);
}

void drawFolderPicture(HDC dc, const RECT& box, bool open)
{
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    const int x = box.left;
    // In a 16 × 16 box the body starts 2 pixels down and is 10 high. The tab covers its top fifth,
    // 2 pixels, and half its width.
    const int y = box.top + h / 6;
    const int bodyH = h * 2 / 3;
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(128, 96, 0));
    HBRUSH back = CreateSolidBrush(RGB(200, 160, 40));
    HBRUSH front = CreateSolidBrush(RGB(255, 210, 80));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, back);
    // The tab, then the body.
    const POINT tab[]
        = { { x, y + bodyH / 5 }, { x + w / 8, y }, { x + w * 3 / 8, y }, { x + w / 2, y + bodyH / 5 } };
    Polygon(dc, tab, 4);
    Rectangle(dc, x, y + bodyH / 5, x + w - 1, y + bodyH);
    // Open, the flap is a parallelogram from two fifths down to the bottom, shifted a quarter
    // width right at its top. Closed, it is a plain rectangle over the same rows.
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
