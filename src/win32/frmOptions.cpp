#include "win32/frmOptions.h"

#include "startlist/StartListConversion.h"
#include "win32/Wide.h"
#include "win32/WindowLook.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <windowsx.h>

#include <algorithm>

namespace vexar::win32 {

using desk::Element;

namespace {

constexpr wchar_t kWindowClass[] = L"VexarSorvane.frmOptions";
constexpr wchar_t kPageClass[] = L"VexarSorvane.picOptions";
constexpr wchar_t kTitle[] = L"Programme de Conversion Vexar -> Sorvane 2024";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr UINT kVersionBoxStyle = MB_YESNO; // no icon: the box carries text and two answers only

// Item data of a folder entry: its depth, and whether it is drawn as an open folder.
LPARAM folderItemData(const desk::FolderEntry& entry)
{
    return LPARAM(std::max(entry.depth, 0)) | (entry.open ? LPARAM(1) << 16 : 0);
}

std::wstring folderItemKey(const desk::FolderEntry& entry)
{
    // What a folder row shows: its picture, its step in, its name.
    return std::to_wstring(entry.depth) + (entry.open ? L"o" : L"c") + L'|' + wideFromUtf8(entry.name);
}

HINSTANCE thisModule()
{
    return GetModuleHandleW(nullptr);
}

void registerClasses()
{
    static bool registered = false;
    if (registered)
        return;
    INITCOMMONCONTROLSEX controls { sizeof(controls), ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES };
    InitCommonControlsEx(&controls);

    WNDCLASSEXW window {};
    window.cbSize = sizeof(window);
    window.lpfnWndProc = DefWindowProcW;
    window.hInstance = thisModule();
    window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window.hbrBackground = HBRUSH(GetStockObject(BLACK_BRUSH));
    window.lpszClassName = kWindowClass;
    window.hIcon = HICON(LoadImageW(thisModule(), MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    window.hIconSm = HICON(LoadImageW(thisModule(), MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    RegisterClassExW(&window);

    WNDCLASSEXW page = window;
    page.lpszClassName = kPageClass;
    page.hIcon = nullptr;
    page.hIconSm = nullptr;
    RegisterClassExW(&page);
    registered = true;
}

constexpr wchar_t kFrameProcProperty[] = L"VexarSorvane.frameProc";

LRESULT CALLBACK frameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto systemProc = reinterpret_cast<WNDPROC>(GetPropW(frame, kFrameProcProperty));
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(frame, &paint);
        HGDIOBJ oldFont = SelectObject(dc, HFONT(SendMessageW(frame, WM_GETFONT, 0, 0)));
        wchar_t caption[256] = {};
        const int length = GetWindowTextW(frame, caption, int(std::size(caption)));
        SIZE extent {};
        GetTextExtentPoint32W(dc, caption, length, &extent);
        RECT box {};
        GetClientRect(frame, &box);
        box.top += extent.cy / 2;
        DrawEdge(dc, &box, EDGE_ETCHED, BF_RECT);
        if (length > 0) {
            RECT text { 8, 0, 8 + extent.cx + 4, extent.cy };
            FillRect(dc, &text, HBRUSH(GetStockObject(BLACK_BRUSH)));
            SetTextColor(dc, kTextColour);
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
    if (message == WM_NCDESTROY)
        RemovePropW(frame, kFrameProcProperty);
    return CallWindowProcW(systemProc, frame, message, wParam, lParam);
}

bool ctrlAlone()
{
    return (GetKeyState(VK_CONTROL) & 0x8000) && !(GetKeyState(VK_SHIFT) & 0x8000) && !(GetKeyState(VK_MENU) & 0x8000);
}

} // namespace

frmOptions::frmOptions(desk::DeskFileSystem& fileSystem)
    : m_desk(fileSystem, *this)
    , m_startList([this] {
        startlist::StartListOutcome outcome;
        forward([&] { outcome = m_desk.runStartList(); });
        return outcome;
    },
          [this] {
              if (m_hwnd && !m_ended) {
                  RedrawWindow(m_hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                  SetForegroundWindow(m_hwnd);
              }
          })
{
    versionBox = &frmOptions::showSystemVersionBox;
}

void frmOptions::showSystemVersionBox(HWND owner, const std::wstring& title, const std::wstring& text)
{
    // The task dialog comes with the themed controls only: looked up, so that the program still
    // starts with the older ones.
    using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
    HMODULE controls = GetModuleHandleW(L"comctl32.dll");
    const auto taskDialog = controls ? reinterpret_cast<TaskDialogIndirectFunction>(
                                           reinterpret_cast<void*>(GetProcAddress(controls, "TaskDialogIndirect")))
                                     : nullptr;
    if (taskDialog) {
        const TASKDIALOG_BUTTON buttons[] = { { IDYES, L"&Oui" }, { IDNO, L"&Non" } };
        TASKDIALOGCONFIG config {};
        config.cbSize = sizeof(config);
        config.hwndParent = owner;
        config.dwFlags = TDF_POSITION_RELATIVE_TO_WINDOW | TDF_ALLOW_DIALOG_CANCELLATION;
        config.pszWindowTitle = title.c_str();
        config.pszContent = text.c_str();
        config.cButtons = UINT(std::size(buttons));
        config.pButtons = buttons;
        config.nDefaultButton = IDYES;
        int answer = 0;
        if (SUCCEEDED(taskDialog(&config, &answer, nullptr, nullptr)))
            return;
    }
    MessageBoxW(owner, text.c_str(), title.c_str(), kVersionBoxStyle);
}

frmOptions::~frmOptions()
{
    m_startList.close();
    if (m_hwnd) {
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hwnd);
    }
    for (HGDIOBJ object : { HGDIOBJ(m_font), HGDIOBJ(m_largeFont), HGDIOBJ(m_footerFont), HGDIOBJ(m_black) })
        if (object)
            DeleteObject(object);
}

bool frmOptions::create(int showCommand)
{
    registerClasses();
    m_black = CreateSolidBrush(kBackColour);

    m_menu = CreateMenu();
    HMENU fichier = CreatePopupMenu();
    AppendMenuW(fichier, MF_STRING, ids::mnu_Version, rowById(ids::mnu_Version)->caption);
    AppendMenuW(m_menu, MF_POPUP, UINT_PTR(fichier), rowById(ids::mnu_Fichier)->caption);

    m_hwnd = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, kTitle, kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
        640, 480, nullptr, m_menu, thisModule(), nullptr);
    if (!m_hwnd)
        return false;
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, LONG_PTR(this));
    SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, LONG_PTR(&frmOptions::windowProc));
    m_dpi = dpiOf(m_hwnd);
    createFonts();
    buildElements();
    layOut();

    // The elements show the desk as it was made, then follow what it says changed.
    for (const ControlRow& row : mainWindowRows()) {
        if (row.element)
            changed(*row.element);
    }

    // Start-up: centred, pages arranged, settings read, all before the window is first shown.
    centreOnScreen();
    forward([this] { m_desk.startUp(); });
    if (m_ended)
        return true;
    ShowWindow(m_hwnd, showCommand);
    UpdateWindow(m_hwnd);
    SetFocus(control(ids::cmdCancel));
    return true;
}

HWND frmOptions::control(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void frmOptions::createFonts()
{
    for (HFONT* font : { &m_font, &m_largeFont, &m_footerFont }) {
        if (*font)
            DeleteObject(*font);
    }
    m_font = createWindowFont(8.25, m_dpi);
    m_largeFont = createWindowFont(9.75, m_dpi);
    m_footerFont = createWindowFont(9.75, m_dpi, true);
}

void frmOptions::buildElements()
{
    m_tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hwnd, nullptr, thisModule(), nullptr);
    SendMessageW(m_tooltip, TTM_SETMAXTIPWIDTH, 0, pixels(9000, m_dpi));

    for (const ControlRow& row : mainWindowRows()) {
        if (row.kind == ControlKind::Menu || row.kind == ControlKind::Timer)
            continue;
        if (HWND made = buildControl(row))
            m_controls[row.id] = made;
    }
    arrangeTabOrder();
}

HWND frmOptions::buildControl(const ControlRow& row)
{
    // A frame only groups: the elements inside it are children of the frame's page.
    int parentId = row.container;
    if (const ControlRow* container = rowById(parentId); container && container->kind == ControlKind::Frame)
        parentId = container->container;
    HWND parent = parentId == 0 ? m_hwnd : control(parentId);

    const wchar_t* className = L"STATIC";
    // Siblings clip each other: a label on the window stays beneath the page that covers it.
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (row.shown ? WS_VISIBLE : 0);
    DWORD exStyle = 0;
    switch (row.kind) {
    case ControlKind::TabStrip:
        className = WC_TABCONTROLW;
        style |= WS_TABSTOP | TCS_TOOLTIPS | WS_CLIPSIBLINGS;
        break;
    case ControlKind::Page:
        className = kPageClass;
        exStyle = WS_EX_CONTROLPARENT;
        break;
    case ControlKind::Frame:
        className = L"BUTTON";
        style |= BS_GROUPBOX;
        break;
    case ControlKind::DriveList:
        className = WC_COMBOBOXW;
        style |= WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
        break;
    case ControlKind::FolderList:
        className = L"LISTBOX";
        style |= WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
        exStyle = WS_EX_CLIENTEDGE;
        break;
    case ControlKind::FileList:
        className = L"LISTBOX";
        style |= WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
        exStyle = WS_EX_CLIENTEDGE;
        break;
    case ControlKind::List:
        className = L"LISTBOX";
        style |= WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
        exStyle = WS_EX_CLIENTEDGE;
        break;
    case ControlKind::Journal:
        className = L"LISTBOX";
        // Drawn by the window: a line too long for the list ends in an ellipsis.
        style |= WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
        break;
    case ControlKind::Label:
        style |= SS_NOPREFIX | (row.centred ? SS_CENTER : SS_LEFT);
        // A label one line high ends in an ellipsis rather than wrapping out of sight.
        if (row.height > 0 && row.height <= 255)
            style |= SS_ENDELLIPSIS;
        break;
    case ControlKind::PathLabel:
        // Drawn by the window: a long path loses its middle, and its tooltip holds it whole.
        style |= SS_OWNERDRAW | SS_NOTIFY;
        break;
    case ControlKind::Button:
        className = L"BUTTON";
        style |= WS_TABSTOP | BS_PUSHBUTTON;
        break;
    case ControlKind::CheckBox:
        className = L"BUTTON";
        style |= WS_TABSTOP | BS_3STATE;
        break;
    case ControlKind::Menu:
    case ControlKind::Timer:
        return nullptr;
    }

    HWND made = CreateWindowExW(exStyle, className, row.caption ? row.caption : L"", style, 0, 0, 0, 0, parent,
        HMENU(INT_PTR(row.id)), thisModule(), nullptr);
    if (!made)
        return nullptr;
    m_controls[row.id] = made;

    if (row.kind == ControlKind::CheckBox) {
        // A themed check box draws its caption in the theme's colour, unreadable on black:
        // the classic drawing takes the window's colours.
        SetWindowTheme(made, L"", L"");
    }
    if (row.kind == ControlKind::Frame) {
        // Frames draw their own caption: the system's group box ignores the window's colours
        // on some systems and draws black on black.
        SetPropW(made, kFrameProcProperty, HANDLE(GetWindowLongPtrW(made, GWLP_WNDPROC)));
        SetWindowLongPtrW(made, GWLP_WNDPROC, LONG_PTR(&frameProc));
    }
    if (row.kind == ControlKind::Page) {
        SetWindowLongPtrW(made, GWLP_WNDPROC, LONG_PTR(&frmOptions::pageProc));
        m_pageLeft[row.id] = row.left;
    }
    if (row.kind == ControlKind::TabStrip) {
        // One tab per tab of the desk, with its caption; its tooltip comes when asked for.
        m_tabToolTips.clear();
        for (const desk::Tab& deskTab : m_desk.state().tabs) {
            std::wstring caption = wideFromUtf8(deskTab.caption);
            TCITEMW tab {};
            tab.mask = TCIF_TEXT;
            tab.pszText = caption.data();
            SendMessageW(made, TCM_INSERTITEMW, WPARAM(m_tabToolTips.size()), LPARAM(&tab));
            m_tabToolTips.push_back(wideFromUtf8(deskTab.toolTip));
        }
    }
    if (row.tooltip || row.kind == ControlKind::PathLabel) {
        TTTOOLINFOW tool {};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = m_hwnd;
        tool.uId = UINT_PTR(made);
        tool.lpszText = const_cast<wchar_t*>(row.tooltip ? row.tooltip : L"");
        if (row.kind != ControlKind::TabStrip) // the tab strip's tooltip is its tab's own
            SendMessageW(m_tooltip, TTM_ADDTOOLW, 0, LPARAM(&tool));
    }
    return made;
}

void frmOptions::arrangeTabOrder()
{
    // Tab follows the order of the children: the reachable elements first, in the operator's
    // order, within the window and within the results page. Then the others; a label on the
    // window lies beneath the pages, and frames beneath what they hold.
    const auto containerOf = [](const ControlRow& row) {
        const ControlRow* frame = rowById(row.container);
        return frame && frame->kind == ControlKind::Frame ? frame->container : row.container;
    };
    // Each container's order: the window's, and each page's.
    std::map<int, std::vector<int>> orders;
    const auto add = [&](int container, int id) {
        auto& order = orders[container];
        if (std::find(order.begin(), order.end(), id) == order.end())
            order.push_back(id);
    };
    for (const int id : tabOrder()) {
        const int container = containerOf(*rowById(id));
        if (container != 0)
            add(0, container); // the page comes where its first element does
        add(container, id);
    }
    for (const bool frames : { false, true }) {
        for (const ControlRow& row : mainWindowRows()) {
            if (control(row.id) && (row.kind == ControlKind::Frame) == frames)
                add(containerOf(row), row.id);
        }
    }
    for (const auto& [container, order] : orders) {
        for (const int id : order)
            SetWindowPos(control(id), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

RECT frmOptions::placeOf(const ControlRow& row) const
{
    int left = row.left;
    int top = row.top;
    int containerWidth = kClientWidth;
    if (const ControlRow* container = rowById(row.container)) {
        containerWidth = container->width;
        if (container->kind == ControlKind::Frame) {
            left += container->left;
            top += container->top;
        }
    }
    if (row.kind == ControlKind::Page)
        left = m_pageLeft.at(row.id);

    RECT place { pixels(left, m_dpi), pixels(top, m_dpi), 0, 0 };
    if (row.width > 0) {
        place.right = place.left + pixels(row.width, m_dpi);
        place.bottom = place.top + pixels(row.height, m_dpi);
    } else {
        // Fits its text: one line, as far as its container's right edge.
        HDC dc = GetDC(m_hwnd);
        HGDIOBJ old = SelectObject(dc, row.points > 9 ? m_largeFont : m_font);
        TEXTMETRICW metrics {};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(m_hwnd, dc);
        place.right = place.left + pixels(containerWidth - row.left - 120, m_dpi);
        place.bottom = place.top + metrics.tmHeight + 2;
    }
    return place;
}

void frmOptions::layOut()
{
    for (const ControlRow& row : mainWindowRows()) {
        HWND made = control(row.id);
        if (!made)
            continue;
        RECT place = placeOf(row);
        if (row.kind == ControlKind::DriveList)
            place.bottom += pixels(3000, m_dpi); // the height of the open list
        SetWindowPos(made, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        HFONT font = row.id == ids::Label1 ? m_footerFont : row.points > 9 ? m_largeFont : m_font;
        SendMessageW(made, WM_SETFONT, WPARAM(font), FALSE);
        if (row.kind == ControlKind::DriveList)
            SendMessageW(made, CB_SETITEMHEIGHT, WPARAM(-1), pixels(315, m_dpi) - 6);
        if (row.kind == ControlKind::FolderList)
            SendMessageW(made, LB_SETITEMHEIGHT, 0, MAKELPARAM(std::max(pixels(240, m_dpi), 16), 0));
        if (row.kind == ControlKind::Journal)
            SendMessageW(made, LB_SETITEMHEIGHT, 0, MAKELPARAM(lineHeight(font), 0));
    }
    SendMessageW(m_tooltip, WM_SETFONT, WPARAM(m_font), FALSE);

    // The client area under the menu bar.
    RECT frame { 0, 0, pixels(kClientWidth, m_dpi), pixels(kClientHeight, m_dpi) };
    AdjustWindowRectEx(&frame, kWindowStyle, TRUE, WS_EX_CONTROLPARENT);
    SetWindowPos(m_hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The menu bar may wrap and take more height than a frame computation allows for.
    RECT client {};
    GetClientRect(m_hwnd, &client);
    const int missing = pixels(kClientHeight, m_dpi) - client.bottom;
    if (missing > 0)
        SetWindowPos(m_hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + missing,
            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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

void frmOptions::forward(const std::function<void()>& handler)
{
    if (m_ended)
        return;
    if (m_handlerDepth > 0) {
        // Only a modal box lets an event in while a handler runs: nothing but a tick can
        // arrive, and the tick waits for the handler to end (unless the box is the version
        // box, whose handler does nothing after it: the automatic mode then goes on).
        if (!m_inVersionBox)
            return;
    }
    ++m_handlerDepth;
    handler();
    --m_handlerDepth;
    if (m_handlerDepth == 0)
        endProgress();
    if (m_handlerDepth == 0 && m_tickWaiting && !m_ended) {
        m_tickWaiting = false;
        timerTicked();
    }
}

void frmOptions::timerTicked()
{
    if (!m_timer.enabled || m_ended)
        return;
    if (m_handlerDepth > 0 && !m_inVersionBox) {
        m_tickWaiting = true;
        return;
    }
    forward([this] { m_desk.timerTicked(); });
}

// --- Events ------------------------------------------------------------------------------

LRESULT CALLBACK frmOptions::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<frmOptions*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handleMessage(message, wParam, lParam);
}

LRESULT CALLBACK frmOptions::pageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A page only holds elements: what they tell their parent goes to the window.
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return SendMessageW(GetParent(page), message, wParam, lParam);
    default:
        return DefWindowProcW(page, message, wParam, lParam);
    }
}

LRESULT frmOptions::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        return notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_TIMER:
        if (wParam == UINT_PTR(ids::Timer1))
            timerTicked();
        return 0;
    case WM_DRAWITEM:
        drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        item->itemHeight = UINT(std::max(pixels(240, m_dpi), 16));
        if (item->CtlID == UINT(ids::journal))
            item->itemHeight = UINT(lineHeight(m_font)); // as many lines as plain text shows
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: {
        HDC dc = HDC(wParam);
        SetTextColor(dc, kTextColour);
        SetBkColor(dc, kBackColour);
        return LRESULT(m_black);
    }
    case WM_ACTIVATE:
        // The focus comes back where the operator left it, or to the exit button.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(m_hwnd, focus))
                m_lastFocus = focus;
        } else {
            // A page taken out of the window meanwhile takes its elements with it.
            const bool reachable = m_lastFocus && IsWindow(m_lastFocus) && IsWindowVisible(m_lastFocus)
                && IsWindowEnabled(GetParent(m_lastFocus));
            HWND focus = reachable ? m_lastFocus : control(ids::cmdCancel);
            if (focus)
                SetFocus(focus);
        }
        return 0;
    case WM_DPICHANGED: {
        m_dpi = HIWORD(wParam);
        createFonts();
        layOut();
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(m_hwnd, nullptr, suggested->left, suggested->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_CLOSE:
        // The close box, the system menu and Alt+F4: the desk saves and ends the program.
        forward([this] { m_desk.windowClosing(); });
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // The session ends without a WM_CLOSE: the settings are saved all the same.
        if (wParam)
            forward([this] { m_desk.windowClosing(); });
        return 0;
    case WM_DESTROY:
        m_hwnd = nullptr;
        m_controls.clear();
        PostQuitMessage(m_exitStatus);
        return 0;
    default:
        return DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}

void frmOptions::command(int id, int code)
{
    if (m_ended)
        return;
    if (id == IDCANCEL) {
        exitByEscape();
        return;
    }
    if (id == IDOK) {
        // Enter in a folder list opens the highlighted folder.
        HWND focus = GetFocus();
        const ControlRow* row = rowById(GetDlgCtrlID(focus));
        if (row && row->kind == ControlKind::FolderList && control(row->id) == focus) {
            const int highlighted = int(SendMessageW(focus, LB_GETCURSEL, 0, 0));
            const Element element = *row->element;
            forward([&] { m_desk.folderOpened(element, highlighted); });
            if (!m_ended)
                changed(element);
        }
        return;
    }
    const ControlRow* row = rowById(id);
    if (!row)
        return;
    HWND source = control(id);
    switch (row->kind) {
    case ControlKind::Menu:
        if (id == ids::mnu_Version)
            forward([this] { m_desk.versionChosen(); });
        return;
    case ControlKind::Button:
    case ControlKind::CheckBox:
        if (code != BN_CLICKED)
            return;
        if (id == ids::cmdCancel)
            forward([this] { m_desk.cmdCancelClicked(); });
        else if (id == ids::fonctionauto)
            forward([this] { m_desk.fonctionautoClicked(); });
        else if (id == ids::cllif)
            forward([this] { m_desk.cllifClicked(); });
        else if (id == ids::evtcsv)
            forward([this] { m_desk.evtcsvClicked(); });
        else if (id == ids::StarFormat)
            forward([this] { m_desk.starFormatClicked(); });
        break;
    case ControlKind::DriveList: {
        const desk::DriveList& list = id == ids::Unite ? m_desk.state().Unite
            : id == ids::Drivecsv                      ? m_desk.state().Drivecsv
            : id == ids::Unite2                        ? m_desk.state().Unite2
                                                       : m_desk.state().Drivelif;
        // While the list is open the arrows only browse it; the choice is made when it closes.
        const bool open = SendMessageW(source, CB_GETDROPPEDSTATE, 0, 0) != 0;
        const int chosen = int(SendMessageW(source, CB_GETCURSEL, 0, 0));
        if ((code == CBN_SELENDOK || (code == CBN_SELCHANGE && !open)) && chosen >= 0
            && std::size_t(chosen) < list.drives.size()) {
            const std::string drive = list.drives[std::size_t(chosen)];
            forward([&] { m_desk.driveChosen(*row->element, drive); });
        } else if (code != CBN_SELENDCANCEL && code != CBN_CLOSEUP) {
            return;
        }
        break;
    }
    case ControlKind::FolderList: {
        const int index = int(SendMessageW(source, LB_GETCURSEL, 0, 0));
        if (code == LBN_SELCHANGE)
            forward([&] { m_desk.folderClicked(*row->element, index); });
        else if (code == LBN_DBLCLK)
            forward([&] { m_desk.folderOpened(*row->element, index); });
        else
            return;
        break;
    }
    case ControlKind::FileList: {
        const int index = int(SendMessageW(source, LB_GETCURSEL, 0, 0));
        if (code == LBN_SELCHANGE)
            forward([&] { m_desk.fileClicked(*row->element, index); });
        else if (code == LBN_DBLCLK)
            forward([&] { m_desk.fileDoubleClicked(*row->element, index); });
        else
            return;
        break;
    }
    default:
        return;
    }
    // The element shows the desk's value again, whether or not the desk took the event.
    if (!m_ended && row->element)
        changed(*row->element);
}

void frmOptions::exitByEscape()
{
    // Esc in an open drive list only closes that list.
    for (const int id : { ids::Unite2, ids::Drivelif, ids::Unite, ids::Drivecsv }) {
        HWND list = control(id);
        if (list && SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0)) {
            SendMessageW(list, CB_SHOWDROPDOWN, FALSE, 0);
            return;
        }
    }
    forward([this] { m_desk.cmdCancelClicked(); });
}

bool frmOptions::anyDriveListOpen() const
{
    for (const int id : { ids::Unite2, ids::Drivelif, ids::Unite, ids::Drivecsv }) {
        HWND list = control(id);
        if (list && SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0))
            return true;
    }
    return false;
}

LRESULT frmOptions::notify(const NMHDR& header)
{
    HWND tabs = control(ids::tbsOptions);
    if (header.code == TTN_GETDISPINFOW && tabs
        && header.hwndFrom == HWND(SendMessageW(tabs, TCM_GETTOOLTIPS, 0, 0))) {
        auto& info = *reinterpret_cast<NMTTDISPINFOW*>(const_cast<NMHDR*>(&header));
        static wchar_t none[] = L"";
        info.lpszText = header.idFrom < m_tabToolTips.size() ? m_tabToolTips[header.idFrom].data() : none;
        return 0;
    }
    if (header.hwndFrom == tabs && header.code == TCN_SELCHANGE) {
        // Another tab chosen, by the mouse or by the arrow keys.
        chooseTab(int(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)));
        return 0;
    }
    if (header.hwndFrom == tabs && header.code == NM_CLICK) {
        // A click on a tab, the selected one included, arranges the pages again.
        TCHITTESTINFO hit {};
        const DWORD at = GetMessagePos();
        hit.pt = { GET_X_LPARAM(at), GET_Y_LPARAM(at) };
        ScreenToClient(tabs, &hit.pt);
        const int tab = int(SendMessageW(tabs, TCM_HITTEST, 0, LPARAM(&hit)));
        if (tab >= 0)
            chooseTab(tab);
        return 0;
    }
    return 0;
}

void frmOptions::chooseTab(int tab)
{
    forward([&] { m_desk.tabClicked(tab); });
    if (!m_ended)
        changed(Element::tbsOptions);
}

bool frmOptions::preTranslate(MSG& message)
{
    if (m_ended || !m_hwnd || !(message.hwnd == m_hwnd || IsChild(m_hwnd, message.hwnd)))
        return false;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && ctrlAlone()) {
        forward([this] { m_desk.nextTab(); });
        if (!m_ended)
            changed(Element::tbsOptions);
        return true;
    }
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && anyDriveListOpen())
        return false; // the open list closes itself
    return IsDialogMessageW(m_hwnd, &message) != FALSE;
}

// --- Drawing -----------------------------------------------------------------------------

void frmOptions::drawItem(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    const ControlRow* row = rowById(int(item.CtlID));
    if (!row)
        return;
    if (row->kind == ControlKind::PathLabel) {
        FillRect(dc, &item.rcItem, m_black);
        const auto text = m_shownTexts.find(row->id);
        if (text == m_shownTexts.end())
            return;
        SetTextColor(dc, kTextColour);
        SetBkMode(dc, TRANSPARENT);
        HGDIOBJ old = SelectObject(dc, m_font);
        RECT box = item.rcItem;
        DrawTextW(dc, text->second.c_str(), int(text->second.size()), &box,
            DT_SINGLELINE | DT_NOPREFIX | DT_PATH_ELLIPSIS | DT_LEFT | DT_TOP);
        SelectObject(dc, old);
        return;
    }
    if (row->kind == ControlKind::Journal) {
        FillRect(dc, &item.rcItem, m_black);
        if (int(item.itemID) < 0)
            return;
        const int length = int(SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0));
        std::wstring line(std::size_t(std::max(length, 0)) + 1, L'\0');
        SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID, LPARAM(line.data()));
        line.resize(std::size_t(std::max(length, 0)));
        RECT text = item.rcItem;
        text.left += 2;
        SetTextColor(dc, kTextColour);
        SetBkMode(dc, TRANSPARENT);
        HGDIOBJ old = SelectObject(dc, m_font);
        DrawTextW(dc, line.c_str(), int(line.size()), &text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_END_ELLIPSIS);
        SelectObject(dc, old);
        return;
    }
    if (row->kind != ControlKind::FolderList)
        return;
    const bool selected = item.itemState & ODS_SELECTED;
    HBRUSH back = selected ? CreateSolidBrush(kSelectionColour) : nullptr;
    FillRect(dc, &item.rcItem, selected ? back : m_black);
    if (back)
        DeleteObject(back);
    if (int(item.itemID) < 0)
        return;
    const int depth = int(item.itemData & 0xFFFF);
    const bool open = (item.itemData >> 16) & 1;
    const int height = item.rcItem.bottom - item.rcItem.top;
    const int step = pixels(180, m_dpi);
    RECT picture { item.rcItem.left + 2 + depth * step, item.rcItem.top + 1, 0, item.rcItem.bottom - 1 };
    picture.right = picture.left + height;
    drawFolderPicture(dc, picture, open);

    const int length = int(SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0));
    std::wstring name(std::size_t(std::max(length, 0)) + 1, L'\0');
    SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID, LPARAM(name.data()));
    name.resize(std::size_t(std::max(length, 0)));
    RECT text = item.rcItem;
    text.left = picture.right + 4;
    SetTextColor(dc, kTextColour);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, name.c_str(), int(name.size()), &text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_END_ELLIPSIS);
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &item.rcItem);
}

