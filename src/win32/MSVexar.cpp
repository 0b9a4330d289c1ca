/*
 * Runs a start-list conversion in a window of its own, then shows the result and closes. open
 * registers the class once, builds the window and its list and label controls from the desk's
 * description at the given density, and passes this object as the creation parameter. windowProc
 * ties the window to the object through GWLP_USERDATA. The first activation posts kRunMessage, and
 * run calls m_run, fills the three lists, closes the window and then calls m_finished. A null
 * m_hwnd means closed, and steps check it again because the run itself may close the window.
 */
#include "win32/MSVexar.h"

#include "platform/windows/Wide.h"
#include "startlist/StartListConversion.h"
#include "win32/ControlTable.h"
#include "win32/WindowLook.h"

namespace vexar::win32 {
namespace {

constexpr wchar_t kClass[] = L"VexarSorvane.MSVexar";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr UINT kRunMessage = WM_APP + 1;

// Drawing is switched off while the list is emptied and refilled. The lines are read as
// Windows-1252 text.
void fill(HWND list, const std::vector<std::string>& lines)
{
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& line : lines) {
        const std::wstring text = wideFromWindows1252(line);
        SendMessageW(list, LB_ADDSTRING, 0, LPARAM(text.c_str()));
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

} // namespace

MSVexar::MSVexar(std::function<startlist::StartListOutcome()> run, std::function<void()> finished)
    : m_run(std::move(run))
    , m_finished(std::move(finished))
{
}

MSVexar::~MSVexar()
{
    // The window goes first, since its controls were given m_font and m_black.
    close();
    if (m_font)
        DeleteObject(m_font);
    if (m_black)
        DeleteObject(m_black);
}

void MSVexar::open(HWND owner, UINT dpi)
{
    // A window already open is kept as it is.
    if (m_hwnd)
        return;
    static bool registered = false;
    if (!registered) {
        WNDCLASSEXW window {};
        window.cbSize = sizeof(window);
        window.lpfnWndProc = &MSVexar::windowProc;
        window.hInstance = GetModuleHandleW(nullptr);
        window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        window.hbrBackground = HBRUSH(GetStockObject(BLACK_BRUSH));
        window.lpszClassName = kClass;
        RegisterClassExW(&window);
        registered = true;
    }
    if (!m_black)
        m_black = CreateSolidBrush(colorOf(desk::kOnBlack.back));
    // The font is made again at each opening for the density given, while the brush lasts across
    // openings.
    if (m_font)
        DeleteObject(m_font);
    const desk::WindowDescription& description = desk::startListWindow();
    m_font = createFont(desk::kWindowFont, dpi);
    m_owner = owner;
    // Cleared so that the new window's first activation posts a run.
    m_runPosted = false;

    // The described client size is in twips; AdjustWindowRectEx grows it by the caption and
    // borders to the outer size CreateWindowExW takes.
    RECT frame { 0, 0, pixels(description.clientWidth, dpi), pixels(description.clientHeight, dpi) };
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    m_hwnd = CreateWindowExW(0, kClass, wideFromUtf8(std::string(description.title)).c_str(), kStyle,
        CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
        GetModuleHandleW(nullptr), this);
    if (!m_hwnd)
        return;
    for (const desk::ElementDescription& row : description.elements) {
        // Each described element becomes a list box or a static label. Its control ID comes from
        // controlId by name, which is how control() and run find it again.
        const bool list = row.kind == desk::ElementKind::List;
        HWND made = CreateWindowExW(list ? WS_EX_CLIENTEDGE : 0, list ? L"LISTBOX" : L"STATIC",
            wideFromUtf8(std::string(row.caption)).c_str(),
            WS_CHILD | WS_VISIBLE | (list ? WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT : SS_NOPREFIX),
            pixels(row.left, dpi), pixels(row.top, dpi), pixels(row.width, dpi), pixels(row.height, dpi),
            m_hwnd, HMENU(INT_PTR(controlId(description, row.name))), GetModuleHandleW(nullptr), nullptr);
        SendMessageW(made, WM_SETFONT, WPARAM(m_font), FALSE);
    }
    ShowWindow(m_hwnd, SW_SHOW);
}

void MSVexar::close()
{
    if (!m_hwnd)
        return;
    // The handle and GWLP_USERDATA are cleared before DestroyWindow, so the messages of the
    // destruction reach only DefWindowProcW and a second close does nothing.
    HWND window = m_hwnd;
    m_hwnd = nullptr;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}

HWND MSVexar::control(int id) const
{
    return m_hwnd ? GetDlgItem(m_hwnd, id) : nullptr;
}

LRESULT CALLBACK MSVexar::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<MSVexar*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages for another window, and WM_NCDESTROY, go straight to the default procedure.
    if (!self || (self->m_hwnd && self->m_hwnd != window) || message == WM_NCDESTROY)
        return DefWindowProcW(window, message, wParam, lParam);
    // Messages arrive before CreateWindowExW returns, so the handle is taken from the first one.
    if (!self->m_hwnd)
        self->m_hwnd = window;
    return self->handleMessage(message, wParam, lParam);
}

LRESULT MSVexar::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        // The run starts once the window is active, after the activation has finished.
        if (LOWORD(wParam) != WA_INACTIVE && !m_runPosted) {
            m_runPosted = true;
            PostMessageW(m_hwnd, kRunMessage, 0, 0);
        }
        break;
    case kRunMessage:
        run();
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX: {
        HDC dc = HDC(wParam);
        SetTextColor(dc, colorOf(desk::kOnBlack.text));
        SetBkColor(dc, colorOf(desk::kOnBlack.back));
        // The returned brush paints the controls' background black.
        return LRESULT(m_black);
    }
    case WM_CLOSE:
        close();
        return 0;
    case WM_DESTROY:
        // A window destroyed by other means, such as with its owner, counts as closed.
        m_hwnd = nullptr;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

void MSVexar::run()
{
    if (!m_hwnd)
        return;
    const startlist::StartListOutcome outcome = m_run();
    if (!m_hwnd)
        return; // closed by the run itself
    // The lists are found by their described names.
    fill(control(controlId(desk::startListWindow(), "List1")), outcome.linesRead);
    fill(control(controlId(desk::startListWindow(), "List3")), outcome.cameraRecords);
    fill(control(controlId(desk::startListWindow(), "TempLif")), outcome.temporaryLines);
    // The filled lists are painted before the window closes.
    UpdateWindow(m_hwnd);
    close();
    if (m_finished)
        m_finished();
}

} // namespace vexar::win32
