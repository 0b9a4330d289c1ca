#include "win32/frmOptions.h"

#include "platform/windows/Wide.h"
#include "startlist/StartListConversion.h"
#include "text/SystemReason.h"
#include "win32/SingleProgram.h"
#include "win32/WindowLook.h"
#include "win32/frmOptionsParts.h"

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
using desk::ElementDescription;
using desk::ElementKind;
using namespace mainwindow;

namespace {

constexpr UINT kVersionBoxStyle = MB_YESNO; // no icon: the box carries text and two answers only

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