// --- What the desk shows ------------------------------------------------------------------

void frmOptions::changed(Element element)
{
    if (m_ended || !m_hwnd)
        return;
    const desk::DeskState& s = m_desk.state();
    switch (element) {
    case Element::tbsOptions:
        arrangePages();
        break;
    case Element::Unite:
        showDriveList(ids::Unite, s.Unite);
        break;
    case Element::Drivecsv:
        showDriveList(ids::Drivecsv, s.Drivecsv);
        break;
    case Element::Unite2:
        showDriveList(ids::Unite2, s.Unite2);
        break;
    case Element::Drivelif:
        showDriveList(ids::Drivelif, s.Drivelif);
        break;
    case Element::Repertoire:
        showFolderList(ids::Repertoire, s.Repertoire);
        break;
    case Element::Dircsv:
        showFolderList(ids::Dircsv, s.Dircsv);
        break;
    case Element::Repertoire2:
        showFolderList(ids::Repertoire2, s.Repertoire2);
        break;
    case Element::Dirlif:
        showFolderList(ids::Dirlif, s.Dirlif);
        break;
    case Element::Fichier:
        showFileList(ids::Fichier, s.Fichier);
        break;
    case Element::Fichier2:
        showFileList(ids::Fichier2, s.Fichier2);
        break;
    case Element::Filelif:
        showFileList(ids::Filelif, s.Filelif);
        break;
    case Element::NomFic:
        showLabel(ids::NomFic, s.NomFic);
        break;
    case Element::Fcsv:
        showLabel(ids::Fcsv, s.Fcsv);
        break;
    case Element::NomFic2:
        showLabel(ids::NomFic2, s.NomFic2);
        break;
    case Element::NomFic3:
        showLabel(ids::NomFic3, s.NomFic3);
        break;
    case Element::Flif:
        showLabel(ids::Flif, s.Flif);
        break;
    case Element::Heure:
        showLabel(ids::Heure, s.Heure);
        break;
    case Element::StyleCamera:
        showLabel(ids::StyleCamera, s.StyleCamera);
        break;
    case Element::statusLine:
        showLabel(ids::statusLine, s.statusLine);
        break;
    case Element::journal:
        showJournal();
        break;
    case Element::returnCounts:
        showLabel(ids::returnCounts, s.returnCounts);
        break;
    case Element::fonctionauto:
        showLabel(ids::fonctionauto, s.fonctionauto);
        break;
    case Element::List1:
        showHiddenList(ids::List1, s.records.raceRecords, true);
        break;
    case Element::ListTemps:
        showHiddenList(ids::ListTemps, s.records.athleteRecords, true);
        break;
    case Element::List2:
        showHiddenList(ids::List2, s.List2, false);
        break;
    case Element::Timer1:
        showTimer(s.Timer1);
        break;
    case Element::StarFormat:
        SendMessageW(control(ids::StarFormat), BM_SETCHECK, WPARAM(std::clamp(s.StarFormat, 0, 2)), 0);
        break;
    case Element::TmpDrive:
    case Element::TmpDir:
    case Element::TempName:
        // The temporary-folder window is never shown: the desk alone holds its elements.
        break;
    }
}

