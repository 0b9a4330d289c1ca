#include "win32/frmOptions.h"

#include "platform/windows/Wide.h"
#include "startlist/StartListConversion.h"
#include "text/SystemReason.h"
#include "win32/SingleProgram.h"
#include "win32/WindowLook.h"

#include <algorithm>
#include <commctrl.h>
#include <shellapi.h>
#include <uxtheme.h>
#include <windowsx.h>

namespace vexar::win32 {

namespace {
// The results folder has news (posted from the file system's watching thread).
constexpr UINT kFolderNewsMessage = WM_APP + 7;
} // namespace

using desk::Element;

namespace {

using desk::ElementDescription;
using desk::ElementKind;

constexpr wchar_t kPageClass[] = L"VexarSorvane.picOptions";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr UINT kVersionBoxStyle = MB_YESNO; // no icon: the box carries text and two answers only

const desk::WindowDescription& description()
{
    return desk::mainWindow();
}

const ElementDescription* rowOf(int id)
{
    return elementOfId(description(), id);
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
    INITCOMMONCONTROLSEX controls { sizeof(controls),
        ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES };
    InitCommonControlsEx(&controls);

    WNDCLASSEXW window {};
    window.cbSize = sizeof(window);
    window.lpfnWndProc = DefWindowProcW;
    window.hInstance = thisModule();
    window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window.hbrBackground = HBRUSH(GetStockObject(BLACK_BRUSH));
    window.lpszClassName = frmOptions::kWindowClass;
    window.hIcon = HICON(LoadImageW(thisModule(), MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    window.hIconSm = HICON(LoadImageW(thisModule(), MAKEINTRESOURCEW(1), IMAGE_ICON,
        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    RegisterClassExW(&window);

    WNDCLASSEXW page = window;
    page.lpszClassName = kPageClass;
    page.hIcon = nullptr;
    page.hIconSm = nullptr;
    RegisterClassExW(&page);
    registered = true;
}

bool ctrlAlone()
{
    return (GetKeyState(VK_CONTROL) & 0x8000) && !(GetKeyState(VK_SHIFT) & 0x8000)
        && !(GetKeyState(VK_MENU) & 0x8000);
}

} // namespace

frmOptions::frmOptions(desk::DeskFileSystem& fileSystem)
    : m_fileSystem(fileSystem)
    , m_desk(fileSystem, *this)
    , m_startList(
          [this] {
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
    fileOpener = &frmOptions::openWithTheSystem;
}

std::string frmOptions::openWithTheSystem(const std::wstring& path)
{
    const auto opened = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (opened > 32)
        return {};
    return opened == SE_ERR_NOASSOC ? "aucun programme pour l'ouvrir"
                                    : text::systemReason(text::windowsError(DWORD(opened)));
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
    for (const auto& [font, made] : m_fonts)
        DeleteObject(made);
    if (m_black)
        DeleteObject(m_black);
}

bool frmOptions::create(int showCommand)
{
    registerClasses();
    m_black = CreateSolidBrush(colorOf(desk::kOnBlack.back));

    // The menus: each menu of the bar holds the items that follow it.
    m_menu = CreateMenu();
    std::map<std::string_view, HMENU> menus;
    for (const ElementDescription& row : description().elements) {
        const std::wstring caption = wideFromUtf8(row.caption);
        if (row.kind == ElementKind::Menu) {
            menus[row.name] = CreatePopupMenu();
            AppendMenuW(m_menu, MF_POPUP, UINT_PTR(menus[row.name]), caption.c_str());
        } else if (row.kind == ElementKind::MenuItem) {
            AppendMenuW(menus.at(row.parent), MF_STRING, UINT_PTR(mainId(row.name)), caption.c_str());
        }
    }

    const std::wstring title = wideFromUtf8(description().title);
    m_hwnd = CreateWindowExW(WS_EX_CONTROLPARENT, frmOptions::kWindowClass, title.c_str(), kWindowStyle,
        CW_USEDEFAULT, CW_USEDEFAULT, 640, 480, nullptr, m_menu, thisModule(), nullptr);
    if (!m_hwnd)
        return false;
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, LONG_PTR(this));
    SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, LONG_PTR(&frmOptions::windowProc));
    m_screenDpi = dpiOf(m_hwnd);
    fitToScreen();
    createFonts();
    buildElements();
    layOut();

    // The elements show the desk as it was made, then follow what it says changed.
    for (const ElementDescription& row : description().elements) {
        if (row.element)
            changed(*row.element);
    }

    // Start-up: centred, pages arranged, settings read, all before the window is first shown.
    centreOnScreen();
    // The results folder's news comes on a thread of the file system's: it reaches the desk as a
    // message of this window's own thread.
    m_fileSystem.onFolderNews([window = m_hwnd] { PostMessageW(window, kFolderNewsMessage, 0, 0); });
    forward([this] { m_desk.startUp(); });
    if (m_ended)
        return true;
    ShowWindow(m_hwnd, showCommand);
    UpdateWindow(m_hwnd);
    SetFocus(control(description().tabOrder().front()->name));
    return true;
}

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
    if (m_handlerDepth == 0 && m_journal.handle())
        m_journal.endProgress();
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
    // A second start of the program asks this window to the front, then ends.
    if (message == SingleProgram::toFrontMessage() && message != 0) {
        SingleProgram::comeToFront(m_hwnd);
        return 1;
    }
    switch (message) {
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        return notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_TIMER:
        if (wParam == UINT_PTR(mainId("Timer1")))
            timerTicked();
        return 0;
    case kFolderNewsMessage:
        forward([this] { m_desk.folderNewsArrived(); });
        return 0;
    case WM_DRAWITEM:
        drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        item->itemHeight = UINT(std::max(pixels(240, m_dpi), 16));
        if (const ElementDescription* row = rowOf(int(item->CtlID)); row && row->kind == ElementKind::Journal)
            item->itemHeight = UINT(lineHeight(fontOf(row->font))); // as many lines as plain text shows
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: {
        HDC dc = HDC(wParam);
        SetTextColor(dc, colorOf(desk::kOnBlack.text));
        SetBkColor(dc, colorOf(desk::kOnBlack.back));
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
            HWND focus = reachable ? m_lastFocus : control(description().tabOrder().front()->name);
            if (focus)
                SetFocus(focus);
        }
        return 0;
    case WM_DPICHANGED: {
        m_screenDpi = HIWORD(wParam);
        fitToScreen();
        createFonts();
        layOut();
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(m_hwnd, nullptr, suggested->left, suggested->top, 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
        const ElementDescription* row = rowOf(GetDlgCtrlID(focus));
        if (row && row->kind == ElementKind::FolderList && control(row->name) == focus) {
            const Element element = *row->element;
            const int highlighted = m_folderLists.at(element).highlightedRow();
            forward([&] { m_desk.folderOpened(element, highlighted); });
            if (!m_ended)
                changed(element);
        }
        return;
    }
    const ElementDescription* row = rowOf(id);
    if (!row)
        return;
    switch (row->kind) {
    case ElementKind::Journal:
        if (code == LBN_DBLCLK)
            forward([this] { m_desk.journalDoubleClicked(); });
        return;
    case ElementKind::MenuItem:
        if (row->name == "mnu_Version")
            forward([this] { m_desk.versionChosen(); });
        return;
    case ElementKind::Button:
    case ElementKind::CheckBox:
        if (code != BN_CLICKED)
            return;
        clicked(row->name);
        break;
    case ElementKind::DriveList: {
        const desk::DriveList& list = row->element == Element::Unite ? m_desk.state().Unite
            : row->element == Element::Drivecsv                      ? m_desk.state().Drivecsv
            : row->element == Element::Unite2                        ? m_desk.state().Unite2
                                                                     : m_desk.state().Drivelif;
        if (const auto drive = m_driveLists.at(*row->element).chosen(code, list))
            forward([&] { m_desk.driveChosen(*row->element, *drive); });
        else if (code != CBN_SELENDCANCEL && code != CBN_CLOSEUP)
            return;
        break;
    }
    case ElementKind::FolderList: {
        const int at = m_folderLists.at(*row->element).highlightedRow();
        if (code == LBN_SELCHANGE)
            forward([&] { m_desk.folderClicked(*row->element, at); });
        else if (code == LBN_DBLCLK)
            forward([&] { m_desk.folderOpened(*row->element, at); });
        else
            return;
        break;
    }
    case ElementKind::FileList: {
        const int at = m_fileLists.at(*row->element).chosenRow();
        if (code == LBN_SELCHANGE)
            forward([&] { m_desk.fileClicked(*row->element, at); });
        else if (code == LBN_DBLCLK)
            forward([&] { m_desk.fileDoubleClicked(*row->element, at); });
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

void frmOptions::clicked(std::string_view button)
{
    if (button == "cmdCancel")
        forward([this] { m_desk.cmdCancelClicked(); });
    else if (button == "fonctionauto")
        forward([this] { m_desk.fonctionautoClicked(); });
    else if (button == "cllif")
        forward([this] { m_desk.cllifClicked(); });
    else if (button == "evtcsv")
        forward([this] { m_desk.evtcsvClicked(); });
    else if (button == "StarFormat")
        forward([this] { m_desk.starFormatClicked(); });
}

void frmOptions::exitByEscape()
{
    // Esc in an open drive list only closes that list.
    for (const auto& [element, list] : m_driveLists) {
        if (list.isOpen()) {
            list.closeList();
            return;
        }
    }
    forward([this] { m_desk.cmdCancelClicked(); });
}

bool frmOptions::anyDriveListOpen() const
{
    return std::any_of(
        m_driveLists.begin(), m_driveLists.end(), [](const auto& entry) { return entry.second.isOpen(); });
}

LRESULT frmOptions::notify(const NMHDR& header)
{
    HWND tabs = control("tbsOptions");
    if (header.code == TTN_GETDISPINFOW && header.hwndFrom == m_tooltip && m_journal.handle()
        && header.idFrom == UINT_PTR(m_journal.handle())) {
        auto& info = *reinterpret_cast<NMTTDISPINFOW*>(const_cast<NMHDR*>(&header));
        // The text lives until the next tooltip is asked for.
        static std::wstring shown;
        shown = journalTip();
        info.lpszText = shown.data();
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
    if (m_ended || !m_hwnd)
        return false;
    // Alt+F4 closes the window wherever the focus is: some systems' drop-down lists keep every
    // Alt key to themselves, an open one included.
    if (message.message == WM_SYSKEYDOWN && message.wParam == VK_F4 && (HIWORD(message.lParam) & KF_ALTDOWN)
        && (message.hwnd == m_hwnd || IsChild(m_hwnd, message.hwnd) || anyDriveListOpen())) {
        for (const auto& [element, list] : m_driveLists) {
            if (list.isOpen())
                list.closeList();
        }
        PostMessageW(m_hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    if (!(message.hwnd == m_hwnd || IsChild(m_hwnd, message.hwnd)))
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
    const ElementDescription* row = rowOf(int(item.CtlID));
    if (!row)
        return;
    switch (row->kind) {
    case ElementKind::PathLabel:
        drawPathLabel(item);
        break;
    case ElementKind::Button:
        drawButton(item, row->colours);
        break;
    case ElementKind::Journal:
        m_journal.drawRow(item, fontOf(row->font));
        break;
    case ElementKind::FolderList:
        m_folderLists.at(*row->element).drawRow(item, m_dpi);
        break;
    default:
        break;
    }
}

void frmOptions::drawPathLabel(const DRAWITEMSTRUCT& item) const
{
    const ElementDescription& row = *rowOf(int(item.CtlID));
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, m_black);
    const auto text = m_shownTexts.find(int(item.CtlID));
    if (text == m_shownTexts.end())
        return;
    SetTextColor(dc, colorOf(row.colours.text));
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(dc, fontOf(row.font));
    RECT box = item.rcItem;
    DrawTextW(dc, text->second.c_str(), int(text->second.size()), &box,
        DT_SINGLELINE | DT_NOPREFIX | DT_PATH_ELLIPSIS | DT_LEFT | DT_TOP);
    SelectObject(dc, old);
}

// --- What the desk shows ------------------------------------------------------------------

void frmOptions::changed(Element element)
{
    if (m_ended || !m_hwnd)
        return;
    const desk::DeskState& s = m_desk.state();
    const ElementDescription* row = description().find(element);
    const int id = row ? mainId(row->name) : 0;
    switch (element) {
    case Element::tbsOptions:
        arrangePages();
        break;
    case Element::Unite:
        m_driveLists.at(element).show(s.Unite);
        break;
    case Element::Drivecsv:
        m_driveLists.at(element).show(s.Drivecsv);
        break;
    case Element::Unite2:
        m_driveLists.at(element).show(s.Unite2);
        break;
    case Element::Drivelif:
        m_driveLists.at(element).show(s.Drivelif);
        break;
    case Element::Repertoire:
        m_folderLists.at(element).show(s.Repertoire);
        break;
    case Element::Dircsv:
        m_folderLists.at(element).show(s.Dircsv);
        break;
    case Element::Repertoire2:
        m_folderLists.at(element).show(s.Repertoire2);
        break;
    case Element::Dirlif:
        m_folderLists.at(element).show(s.Dirlif);
        break;
    case Element::Fichier:
        m_fileLists.at(element).show(s.Fichier);
        break;
    case Element::Fichier2:
        m_fileLists.at(element).show(s.Fichier2);
        break;
    case Element::Filelif:
        m_fileLists.at(element).show(s.Filelif);
        break;
    case Element::NomFic:
        showLabel(id, s.NomFic);
        break;
    case Element::Fcsv:
        showLabel(id, s.Fcsv);
        break;
    case Element::NomFic2:
        showLabel(id, s.NomFic2);
        break;
    case Element::NomFic3:
        showLabel(id, s.NomFic3);
        break;
    case Element::Flif:
        showLabel(id, s.Flif);
        break;
    case Element::Heure:
        showLabel(id, s.Heure);
        break;
    case Element::StyleCamera:
        showLabel(id, s.StyleCamera);
        break;
    case Element::statusLine:
        showLabel(id, s.statusLine);
        break;
    case Element::journal:
        // The lines come one by one (journalLinesAdded): nothing to show at start-up.
        break;
    case Element::returnCounts:
        showLabel(id, s.returnCounts);
        break;
    case Element::fonctionauto:
        showLabel(id, s.fonctionauto);
        break;
    case Element::List1:
    case Element::ListTemps:
    case Element::List2:
        listChanged(element);
        break;
    case Element::Timer1:
        showTimer(s.Timer1);
        break;
    case Element::StarFormat:
        // BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE are the desk's numbers.
        SendMessageW(control(id), BM_SETCHECK, WPARAM(static_cast<int>(s.StarFormat)), 0);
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
    HWND tabs = control("tbsOptions");
    if (tabs && int(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)) != s.tbsOptions)
        SendMessageW(tabs, TCM_SETCURSEL, WPARAM(s.tbsOptions), 0);
    // Each page lies where the desk says, enabled or not; only its horizontal place and its
    // state change. A page out of the window is hidden too, so that nothing of it can be
    // reached, and the focus leaves it for the tab strip.
    HWND focus = GetFocus();
    for (const desk::PageDescription& page : description().pages) {
        HWND pageWindow = control(page.name);
        if (!pageWindow)
            continue;
        const desk::Page& placed = s.picOptions[std::size_t(page.index)];
        m_pageLeft[mainId(page.name)] = placed.left;
        const RECT place = placeOf(*description().find(page.name));
        const bool inWindow = place.right > 0 && place.left < pixels(description().clientWidth, m_dpi);
        if ((!inWindow || !placed.enabled) && focus && IsChild(pageWindow, focus) && tabs)
            SetFocus(tabs);
        SetWindowPos(pageWindow, nullptr, place.left, place.top, 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (inWindow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        EnableWindow(pageWindow, placed.enabled);
    }
    for (const std::string_view name : { "StarFormat", "StyleCamera" }) {
        if (HWND shown = control(name))
            ShowWindow(shown, s.cameraFormatShown ? SW_SHOWNA : SW_HIDE);
    }
    if (tabs)
        InvalidateRect(tabs, nullptr, TRUE);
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
    if (rowOf(id)->kind == ElementKind::PathLabel) {
        // The whole path in the tooltip; the label itself may elide its middle.
        TTTOOLINFOW tool {};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = m_hwnd;
        tool.uId = UINT_PTR(label);
        tool.lpszText = text.data();
        SendMessageW(m_tooltip, TTM_UPDATETIPTEXTW, 0, LPARAM(&tool));
    }
    // An owner-drawn button or label shows its new text only when drawn again.
    InvalidateRect(label, nullptr, TRUE);
    m_shownTexts[id] = std::move(text);
}

namespace {

// The rows of a list the desk keeps: the return files' records are Windows-1252 text, the
// converted reports' names UTF-8.
std::size_t rowCount(const desk::DeskState& s, Element list)
{
    return list == Element::List1    ? s.records.raceRecords.size()
        : list == Element::ListTemps ? s.records.athleteRecords.size()
                                     : s.List2.size();
}

std::wstring rowOf(const desk::DeskState& s, Element list, std::size_t at)
{
    switch (list) {
    case Element::List1:
        return wideFromWindows1252(s.records.raceRecords[at]);
    case Element::ListTemps:
        return wideFromWindows1252(s.records.athleteRecords[at]);
    default:
        return wideFromUtf8(s.List2[at]);
    }
}

} // namespace

void frmOptions::rowsReplaced(Element list, std::size_t at, std::size_t removed, std::size_t inserted)
{
    HWND box = control(description().find(list)->name);
    if (m_ended || !box)
        return;
    const desk::DeskState& s = m_desk.state();
    for (std::size_t i = 0; i < removed; ++i)
        SendMessageW(box, LB_DELETESTRING, WPARAM(at), 0);
    for (std::size_t i = 0; i < inserted; ++i) {
        const std::wstring row = rowOf(s, list, at + i);
        SendMessageW(box, LB_INSERTSTRING, WPARAM(at + i), LPARAM(row.c_str()));
    }
}

void frmOptions::listChanged(Element list)
{
    // A desk that says only that a list changed: the records only grow until a reset, so the
    // rows past those shown are new; the converted reports' names are shown again.
    HWND box = control(description().find(list)->name);
    if (!box)
        return;
    const auto shown = std::size_t(SendMessageW(box, LB_GETCOUNT, 0, 0));
    const std::size_t rows = rowCount(m_desk.state(), list);
    if (list != Element::List2 && shown <= rows)
        rowsReplaced(list, shown, 0, rows - shown);
    else
        rowsReplaced(list, 0, shown, rows);
}

void frmOptions::showTimer(const desk::Timer& timer)
{
    const UINT interval = UINT(std::clamp(timer.interval, int(USER_TIMER_MINIMUM), 0x7FFFFFFF));
    const auto id = UINT_PTR(mainId("Timer1"));
    if (timer.enabled && (!m_timer.enabled || m_timer.interval != timer.interval))
        SetTimer(m_hwnd, id, interval, nullptr);
    else if (!timer.enabled && m_timer.enabled)
        KillTimer(m_hwnd, id);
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
        KillTimer(m_hwnd, UINT_PTR(mainId("Timer1")));
        DestroyWindow(m_hwnd); // posts the end of the message loop
    }
}

std::string frmOptions::openFile(const std::string& path)
{
    return fileOpener ? fileOpener(wideFromUtf8(path)) : "aucun programme pour l'ouvrir";
}

std::wstring frmOptions::journalTip() const
{
    HWND box = m_journal.handle();
    if (!box)
        return {};
    const int row = m_journalHovered >= 0 ? m_journalHovered : int(SendMessageW(box, LB_GETCURSEL, 0, 0));
    const int length = row >= 0 ? int(SendMessageW(box, LB_GETTEXTLEN, WPARAM(row), 0)) : LB_ERR;
    if (length == LB_ERR)
        return wideFromUtf8(description().find(Element::journal)->toolTip);
    std::wstring line(std::size_t(length) + 1, L'\0');
    line.resize(
        std::size_t(std::max(0, int(SendMessageW(box, LB_GETTEXT, WPARAM(row), LPARAM(line.data()))))));
    return line;
}

LRESULT CALLBACK frmOptions::journalProc(
    HWND journal, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto* self = reinterpret_cast<frmOptions*>(data);
    if (message == WM_MOUSEMOVE || message == WM_MOUSELEAVE) {
        // The tooltip follows the row under the mouse: asked again for its text on another row,
        // gone between rows.
        int row = -1;
        if (message == WM_MOUSEMOVE) {
            const auto hit = DWORD(SendMessageW(journal, LB_ITEMFROMPOINT, 0, lParam));
            row = HIWORD(hit) ? -1 : int(LOWORD(hit));
            TRACKMOUSEEVENT leave { sizeof(leave), TME_LEAVE, journal, 0 };
            TrackMouseEvent(&leave);
        }
        if (row != self->m_journalHovered) {
            self->m_journalHovered = row;
            SendMessageW(self->m_tooltip, row >= 0 ? TTM_UPDATE : TTM_POP, 0, 0);
        }
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(journal, &frmOptions::journalProc, 1);
    }
    return DefSubclassProc(journal, message, wParam, lParam);
}

void frmOptions::journalLinesAdded(std::size_t added)
{
    if (!m_ended && m_journal.handle())
        m_journal.linesAdded(m_desk.state().journal, added);
}

void frmOptions::batchProgress(std::size_t, std::size_t)
{
    if (m_ended)
        return;
    changed(Element::statusLine);
    // The journal's top row says how far the batch is until it ends.
    if (m_journal.handle())
        m_journal.showProgress(m_desk.state().statusLine);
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
