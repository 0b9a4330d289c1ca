// The main window's elements: made from the window's description, given their fonts, placed
// by their twips at the screen's DPI and fitted to its work area, and put in Tab order.
#include "platform/windows/Wide.h"
#include "text/SystemReason.h"
#include "win32/WindowLook.h"
#include "win32/frmOptions.h"
#include "win32/frmOptionsParts.h"

#include <algorithm>
#include <commctrl.h>
#include <shellapi.h>
#include <uxtheme.h>
#include <windowsx.h>

namespace vexar::win32 {

using desk::Element;
using desk::ElementDescription;
using desk::ElementKind;
using namespace mainwindow;

HWND frmOptions::control(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void frmOptions::createFonts()
{
    for (const auto& [font, made] : m_fonts)
        DeleteObject(made);
    m_fonts.clear();
    for (const ElementDescription& row : description().elements) {
        HFONT& font = m_fonts[{ row.font.face, row.font.points, row.font.bold }];
        if (!font)
            font = createFont(row.font, m_dpi);
    }
}

void frmOptions::fitToScreen()
{
    // The frame as the screen's density draws it: the layout may be drawn smaller, never the frame.
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame {};
    if (!adjustForDpi || !adjustForDpi(&frame, kWindowStyle, TRUE, WS_EX_CONTROLPARENT, m_screenDpi))
        AdjustWindowRectEx(&frame, kWindowStyle, TRUE, WS_EX_CONTROLPARENT);

    desk::ScreenRoom room;
    room.dpi = int(m_screenDpi);
    MONITORINFO monitor { sizeof(monitor), {}, {}, 0 };
    if (GetMonitorInfoW(MonitorFromWindow(m_hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
        room.workWidth = monitor.rcWork.right - monitor.rcWork.left;
        room.workHeight = monitor.rcWork.bottom - monitor.rcWork.top;
    }
    room.frameWidth = frame.right - frame.left;
    room.frameHeight = frame.bottom - frame.top;
    room.journalBorder = 2 * GetSystemMetrics(SM_CYEDGE);
    const desk::FontDescription journalFont = description().find(Element::journal)->font;
    room.journalRowHeight = [this, journalFont](int dpi) {
        HFONT font = createFont(journalFont, UINT(dpi));
        const int height = lineHeight(font);
        DeleteObject(font);
        return height;
    };
    m_fit = desk::fitMainWindow(room);
    m_dpi = UINT(m_fit.dpi);
}

HFONT frmOptions::fontOf(const desk::FontDescription& font) const
{
    return m_fonts.at({ font.face, font.points, font.bold });
}

void frmOptions::buildElements()
{
    m_tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
        m_hwnd, nullptr, thisModule(), nullptr);
    SendMessageW(m_tooltip, TTM_SETMAXTIPWIDTH, 0, pixels(9000, m_dpi));

    for (const ElementDescription& row : description().elements) {
        HWND made = buildControl(row);
        if (!made)
            continue;
        m_controls[mainId(row.name)] = made;
        if (row.kind == ElementKind::DriveList)
            m_driveLists.emplace(*row.element, DriveList(made));
        else if (row.kind == ElementKind::FolderList)
            m_folderLists.emplace(*row.element, FolderList(made));
        else if (row.kind == ElementKind::FileList)
            m_fileLists.emplace(*row.element, FileList(made));
        else if (row.kind == ElementKind::Journal)
            m_journal = Journal(made);
    }
    arrangeTabOrder();
}

HWND frmOptions::buildControl(const ElementDescription& row)
{
    // A frame only groups: the elements inside it are children of the frame's page.
    const ElementDescription* container = description().find(row.parent);
    if (container && container->kind == ElementKind::Frame)
        container = description().find(container->parent);
    HWND parent = container ? control(container->name) : m_hwnd;

    const wchar_t* className = L"STATIC";
    // Siblings clip each other: a label on the window stays beneath the page that covers it.
    DWORD style
        = WS_CHILD | WS_CLIPSIBLINGS | (row.shown ? WS_VISIBLE : 0) | (row.tabIndex >= 0 ? WS_TABSTOP : 0);
    DWORD exStyle = 0;
    switch (row.kind) {
    case ElementKind::TabStrip:
        // Its tabs' tooltips are the window's own (attachTabTips): the tab strip's own tooltip
        // does not show under every system.
        className = WC_TABCONTROLW;
        break;
    case ElementKind::Page:
        className = kPageClass;
        exStyle = WS_EX_CONTROLPARENT;
        break;
    case ElementKind::Frame:
        className = L"BUTTON";
        style |= BS_GROUPBOX;
        break;
    case ElementKind::DriveList:
        className = WC_COMBOBOXW;
        style |= WS_VSCROLL | CBS_DROPDOWNLIST;
        break;
    case ElementKind::FolderList:
        className = L"LISTBOX";
        style |= WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
        exStyle = WS_EX_CLIENTEDGE;
        break;
    case ElementKind::FileList:
        className = L"LISTBOX";
        style |= WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
        exStyle = WS_EX_CLIENTEDGE;
        break;
    case ElementKind::List:
        className = L"LISTBOX";
        style |= WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
        exStyle = WS_EX_CLIENTEDGE;
        break;
    case ElementKind::Journal:
        className = L"LISTBOX";
        // Drawn by the window: a line too long for the list ends in an ellipsis, and its tooltip
        // holds it whole. The window sizes it to whole rows.
        style |= WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
        exStyle = WS_EX_CLIENTEDGE;
        break;
    case ElementKind::Label:
        style |= SS_NOPREFIX | (row.centred ? SS_CENTER : SS_LEFT);
        // A label one line high ends in an ellipsis rather than wrapping out of sight.
        if (row.height > 0 && row.height <= 255)
            style |= SS_ENDELLIPSIS;
        break;
    case ElementKind::PathLabel:
        // Drawn by the window: a long path loses its middle, and its tooltip holds it whole.
        style |= SS_OWNERDRAW | SS_NOTIFY;
        break;
    case ElementKind::Button:
        // Drawn by the window, in the described colours.
        className = L"BUTTON";
        style |= BS_OWNERDRAW;
        break;
    case ElementKind::CheckBox:
        className = L"BUTTON";
        style |= BS_3STATE;
        break;
    case ElementKind::Menu:
    case ElementKind::MenuItem:
    case ElementKind::Timer:
        return nullptr;
    }

    const std::wstring caption = wideFromUtf8(row.caption);
    HWND made = CreateWindowExW(exStyle, className, caption.c_str(), style, 0, 0, 0, 0, parent,
        HMENU(INT_PTR(mainId(row.name))), thisModule(), nullptr);
    if (!made)
        return nullptr;
    m_controls[mainId(row.name)] = made;

    if (row.kind == ElementKind::CheckBox || row.kind == ElementKind::DriveList) {
        // A themed check box draws its caption in the theme's colour, unreadable on black, and
        // a themed drive list its chosen drive on white: the classic drawing takes the
        // window's colours.
        SetWindowTheme(made, L"", L"");
    }
    if (row.kind == ElementKind::Frame)
        drawFrameInColours(made, row.colours);
    if (row.kind == ElementKind::Page) {
        SetWindowLongPtrW(made, GWLP_WNDPROC, LONG_PTR(&frmOptions::pageProc));
        m_pageLeft[mainId(row.name)] = row.left;
    }
    if (row.kind == ElementKind::TabStrip) {
        // One tab per described tab, with its caption; its tooltip comes when asked for.
        for (const desk::TabDescription& described : description().tabs) {
            std::wstring tabCaption = wideFromUtf8(described.caption);
            TCITEMW tab {};
            tab.mask = TCIF_TEXT;
            tab.pszText = tabCaption.data();
            SendMessageW(made, TCM_INSERTITEMW, WPARAM(&described - description().tabs.data()), LPARAM(&tab));
        }
        drawTabStripInColours(made, row.colours);
    }
    // The tab strip's tooltips are its tabs' own; the journal's is the line under the mouse.
    if ((!row.toolTip.empty() || row.kind == ElementKind::PathLabel) && row.kind != ElementKind::TabStrip) {
        std::wstring tip = wideFromUtf8(row.toolTip);
        TTTOOLINFOW tool {};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = m_hwnd;
        tool.uId = UINT_PTR(made);
        tool.lpszText = row.kind == ElementKind::Journal ? LPSTR_TEXTCALLBACKW : tip.data();
        SendMessageW(m_tooltip, TTM_ADDTOOLW, 0, LPARAM(&tool));
    }
    if (row.kind == ElementKind::Journal)
        SetWindowSubclass(made, &frmOptions::journalProc, 1, DWORD_PTR(this));
    return made;
}

void frmOptions::arrangeTabOrder()
{
    // Tab follows the order of the children: the reachable elements first, in the operator's
    // order, within the window and within each page. Then the others, each above those made
    // before it (a label on the window lies beneath the pages), and frames beneath what they
    // hold.
    const auto containerOf = [](const ElementDescription& row) -> std::string_view {
        const ElementDescription* frame = description().find(row.parent);
        return frame && frame->kind == ElementKind::Frame ? frame->parent : row.parent;
    };
    // Each container's order, from the top: the window's, and each page's.
    std::map<std::string_view, std::vector<std::string_view>> orders;
    const auto add = [&](std::string_view container, std::string_view name) {
        auto& order = orders[container];
        if (std::find(order.begin(), order.end(), name) == order.end())
            order.push_back(name);
    };
    for (const ElementDescription* row : description().tabOrder()) {
        const std::string_view container = containerOf(*row);
        if (!container.empty())
            add("", container); // the page comes where its first element does
        add(container, row->name);
    }
    const auto& rows = description().elements;
    for (const bool frames : { false, true }) {
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            if (control(row->name) && (row->kind == ElementKind::Frame) == frames)
                add(containerOf(*row), row->name);
        }
    }
    for (const auto& [container, order] : orders) {
        for (const std::string_view name : order)
            SetWindowPos(control(name), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

RECT frmOptions::placeOf(const ElementDescription& row) const
{
    int left = row.left;
    int top = row.top;
    if (const ElementDescription* container = description().find(row.parent);
        container && container->kind == ElementKind::Frame) {
        left += container->left;
        top += container->top;
    }
    if (row.kind == ElementKind::Page)
        left = m_pageLeft.at(mainId(row.name));

    RECT place { pixels(left, m_dpi), pixels(top, m_dpi), 0, 0 };
    if (row.kind == ElementKind::Journal) {
        place.right = place.left + pixels(row.width, m_dpi);
        place.bottom = place.top + m_fit.journalHeight; // whole rows
    } else if (row.width > 0) {
        place.right = place.left + pixels(row.width, m_dpi);
        place.bottom = place.top + pixels(row.height, m_dpi);
    } else {
        // Fits its text: one line, as far as its container's right edge.
        place.right = place.left + pixels(description().fittingWidth(row), m_dpi);
        place.bottom = place.top + lineHeight(fontOf(row.font)) + 2;
    }
    return place;
}

void frmOptions::layOut()
{
    for (const ElementDescription& row : description().elements) {
        HWND made = control(row.name);
        if (!made)
            continue;
        RECT place = placeOf(row);
        if (row.kind == ElementKind::DriveList)
            place.bottom += pixels(3000, m_dpi); // the height of the open list
        SetWindowPos(made, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        HFONT font = fontOf(row.font);
        SendMessageW(made, WM_SETFONT, WPARAM(font), FALSE);
        if (row.kind == ElementKind::DriveList)
            SendMessageW(made, CB_SETITEMHEIGHT, WPARAM(-1), pixels(315, m_dpi) - 6);
        if (row.kind == ElementKind::FolderList)
            SendMessageW(made, LB_SETITEMHEIGHT, 0, MAKELPARAM(std::max(pixels(240, m_dpi), 16), 0));
        if (row.kind == ElementKind::Journal)
            SendMessageW(made, LB_SETITEMHEIGHT, 0, MAKELPARAM(lineHeight(font), 0));
    }
    SendMessageW(m_tooltip, WM_SETFONT, WPARAM(fontOf(desk::kWindowFont)), FALSE);
    attachTabTips();

    // The client area under the menu bar, as the screen leaves room for it.
    const int clientWidth = m_fit.clientWidth;
    const int clientHeight = m_fit.clientHeight;
    RECT frame { 0, 0, clientWidth, clientHeight };
    AdjustWindowRectEx(&frame, kWindowStyle, TRUE, WS_EX_CONTROLPARENT);
    SetWindowPos(m_hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The menu bar may wrap and take more height than a frame computation allows for.
    RECT client {};
    GetClientRect(m_hwnd, &client);
    const int missing = clientHeight - client.bottom;
    if (missing > 0)
        SetWindowPos(m_hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + missing,
            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmOptions::attachTabTips()
{
    HWND tabs = control("tbsOptions");
    if (!tabs)
        return;
    // One tool a tab, over the place the tab takes now.
    const auto& described = description().tabs;
    for (std::size_t i = 0; i < described.size(); ++i) {
        std::wstring tip = wideFromUtf8(described[i].toolTip);
        TTTOOLINFOW tool {};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = tabs;
        tool.uId = i;
        SendMessageW(m_tooltip, TTM_DELTOOLW, 0, LPARAM(&tool));
        SendMessageW(tabs, TCM_GETITEMRECT, WPARAM(i), LPARAM(&tool.rect));
        tool.lpszText = tip.data();
        SendMessageW(m_tooltip, TTM_ADDTOOLW, 0, LPARAM(&tool));
    }
}

int frmOptions::lineHeight(HFONT font) const
{
    HDC dc = GetDC(m_hwnd);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics {};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(m_hwnd, dc);
    return std::max(int(metrics.tmHeight), 1);
}

void frmOptions::centreOnScreen()
{
    RECT window {};
    GetWindowRect(m_hwnd, &window);
    MONITORINFO monitor { sizeof(monitor), {}, {}, 0 };
    GetMonitorInfoW(MonitorFromWindow(m_hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcWork;
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    SetWindowPos(m_hwnd, nullptr, screen.left + std::max(0L, (screen.right - screen.left - width) / 2),
        screen.top + std::max(0L, (screen.bottom - screen.top - height) / 2), 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace vexar::win32