void frmOptions::arrangePages()
{
    const desk::DeskState& s = m_desk.state();
    HWND tabs = control(ids::tbsOptions);
    if (tabs && int(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)) != s.tbsOptions)
        SendMessageW(tabs, TCM_SETCURSEL, WPARAM(s.tbsOptions), 0);
    // Each page lies where the desk says, enabled or not; only its horizontal place and its
    // state change. A page out of the window is hidden too, so that nothing of it can be
    // reached, and the focus leaves it for the tab strip.
    HWND focus = GetFocus();
    for (std::size_t page = 0; page < s.picOptions.size(); ++page) {
        const int id = page == 0 ? ids::picOptions0 : ids::picOptions1;
        HWND pageWindow = control(id);
        if (!pageWindow)
            continue;
        m_pageLeft[id] = s.picOptions[page].left;
        const RECT place = placeOf(*rowById(id));
        const bool inWindow = place.right > 0 && place.left < pixels(kClientWidth, m_dpi);
        const bool enabled = s.picOptions[page].enabled;
        if ((!inWindow || !enabled) && focus && IsChild(pageWindow, focus) && tabs)
            SetFocus(tabs);
        SetWindowPos(pageWindow, nullptr, place.left, place.top, 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (inWindow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        EnableWindow(pageWindow, enabled);
    }
    for (const int id : { ids::StarFormat, ids::StyleCamera }) {
        if (HWND shown = control(id))
            ShowWindow(shown, s.cameraFormatShown ? SW_SHOWNA : SW_HIDE);
    }
}

void frmOptions::showDriveList(int id, const desk::DriveList& list)
{
    HWND combo = control(id);
    if (!combo)
        return;
    std::vector<std::wstring> items;
    for (const std::string& drive : list.drives)
        items.push_back(wideFromUtf8(drive));
    if (m_shownItems[id] != items) {
        SendMessageW(combo, CB_RESETCONTENT, 0, 0);
        for (const std::wstring& item : items)
            SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(item.c_str()));
        m_shownItems[id] = std::move(items);
    }
    const auto found = std::find(list.drives.begin(), list.drives.end(), list.drive);
    const int index = found == list.drives.end() ? -1 : int(found - list.drives.begin());
    if (int(SendMessageW(combo, CB_GETCURSEL, 0, 0)) != index)
        SendMessageW(combo, CB_SETCURSEL, WPARAM(index), 0);
}

void frmOptions::showFolderList(int id, const desk::FolderList& list)
{
    HWND box = control(id);
    if (!box)
        return;
    std::vector<std::wstring> keys;
    keys.reserve(list.entries.size());
    for (const desk::FolderEntry& entry : list.entries)
        keys.push_back(folderItemKey(entry));
    if (m_shownItems[id] != keys) {
        SendMessageW(box, WM_SETREDRAW, FALSE, 0);
        SendMessageW(box, LB_RESETCONTENT, 0, 0);
        for (const desk::FolderEntry& entry : list.entries) {
            const std::wstring name = wideFromUtf8(entry.name);
            const LRESULT at = SendMessageW(box, LB_ADDSTRING, 0, LPARAM(name.c_str()));
            SendMessageW(box, LB_SETITEMDATA, WPARAM(at), folderItemData(entry));
        }
        SendMessageW(box, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(box, nullptr, TRUE);
        m_shownItems[id] = std::move(keys);
    }
    const int highlighted = list.highlighted >= 0 && std::size_t(list.highlighted) < list.entries.size() ? list.highlighted : -1;
    if (int(SendMessageW(box, LB_GETCURSEL, 0, 0)) != highlighted)
        SendMessageW(box, LB_SETCURSEL, WPARAM(highlighted), 0);
}

void frmOptions::showFileList(int id, const desk::FileList& list)
{
    HWND box = control(id);
    if (!box)
        return;
    std::vector<std::wstring> names;
    names.reserve(list.names.size());
    for (const std::string& name : list.names)
        names.push_back(wideFromUtf8(name));
    if (m_shownItems[id] != names) {
        SendMessageW(box, WM_SETREDRAW, FALSE, 0);
        SendMessageW(box, LB_RESETCONTENT, 0, 0);
        SendMessageW(box, LB_INITSTORAGE, names.size(), 0);
        for (const std::wstring& name : names)
            SendMessageW(box, LB_ADDSTRING, 0, LPARAM(name.c_str()));
        SendMessageW(box, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(box, nullptr, TRUE);
        m_shownItems[id] = std::move(names);
    }
    const int selected = list.selected >= 0 && std::size_t(list.selected) < list.names.size() ? list.selected : -1;
    if (int(SendMessageW(box, LB_GETCURSEL, 0, 0)) != selected)
        SendMessageW(box, LB_SETCURSEL, WPARAM(selected), 0);
}

void frmOptions::showLabel(int id, const std::string& utf8)
{
    HWND label = control(id);
    if (!label)
        return;
    std::wstring text = wideFromUtf8(utf8);
    const auto shown = m_shownTexts.find(id);
    if (shown != m_shownTexts.end() && shown->second == text)
        return;
    SetWindowTextW(label, text.c_str());
    if (rowById(id)->kind == ControlKind::PathLabel) {
        // The whole path in the tooltip; the label itself may elide its middle.
        TTTOOLINFOW tool {};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = m_hwnd;
        tool.uId = UINT_PTR(label);
        tool.lpszText = text.data();
        SendMessageW(m_tooltip, TTM_UPDATETIPTEXTW, 0, LPARAM(&tool));
        InvalidateRect(label, nullptr, TRUE);
    }
    m_shownTexts[id] = std::move(text);
}

void frmOptions::showHiddenList(int id, const std::vector<std::string>& lines, bool windows1252)
{
    HWND box = control(id);
    if (!box)
        return;
    // The records only grow between resets: add the new ones, start again after a reset.
    std::vector<std::wstring>& shown = m_shownItems[id];
    const auto wide = [&](const std::string& line) { return windows1252 ? wideFromWindows1252(line) : wideFromUtf8(line); };
    const bool grows = shown.size() <= lines.size() && (shown.empty() || shown.back() == wide(lines[shown.size() - 1]));
    if (!grows || (shown.size() == lines.size() && id == ids::List2)) {
        // List2 keeps its names sorted: a new name may come anywhere.
        SendMessageW(box, LB_RESETCONTENT, 0, 0);
        shown.clear();
    }
    for (std::size_t i = shown.size(); i < lines.size(); ++i) {
        shown.push_back(wide(lines[i]));
        SendMessageW(box, LB_ADDSTRING, 0, LPARAM(shown.back().c_str()));
    }
}

void frmOptions::showTimer(const desk::Timer& timer)
{
    const UINT interval = UINT(std::clamp(timer.interval, int(USER_TIMER_MINIMUM), 0x7FFFFFFF));
    if (timer.enabled && (!m_timer.enabled || m_timer.interval != timer.interval))
        SetTimer(m_hwnd, UINT_PTR(ids::Timer1), interval, nullptr);
    else if (!timer.enabled && m_timer.enabled)
        KillTimer(m_hwnd, UINT_PTR(ids::Timer1));
    m_timer = timer;
}

// --- The rest of the view --------------------------------------------------------------

void frmOptions::showVersionBox(const std::string& title, const std::string& text)
{
    m_inVersionBox = true;
    versionBox(m_hwnd, wideFromUtf8(title), wideFromUtf8(text));
    m_inVersionBox = false;
}

void frmOptions::openStartListWindow()
{
    if (m_hwnd && !m_ended)
        m_startList.open(m_hwnd, m_dpi);
}

void frmOptions::closeStartListWindow()
{
    m_startList.close();
}

void frmOptions::endProgram(int exitStatus)
{
    if (m_ended)
        return;
    m_ended = true;
    m_exitStatus = exitStatus;
    m_startList.close();
    if (m_hwnd) {
        KillTimer(m_hwnd, UINT_PTR(ids::Timer1));
        DestroyWindow(m_hwnd); // posts the end of the message loop
    }
}

void frmOptions::showJournal()
{
    HWND box = control(ids::journal);
    if (!box)
        return;
    const desk::DeskState& s = m_desk.state();
    // Only the lines added since the list was last shown go in, at the top (under the progress
    // row of a running batch); the oldest leave at the bottom.
    const WPARAM top = m_progressShown ? 1 : 0;
    const std::size_t added = std::min(s.journalTotal - m_journalShown, s.journal.size());
    for (std::size_t i = added; i-- > 0;) {
        const std::wstring line = wideFromUtf8(s.journal[i]);
        SendMessageW(box, LB_INSERTSTRING, top, LPARAM(line.c_str()));
    }
    for (auto rows = std::size_t(SendMessageW(box, LB_GETCOUNT, 0, 0)); rows > top + s.journal.size(); --rows)
        SendMessageW(box, LB_DELETESTRING, rows - 1, 0);
    m_journalShown = s.journalTotal;
}

void frmOptions::batchProgress(std::size_t, std::size_t)
{
    if (m_ended)
        return;
    changed(Element::statusLine);
    HWND box = control(ids::journal);
    if (!box)
        return;
    // The journal's top row says how far the batch is until it ends. Only that list is
    // painted now: the window handles no other message while the desk works.
    const std::wstring text = wideFromUtf8(m_desk.state().statusLine);
    if (m_progressShown)
        SendMessageW(box, LB_DELETESTRING, 0, 0);
    SendMessageW(box, LB_INSERTSTRING, 0, LPARAM(text.c_str()));
    m_progressShown = true;
    SendMessageW(box, LB_SETTOPINDEX, 0, 0);
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void frmOptions::endProgress()
{
    if (!m_progressShown)
        return;
    m_progressShown = false;
    if (HWND box = control(ids::journal))
        SendMessageW(box, LB_DELETESTRING, 0, 0);
}

int runMessageLoop(frmOptions& window)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.preTranslate(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return window.exitStatus();
}

} // namespace vexar::win32
