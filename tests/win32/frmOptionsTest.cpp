// The main window on a real display: its elements by identifier, its layout, and the way clicks,
// keys and ticks reach the desk and the desk's changes reach the controls.
#include "win32/frmOptions.h"

#include "platform/windows/Wide.h"
#include "platform/windows/WindowsFileSystem.h"
#include "support/ScratchFolder.h"
#include "win32/ControlTable.h"
#include "win32/WindowLook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <commctrl.h>
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <windows.h>
#include <windowsx.h>

namespace vexar::win32 {
namespace {

using desk::ElementDescription;
using desk::ElementKind;
using testsupport::ScratchFolder;
namespace fs = std::filesystem;

// Name of the results fixture that SetUp copies into the scratch root; addReport copies that root
// copy into the results folder under each report's own name, so SetUp must place it before the
// first addReport call.
constexpr const char* kReport = "lumiscope-indented-start-line.cl";

// Reads at most 1023 characters into a zeroed buffer, so a longer caption comes back cut short and
// a failed read comes back empty.
std::wstring textOf(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, int(std::size(text)));
    return text;
}

// Asks each row's length first and reserves one more character for the terminator, then shrinks
// the string to the count LB_GETTEXT returns, so no trailing null is kept in the item.
std::vector<std::wstring> itemsOf(HWND list)
{
    std::vector<std::wstring> items;
    const int count = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::wstring item(std::size_t(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
        item.resize(std::size_t(SendMessageW(list, LB_GETTEXT, i, LPARAM(item.data()))));
        items.push_back(item);
    }
    return items;
}

// Capitalises only the first character, which is the drive letter of an absolute Windows path:
// "c:\\x" becomes "C:\\x". This matches the form in which folder() compares paths.
std::string upperDrive(std::string path)
{
    path[0] = char(std::toupper(static_cast<unsigned char>(path[0])));
    return path;
}

// Each test gets a fresh scratch tree, settings file and file system. The window is built only by
// open(), so a test can add reports before the window first looks at the results folder.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each watched folder gets one subfolder (Sous-dossier, Jour 2, Piste). This gives every
        // folder list a closed row below the current folder, which the tests double-click to go
        // one level down.
        for (const char* folder : { "Résultats", "Résultats\\Sous-dossier", "retour", "evt", "evt\\Jour 2",
                 "cam", "cam\\Piste", "tmp", "prog\\TmpVexar" })
            fs::create_directories(scratch / folder);
        // The fixture must land in the scratch root before the loop below, because addReport
        // copies from scratch / kReport.
        const fs::path report = scratch.copyFixture("results", kReport);
        for (const char* name : { "Course1.cl", "Course2.cl" })
            addReport(name);
        // The only start list, so the start-list file list shows the single row course.evt.
        fs::copy_file(
            scratch.copyFixture("startlist", "one-race-two-competitors.evt"), scratch / "evt" / "course.evt");
        // The settings line holds five folders between semicolons, then a 0 field and CRLF. It is
        // written in Windows-1252 because the folder names carry an accented letter. The Escape
        // test expects exactly this line back after saving.
        const std::string line = ";" + folder("evt") + ";" + folder("cam") + ";" + folder("Résultats") + ";"
            + folder("retour") + ";" + folder("tmp") + ";0;\r\n";
        std::ofstream(scratch / "prog\\TmpVexar\\TempDir.ini", std::ios::binary)
            << text::utf8ToWindows1252(line);
        // The program places and user places both lie under the scratch root, so the settings file
        // read here is the one written just above under prog\TmpVexar.
        system = std::make_unique<WindowsFileSystem>(
            settings::SettingsPlaces { scratch / "prog", scratch / "user" });
        SetCurrentDirectoryW(scratch.root().c_str());
    }

    void TearDown() override
    {
        // The window is destroyed first, while the file system it was built on still exists and
        // before the current directory leaves the scratch root.
        window.reset();
        SetCurrentDirectoryW(fs::temp_directory_path().c_str());
    }

    // A folder of the scratch folder as the pickers hold it.
    std::string folder(const char* name) const { return upperDrive(text::utf8FromPath(scratch / name)); }

    // A results report written by the timing system a while ago: the automatic mode takes it at once.
    void addReport(const char* name)
    {
        const fs::path path = scratch / "Résultats" / name;
        fs::copy_file(scratch / kReport, path);
        // Dating the report an hour back is what lets the first timer tick convert it, instead of
        // waiting for the file to look settled.
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    // The tab strip's tab, clicked where it lies on the screen, as the mouse would.
    void clickTab(int tab)
    {
        // The item rectangle is in the tab strip's client coordinates. The mouse messages need
        // exactly those, so lParam is packed before the centre is converted to screen coordinates
        // for the cursor.
        HWND tabs = element("tbsOptions");
        RECT item {};
        // A failed assertion here returns only from clickTab; the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(SendMessageW(tabs, TCM_GETITEMRECT, WPARAM(tab), LPARAM(&item)));
        POINT centre { (item.left + item.right) / 2, (item.top + item.bottom) / 2 };
        const LPARAM at = MAKELPARAM(centre.x, centre.y);
        ClientToScreen(tabs, &centre);
        // The messages carry the cursor's place: the window hit-tests it.
        SetCursorPos(centre.x, centre.y);
        // The messages are posted rather than sent, so pump() passes them through preTranslate and
        // dispatch the way the program's own loop would.
        PostMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(tabs, WM_LBUTTONUP, 0, at);
        pump();
    }

    // Ctrl+Tab, as the operator presses it.
    void controlTab()
    {
        // Setting the high bit of VK_CONTROL in the thread's key state makes Ctrl look held down
        // to code that reads the key state while the Tab is handled.
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        key(VK_TAB);
        // Ctrl is released afterwards so later key() calls are plain keys. It is cleared to 0, not
        // restored to its earlier value.
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    }

    // The place of an element in the window's client area, in pixels.
    RECT placeOf(std::string_view name)
    {
        RECT place {};
        GetWindowRect(element(name), &place);
        // A RECT is two POINTs, so mapping two points converts both corners from screen
        // coordinates to the main window's client area.
        MapWindowPoints(nullptr, window->handle(), reinterpret_cast<POINT*>(&place), 2);
        return place;
    }

    void open()
    {
        window = std::make_unique<frmOptions>(*system);
        // Replaces the real version box with a recorder that stores "title|text". A menu command
        // then returns at once instead of opening a modal box. TheVersionBoxAnswersOuiOrNon swaps
        // the real box back in.
        window->versionBox = [this](HWND, const std::wstring& title, const std::wstring& text) {
            versionBoxes.push_back(title + L"|" + text);
        };
        ASSERT_TRUE(window->create(SW_SHOWNORMAL));
        // Bringing the window to the foreground lets SetFocus and the simulated keys reach its
        // controls.
        SetForegroundWindow(window->handle());
        pump();
    }

    // Drains every waiting message without blocking, giving preTranslate the first look at each
    // one like the program's loop does. A WM_QUIT is dropped so draining continues after the
    // program ends. Only callable once open() has built the window.
    void pump()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                continue;
            if (!window->preTranslate(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

    // The control whose identifier names the element, found among the window's descendants.
    HWND element(std::string_view name)
    {
        // mainId returns 0 for a name the description does not know, which is reported as a
        // failure rather than searched for.
        const int id = mainId(name);
        if (id == 0) {
            ADD_FAILURE() << "no element named " << name;
            return nullptr;
        }
        struct Search {
            int id;
            HWND found;
        } search { id, nullptr };
        // EnumChildWindows walks all descendants, not only direct children, so controls nested in
        // pages and frames are found. Returning FALSE stops the walk at the first control with the
        // identifier.
        EnumChildWindows(
            window->handle(),
            [](HWND child, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                if (GetDlgCtrlID(child) == s->id) {
                    s->found = child;
                    return FALSE;
                }
                return TRUE;
            },
            LPARAM(&search));
        if (!search.found)
            ADD_FAILURE() << "the window has no control for element " << name;
        return search.found;
    }

    // A key as the message loop receives it, sent to the control that has the focus.
    void key(UINT virtualKey, UINT message = WM_KEYDOWN)
    {
        // The message is built directly rather than posted, with a zero lParam. It targets the
        // focused control, or the main window when nothing has focus, and still goes through
        // preTranslate first so accelerators and dialog keys behave as in the real loop.
        MSG msg {};
        msg.hwnd = GetFocus() ? GetFocus() : window->handle();
        msg.message = message;
        msg.wParam = virtualKey;
        if (!window->preTranslate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // Pumping stops once the program has ended, for example after Escape or Alt+F4.
        if (!window->ended())
            pump();
    }

    // Clicks the centre of the row in the list's client coordinates. When twice is set it sends
    // down, up, double-click and up, the order Windows uses for a double-click.
    void clickRow(HWND list, int row, bool twice = false)
    {
        RECT item {};
        // The results are sent synchronously; the final pump handles whatever the clicks posted.
        SendMessageW(list, LB_GETITEMRECT, WPARAM(row), LPARAM(&item));
        const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(list, WM_LBUTTONUP, 0, at);
        if (twice) {
            SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
            SendMessageW(list, WM_LBUTTONUP, 0, at);
        }
        pump();
    }

    // Raw bytes, so the Windows-1252 encoding of the saved folders is compared exactly.
    std::string settingsBytes() { return ScratchFolder::read(scratch / "prog\\TmpVexar\\TempDir.ini"); }

    ScratchFolder scratch { "win32-window" };
    std::unique_ptr<WindowsFileSystem> system;
    std::unique_ptr<frmOptions> window;
    // One "title|text" entry each time the version box is asked for, filled by the recorder
    // installed in open().
    std::vector<std::wstring> versionBoxes;
};

// The elements the description makes controls of: not the menus nor the timer.
bool isControl(const ElementDescription& row)
{
    // Pages count as controls here; the layout test skips them separately.
    return row.kind != ElementKind::Menu && row.kind != ElementKind::MenuItem
        && row.kind != ElementKind::Timer;
}

TEST_F(MainWindow, BuildsEveryElementAsAControlOfItsKind)
{
    open();
    const desk::WindowDescription& described = desk::mainWindow();
    EXPECT_EQ(textOf(window->handle()), wideFromUtf8(described.title));
    // Kinds missing from this table, such as pages, have their class left unchecked by the loop
    // below.
    const std::pair<ElementKind, const wchar_t*> classes[] = { { ElementKind::TabStrip, WC_TABCONTROLW },
        { ElementKind::DriveList, L"ComboBox" }, { ElementKind::FolderList, L"ListBox" },
        { ElementKind::FileList, L"ListBox" }, { ElementKind::List, L"ListBox" },
        { ElementKind::Journal, L"ListBox" }, { ElementKind::Label, L"Static" },
        { ElementKind::PathLabel, L"Static" }, { ElementKind::Button, L"Button" },
        { ElementKind::CheckBox, L"Button" }, { ElementKind::Frame, L"Button" } };
    for (const ElementDescription& row : described.elements) {
        if (!isControl(row))
            continue;
        HWND control = element(row.name);
        ASSERT_NE(control, nullptr) << row.name;
        wchar_t className[64] = {};
        GetClassNameW(control, className, 64);
        for (const auto& [kind, expected] : classes) {
            if (kind == row.kind) {
                EXPECT_EQ(lstrcmpiW(className, expected), 0)
                    << row.name << " is a " << utf8FromWide(className);
            }
        }
        // Shown as described, except the start-list page's elements: that page is out of the
        // window with the first tab.
        const bool shown = row.shown && described.pageOf(row) != 0;
        EXPECT_EQ(IsWindowVisible(control) != FALSE, shown) << row.name;
    }

    HMENU menu = GetMenu(window->handle());
    wchar_t text[64] = {};
    // The File menu is found by its position in the menu bar, the version item by its command
    // identifier.
    GetMenuStringW(menu, 0, text, 64, MF_BYPOSITION);
    EXPECT_EQ(text, wideFromUtf8(described.find("mnu_Fichier")->caption));
    GetMenuStringW(menu, mainId("mnu_Version"), text, 64, MF_BYCOMMAND);
    EXPECT_EQ(text, wideFromUtf8(described.find("mnu_Version")->caption));
}

// The window's tooltip control.
HWND tooltipOwnedBy(HWND owner)
{
    // Tooltip controls are top-level windows owned by the main window, not children of it. The
    // search therefore enumerates the thread's windows and matches on class and owner, stopping at
    // the first match.
    struct Search {
        HWND owner;
        HWND tooltip;
    } search { owner, nullptr };
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND candidate, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t className[64] = {};
            GetClassNameW(candidate, className, 64);
            if (lstrcmpiW(className, TOOLTIPS_CLASSW) == 0 && GetWindow(candidate, GW_OWNER) == s->owner)
                s->tooltip = candidate;
            return s->tooltip == nullptr;
        },
        LPARAM(&search));
    return search.tooltip;
}

// The text of a tool of the window's tooltip: a control's (owner, control) or a tab's (tab
// strip, tab).
std::wstring tipOf(HWND owner, HWND tool, UINT_PTR id)
{
    // A tool is keyed by (hwnd, uId). For a control registered by handle, that pair is the owner
    // and the control's handle. For a tab it is the tab strip and the tab's index. When no tooltip
    // is found the message goes to a null window, and the zeroed buffer yields an empty string.
    wchar_t text[512] = {};
    TTTOOLINFOW info {};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = tool;
    info.uId = id;
    info.lpszText = text;
    SendMessageW(tooltipOwnedBy(owner), TTM_GETTEXTW, std::size(text), LPARAM(&info));
    return text;
}

std::wstring tooltipOf(HWND owner, HWND control)
{
    return tipOf(owner, owner, UINT_PTR(control));
}

TEST_F(MainWindow, ShowsTheCaptionsTooltipsAndFontsOfTheDescription)
{
    open();
    for (const ElementDescription& row : desk::mainWindow().elements) {
        if (!isControl(row))
            continue;
        HWND control = element(row.name);
        // A label's caption is the desk's to set; a button, frame or check box keeps its own.
        const bool ownCaption = row.kind == ElementKind::Button || row.kind == ElementKind::Frame
            || row.kind == ElementKind::CheckBox || (row.kind == ElementKind::Label && !row.element);
        if (ownCaption) {
            EXPECT_EQ(textOf(control), wideFromUtf8(row.caption)) << row.name;
        }
        if (row.kind == ElementKind::Journal) {
            // Over no row, the journal's own tooltip.
            EXPECT_EQ(window->journalTip(), wideFromUtf8(row.toolTip)) << row.name;
        } else if (!row.toolTip.empty() && row.kind != ElementKind::TabStrip) {
            EXPECT_EQ(tooltipOf(window->handle(), control), wideFromUtf8(row.toolTip)) << row.name;
        }
        if (row.kind == ElementKind::Page)
            continue; // a page shows no text of its own
        LOGFONTW font {};
        // The font is read back from the control itself, which catches a control left on the
        // system font.
        ASSERT_TRUE(GetObjectW(HFONT(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font))
            << row.name;
        EXPECT_EQ(font.lfWeight >= FW_BOLD, row.font.bold) << row.name;
        EXPECT_EQ(std::wstring(font.lfFaceName), wideFromUtf8(row.font.face)) << row.name;
        // A negative lfHeight is the character height in pixels. Points are converted through the
        // window's dpi: 8 points at 96 dpi gives 8 × 96 / 72 = 10.67, rounded to 11.
        const int pixelsHigh = int(std::lround(row.font.points * dpiOf(window->handle()) / 72.0));
        EXPECT_EQ(-font.lfHeight, pixelsHigh) << row.name;
    }

    HWND tabs = element("tbsOptions");
    const auto described = desk::mainWindow().tabs;
    ASSERT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), LRESULT(described.size()));
    for (std::size_t i = 0; i < described.size(); ++i) {
        wchar_t caption[128] = {};
        TCITEMW tab {};
        tab.mask = TCIF_TEXT;
        tab.pszText = caption;
        tab.cchTextMax = 128;
        SendMessageW(tabs, TCM_GETITEMW, i, LPARAM(&tab));
        EXPECT_EQ(caption, wideFromUtf8(described[i].caption)) << "tab " << i;
        // The window's tooltip holds one tool a tab, over the place the tab takes.
        EXPECT_EQ(tipOf(window->handle(), tabs, i), wideFromUtf8(described[i].toolTip)) << "tab " << i;
        RECT place {};
        SendMessageW(tabs, TCM_GETITEMRECT, WPARAM(i), LPARAM(&place));
        TTTOOLINFOW tool {};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = tabs;
        tool.uId = i;
        ASSERT_TRUE(SendMessageW(tooltipOwnedBy(window->handle()), TTM_GETTOOLINFOW, 0, LPARAM(&tool)))
            << "tab " << i;
        // The tool's rectangle must match the tab's own rectangle in the tab strip's client
        // coordinates, so the tip appears only over that tab.
        EXPECT_TRUE(EqualRect(&tool.rect, &place)) << "tab " << i;
    }
    // The first tab is the one chosen when the window opens.
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 0);
}

// The tab that shows the page, or the first tab for an element on the window.
int tabShowing(int page)
{
    // An element lying on the window has a negative page that no tab shows, so it falls through to
    // tab 0. In these tests tab 1 shows page 0, the start-list page.
    const auto tabs = desk::mainWindow().tabs;
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        if (tabs[tab].page == page)
            return int(tab);
    }
    return 0;
}

TEST_F(MainWindow, PlacesTheElementsByTheirTwips)
{
    open();
    // The layout is scaled by the screen's dpi; the expected pixels below are computed for 96 dpi
    // only.
    if (GetDeviceCaps(GetDC(nullptr), LOGPIXELSY) != 96)
        GTEST_SKIP() << "the pixel positions below are those of a 96 dpi screen";
    const desk::WindowDescription& described = desk::mainWindow();
    // With 1440 twips to an inch, 96 dpi gives 15 twips per pixel, so 1200 twips is 80 pixels.
    const auto px = [](int twips) { return pixels(twips, 96); };
    // The screen of the tests takes the whole layout.
    ASSERT_EQ(window->fit().dpi, 96);
    RECT client {};
    GetClientRect(window->handle(), &client);
    EXPECT_EQ(client.right, px(described.clientWidth));
    // The described client height includes room the menu bar takes, so the real client area may be
    // shorter than the description.
    EXPECT_EQ(client.bottom, window->fit().clientHeight) << "under the menu bar";
    EXPECT_LE(client.bottom, px(described.clientHeight));

    for (const ElementDescription& row : described.elements) {
        if (!isControl(row) || row.kind == ElementKind::Page)
            continue;
        const int page = described.pageOf(row);
        // A page's elements are only placed where the test expects while that page's tab is
        // chosen, so the tab is switched first.
        if (window->desk().state().tbsOptions != tabShowing(page))
            clickTab(tabShowing(page));
        // A page lies where its tab puts it; a frame only adds its place to its elements'.
        int left = row.left;
        int top = row.top;
        const ElementDescription* container = described.find(row.parent);
        // Only one level of frame is unwrapped. After it, container is the page holding the frame,
        // or null for an element lying on the window.
        if (container && container->kind == ElementKind::Frame) {
            left += container->left;
            top += container->top;
            container = described.find(container->parent);
        }
        RECT expected { px(left), px(top), 0, 0 };
        if (container) {
            // An element on a page is shifted by where the current tab shows that page and by the
            // page's top. An element on the window keeps its own twips.
            OffsetRect(&expected, px(described.shownLeft(page)), px(container->top));
        }
        const RECT place = placeOf(row.name);
        EXPECT_EQ(place.left, expected.left) << row.name;
        EXPECT_EQ(place.top, expected.top) << row.name;
        if (row.kind == ElementKind::Journal) {
            // Whole rows, as many as its described height holds.
            EXPECT_EQ(place.right - place.left, px(row.width)) << row.name;
            // The journal is cut down to a whole number of rows, so its height comes from the fit
            // rather than from the description.
            EXPECT_EQ(place.bottom - place.top, window->fit().journalHeight) << row.name;
            EXPECT_LE(window->fit().journalHeight, px(row.height)) << row.name;
        } else if (row.width > 0) {
            EXPECT_EQ(place.right - place.left, px(row.width)) << row.name;
            // A drive list's height includes its open list.
            if (row.kind != ElementKind::DriveList) {
                EXPECT_EQ(place.bottom - place.top, px(row.height)) << row.name;
            }
        }
    }
    // Each page where its tab puts it, the other out of the window.
    for (const desk::PageDescription& page : described.pages) {
        clickTab(tabShowing(page.index));
        EXPECT_EQ(placeOf(page.name).left, px(page.shownLeft)) << page.name;
        for (const desk::PageDescription& other : described.pages) {
            if (other.index != page.index) {
                // Every page other than the one shown sits at the out-of-window position.
                EXPECT_EQ(placeOf(other.name).left, px(desk::kPageOutOfWindow)) << other.name;
            }
        }
    }
    // The tab strip does not change the window's size.
    GetClientRect(window->handle(), &client);
    EXPECT_EQ(client.right, px(described.clientWidth));
    EXPECT_EQ(client.bottom, window->fit().clientHeight);
}

TEST_F(MainWindow, TabFollowsTheDescribedOrderOnEachTab)
{
    open();
    const desk::WindowDescription& described = desk::mainWindow();
    const auto order = described.tabOrder();
    // The first element of the described tab order holds the focus when the window opens.
    EXPECT_EQ(GetFocus(), element(order.front()->name)) << "the exit button has the focus at start";
    for (std::size_t tab = 0; tab < described.tabs.size(); ++tab) {
        // Ctrl+Tab steps to the next tab. The loop relies on it moving from tab to tab in order,
        // starting from tab 0.
        if (window->desk().state().tbsOptions != int(tab))
            controlTab();
        ASSERT_EQ(window->desk().state().tbsOptions, int(tab));
        // The elements on the window and on the tab's page; the camera-format box comes with
        // the start-list page.
        std::vector<std::string_view> expected;
        for (const ElementDescription* row : order) {
            const int page = described.pageOf(*row);
            // The camera-format box is described as hidden but appears whenever the start-list
            // page (page 0) is shown.
            const bool shown = row->shown || (row->name == "StarFormat" && described.tabs[tab].page == 0);
            // A negative page is an element on the window, part of the tab order on every tab.
            if (shown && (page < 0 || page == described.tabs[tab].page))
                expected.push_back(row->name);
        }
        // Repeating the first element at the end checks that Tab wraps from the last stop back to
        // the first.
        expected.push_back(expected.front());
        SetFocus(element(expected.front()));
        for (std::size_t i = 1; i < expected.size(); ++i) {
            key(VK_TAB);
            EXPECT_EQ(GetFocus(), element(expected[i])) << "after " << expected[i - 1] << " with tab " << tab;
        }
    }
    // Ctrl+Tab does not move the focus; the focus inside a page that leaves goes to the tab
    // strip.
    SetFocus(element("cmdCancel"));
    controlTab();
    EXPECT_EQ(GetFocus(), element("cmdCancel"));
    // With cmdCancel first in the order, one Tab lands on the second stop, which lies inside the
    // current tab's page.
    key(VK_TAB);
    ASSERT_EQ(GetFocus(), element(order[1]->name));
    controlTab();
    EXPECT_EQ(GetFocus(), element("tbsOptions"));
}

TEST_F(MainWindow, ShowsTheFoldersOfTheSettingsAtStartUp)
{
    open();
    EXPECT_EQ(itemsOf(element("Fichier2")), (std::vector<std::wstring> { L"Course1.cl", L"Course2.cl" }));
    EXPECT_EQ(textOf(element("NomFic2")), wideFromUtf8(folder("Résultats") + "\\"));
    EXPECT_EQ(textOf(element("Flif")), wideFromUtf8(folder("retour") + "\\"));
    EXPECT_EQ(itemsOf(element("Fichier")), (std::vector<std::wstring> { L"course.evt" }));
    // The switch's caption while the automatic mode is off.
    EXPECT_EQ(textOf(element("fonctionauto")), L"&Marche");
    EXPECT_EQ(textOf(element("StyleCamera")), L"StartList pour Cam\u00e9ra Lumiscope");
    EXPECT_EQ(SendMessageW(element("StarFormat"), BM_GETCHECK, 0, 0), BST_UNCHECKED);

    HWND drive = element("Unite2");
    // The drive shown is the one holding the results folder of the settings.
    const int chosen = int(SendMessageW(drive, CB_GETCURSEL, 0, 0));
    wchar_t driveText[16] = {};
    SendMessageW(drive, CB_GETLBTEXT, chosen, LPARAM(driveText));
    EXPECT_EQ(utf8FromWide(driveText), system->driveOf(folder("Résultats")))
        << chosen << " of " << SendMessageW(drive, CB_GETCOUNT, 0, 0) << "; the desk shows "
        << window->desk().state().Unite2.drive;

    // The folder list: the ancestors and the folder open, one step further in each, then the
    // subfolder closed one step further still.
    HWND folders = element("Repertoire2");
    const auto rows = itemsOf(folders);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], L"C:\\");
    EXPECT_EQ(rows[rows.size() - 2], L"R\u00e9sultats");
    EXPECT_EQ(rows.back(), L"Sous-dossier");
    const LRESULT current = SendMessageW(folders, LB_GETITEMDATA, rows.size() - 2, 0);
    const LRESULT subfolder = SendMessageW(folders, LB_GETITEMDATA, rows.size() - 1, 0);
    // Each row's data packs an open flag in its high 16 bits and a depth in its low 16. A current
    // folder at depth 3 holds 0x10003, and its subfolder at depth 4 holds 0x00004.
    EXPECT_EQ(current >> 16, 1) << "the current folder is drawn open";
    EXPECT_EQ(subfolder >> 16, 0) << "a subfolder is drawn closed";
    EXPECT_EQ((subfolder & 0xFFFF), (current & 0xFFFF) + 1);
    // The current folder is the highlighted row.
    EXPECT_EQ(SendMessageW(folders, LB_GETCURSEL, 0, 0), LRESULT(rows.size() - 2));
}

TEST_F(MainWindow, ClicksAndTicksReachTheDeskAndItsChangesTheControls)
{
    open();
    // Row 1 is Course2.cl, since the file list shows Course1.cl then Course2.cl.
    clickRow(element("Fichier2"), 1);
    EXPECT_EQ(textOf(element("NomFic2")), wideFromUtf8(folder("Résultats") + "\\Course2.cl"));
    EXPECT_EQ(textOf(element("NomFic3")), L"Course2.cl");

    EXPECT_EQ(textOf(element("returnCounts")), L"0 course, 0 athl\u00e8te");

    // The automatic mode converts both reports at its first tick, their second look.
    SendMessageW(element("fonctionauto"), BM_CLICK, 0, 0);
    // The timer message is sent directly with Timer1's identifier, so the tick happens at once
    // instead of waiting for the real timer.
    SendMessageW(window->handle(), WM_TIMER, mainId("Timer1"), 0);
    pump();
    EXPECT_EQ(textOf(element("fonctionauto")), L"&Arr\u00eat");
    EXPECT_EQ(itemsOf(element("List2")), (std::vector<std::wstring> { L"Course1.cl", L"Course2.cl" }));
    EXPECT_TRUE(fs::exists(scratch / "retour" / "LSTRslt.txt"))
        << utf8FromWide(textOf(element("statusLine")));
    EXPECT_EQ(itemsOf(element("Filelif")), (std::vector<std::wstring> { L"LSTRRSLT.txt" }));
    EXPECT_GE(itemsOf(element("List1")).size(), 3u) << "the header and a race record per report";
    EXPECT_EQ(textOf(element("returnCounts")), wideFromUtf8(window->desk().state().returnCounts));
    EXPECT_EQ(textOf(element("returnCounts")).rfind(L"2 courses, ", 0), 0u)
        << utf8FromWide(textOf(element("returnCounts")));

    // A report arriving is converted at a tick of the timer.
    fs::copy_file(scratch / "Résultats" / "Course1.cl", scratch / "Résultats" / "Course0.cl");
    // The new copy may need several looks before it counts as ready. The loop stops at its third
    // converted report or after ten ticks, so it cannot run forever.
    for (int tick = 0; tick < 10 && itemsOf(element("List2")).size() < 3; ++tick) {
        SendMessageW(window->handle(), WM_TIMER, mainId("Timer1"), 0);
        pump();
    }
    EXPECT_EQ(itemsOf(element("List2")),
        (std::vector<std::wstring> { L"Course0.cl", L"Course1.cl", L"Course2.cl" }));
    EXPECT_FALSE(textOf(element("Heure")).empty());

    // Alt+A ("&Arrêt") stops the mode; a double-click on the return file deletes the return files.
    key('a', WM_SYSCHAR);
    EXPECT_EQ(textOf(element("fonctionauto")), L"&Marche");
    clickRow(element("Filelif"), 0, true);
    EXPECT_FALSE(fs::exists(scratch / "retour" / "LSTRRSLT.txt"));
    EXPECT_FALSE(fs::exists(scratch / "retour" / "LSTRslt.txt"));
    EXPECT_TRUE(itemsOf(element("Filelif")).empty());

    // The version box, through its seam.
    SendMessageW(window->handle(), WM_COMMAND, MAKEWPARAM(mainId("mnu_Version"), 0), 0);
    EXPECT_EQ(versionBoxes,
        (std::vector<std::wstring> { L"Version Soft VexarSorvane|Version 2025_6 du 06/2025_LMCQ_Sorvane" }));
}

TEST_F(MainWindow, OpensAFolderOnDoubleClickAndOnEnter)
{
    open();
    HWND folders = element("Repertoire2");
    // The last row of the folder list is the closed subfolder, as the start-up test shows.
    const int subfolder = int(itemsOf(folders).size()) - 1;
    clickRow(folders, subfolder, true);
    EXPECT_EQ(window->desk().state().Repertoire2.folder, folder("Résultats\\Sous-dossier"));
    EXPECT_TRUE(itemsOf(element("Fichier2")).empty());

    // Highlight the parent with a click, then Enter opens it.
    const int parent = int(itemsOf(folders).size()) - 2;
    clickRow(folders, parent);
    EXPECT_EQ(window->desk().state().Repertoire2.folder, folder("Résultats\\Sous-dossier"))
        << "a click only highlights";
    SetFocus(folders);
    // Enter reaches the list only through key(), which passes it by preTranslate first.
    key(VK_RETURN);
    EXPECT_EQ(window->desk().state().Repertoire2.folder, folder("Résultats"));
    EXPECT_EQ(itemsOf(element("Fichier2")), (std::vector<std::wstring> { L"Course1.cl", L"Course2.cl" }));
}

TEST_F(MainWindow, EscapeClosesAnOpenDriveListThenEndsTheProgramWithTheSettingsSaved)
{
    open();
    // Every drive list, each with the tab of its page.
    const std::pair<int, const char*> lists[]
        = { { 1, "Unite" }, { 1, "Drivecsv" }, { 0, "Unite2" }, { 0, "Drivelif" } };
    for (const auto& [tab, name] : lists) {
        if (window->desk().state().tbsOptions != tab)
            clickTab(tab);
        HWND drives = element(name);
        SetFocus(drives);
        SendMessageW(drives, CB_SHOWDROPDOWN, TRUE, 0);
        ASSERT_TRUE(SendMessageW(drives, CB_GETDROPPEDSTATE, 0, 0)) << name;
        // The first Escape must go to the open list and not end the program.
        key(VK_ESCAPE);
        ASSERT_FALSE(window->ended()) << "Esc in the open list " << name << " only closes the list";
        EXPECT_FALSE(SendMessageW(drives, CB_GETDROPPEDSTATE, 0, 0)) << name;
    }

    // The settings file is deleted so that finding it again proves the program wrote it while
    // ending.
    fs::remove(scratch / "prog\\TmpVexar\\TempDir.ini");
    key(VK_ESCAPE);
    EXPECT_TRUE(window->ended());
    EXPECT_FALSE(IsWindow(window->handle()));
    const std::string expected = ";" + folder("evt") + ";" + folder("cam") + ";" + folder("Résultats") + ";"
        + folder("retour") + ";" + folder("tmp") + ";0;\r\n";
    // The saved line must be byte for byte the line SetUp wrote.
    EXPECT_EQ(settingsBytes(), text::utf8ToWindows1252(expected)) << "Windows-1252 bytes: R\\xE9sultats";
}

TEST_F(MainWindow, TheCloseBoxEndsTheProgramWithTheSettingsSaved)
{
    open();
    fs::remove(scratch / "prog\\TmpVexar\\TempDir.ini");
    // Sent synchronously: by the time SendMessage returns, the window has already ended and saved.
    SendMessageW(window->handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(window->exitStatus(), 0);
    // The results folder is searched in its Windows-1252 form, the encoding of the settings file.
    EXPECT_NE(settingsBytes().find(text::utf8ToWindows1252(folder("Résultats"))), std::string::npos)
        << settingsBytes();
}

TEST_F(MainWindow, TheStartListWindowRunsOnceActiveAndClosesItself)
{
    open();
    clickTab(1);
    clickRow(element("Fichier"), 0);
    // Choosing a start list stores its full path, which the conversion run will read.
    ASSERT_EQ(window->desk().state().NomFic, folder("evt") + "\\course.evt");

    // The start-list button opens the conversion window, which runs and then closes itself.
    SendMessageW(element("evtcsv"), BM_CLICK, 0, 0);
    MSVexar& run = window->startListWindow();
    ASSERT_TRUE(run.isOpen());
    EXPECT_EQ(textOf(run.handle()), L"MSVexar");
    EXPECT_EQ(textOf(run.control(controlId(desk::startListWindow(), "Label1"))), L"Liste Fichier evt Pendra");
    EXPECT_EQ(
        textOf(run.control(controlId(desk::startListWindow(), "Label2"))), L"Liste Fichier Startlist.csv");
    EXPECT_EQ(textOf(run.control(controlId(desk::startListWindow(), "Label3"))), L"Liste Fichier Tmp");
    SetForegroundWindow(run.handle());

    // Waits at most 20 seconds. MsgWaitForMultipleObjects sleeps up to 100 ms or until input
    // arrives, then pump handles it, until the conversion window is gone.
    const DWORD deadline = GetTickCount() + 20000;
    while (run.isOpen() && GetTickCount() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        pump();
    }
    EXPECT_FALSE(run.isOpen());
    // The camera start list lands in the camera folder of the settings.
    EXPECT_TRUE(fs::exists(scratch / "cam" / "Startlist.csv")) << utf8FromWide(textOf(element("statusLine")));
}

TEST_F(MainWindow, TheSecondTabBringsTheStartListPageInAndItsElementsReachTheDesk)
{
    open();
    clickTab(1);
    EXPECT_EQ(window->desk().state().tbsOptions, 1);
    EXPECT_EQ(SendMessageW(element("tbsOptions"), TCM_GETCURSEL, 0, 0), 1);
    for (const char* shown : { "picOptions(0)", "Unite", "Repertoire", "Fichier", "NomFic", "Drivecsv",
             "Dircsv", "Fcsv", "evtcsv", "StarFormat", "StyleCamera" })
        EXPECT_TRUE(IsWindowVisible(element(shown))) << shown;
    EXPECT_TRUE(IsWindowEnabled(element("picOptions(0)")));
    // The hidden page is disabled as well as moved, so none of its controls can take the focus.
    EXPECT_FALSE(IsWindowEnabled(element("picOptions(1)"))) << "the results page is disabled";
    EXPECT_FALSE(IsWindowVisible(element("Fichier2")));
    EXPECT_LT(placeOf("picOptions(1)").right, 0) << "the results page is out of the window";

    // A start list clicked is named.
    clickRow(element("Fichier"), 0);
    EXPECT_EQ(textOf(element("NomFic")), wideFromUtf8(folder("evt") + "\\course.evt"));

    // A double-click opens a folder; Enter opens the highlighted one.
    HWND startFolders = element("Repertoire");
    // The last row of the start-list folder list is the closed Jour 2 subfolder.
    clickRow(startFolders, int(itemsOf(startFolders).size()) - 1, true);
    EXPECT_EQ(window->desk().state().Repertoire.folder, folder("evt\\Jour 2"));
    EXPECT_TRUE(itemsOf(element("Fichier")).empty());
    // The row above the now-open subfolder is its parent, the evt folder.
    clickRow(startFolders, int(itemsOf(startFolders).size()) - 2);
    SetFocus(startFolders);
    key(VK_RETURN);
    EXPECT_EQ(window->desk().state().Repertoire.folder, folder("evt"));
    EXPECT_EQ(itemsOf(element("Fichier")), (std::vector<std::wstring> { L"course.evt" }));

    // The camera's folder.
    HWND cameraFolders = element("Dircsv");
    // Double-clicking the camera folder list's last row opens Piste, and the path label follows
    // it.
    clickRow(cameraFolders, int(itemsOf(cameraFolders).size()) - 1, true);
    EXPECT_EQ(window->desk().state().Dircsv.folder, folder("cam\\Piste"));
    EXPECT_EQ(textOf(element("Fcsv")), wideFromUtf8(folder("cam\\Piste")));

    // Another drive chosen with the keys of the closed list: the folder list follows it.
    HWND cameraDrives = element("Drivecsv");
    const int last = int(SendMessageW(cameraDrives, CB_GETCOUNT, 0, 0)) - 1;
    // This runs only when a drive comes after the chosen one. On a closed list, End selects the
    // last drive, and the folder list must move onto that drive.
    if (last > int(SendMessageW(cameraDrives, CB_GETCURSEL, 0, 0))) {
        SetFocus(cameraDrives);
        key(VK_END);
        wchar_t chosen[16] = {};
        SendMessageW(cameraDrives, CB_GETLBTEXT, WPARAM(last), LPARAM(chosen));
        EXPECT_EQ(SendMessageW(cameraDrives, CB_GETCURSEL, 0, 0), last);
        EXPECT_EQ(window->desk().state().Drivecsv.drive, utf8FromWide(chosen));
        EXPECT_EQ(system->driveOf(window->desk().state().Dircsv.folder), utf8FromWide(chosen))
            << window->desk().state().Dircsv.folder;
    }

    // The camera format, ticked and not ticked in turn.
    SendMessageW(element("StarFormat"), BM_CLICK, 0, 0);
    pump();
    EXPECT_EQ(SendMessageW(element("StarFormat"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(textOf(element("StyleCamera")), L" StartList pour Cam\u00e9ra LMC STAR");
    SendMessageW(element("StarFormat"), BM_CLICK, 0, 0);
    pump();
    EXPECT_EQ(window->desk().state().StarFormat, desk::CheckState::Unticked);
    EXPECT_EQ(SendMessageW(element("StarFormat"), BM_GETCHECK, 0, 0), BST_UNCHECKED);

    // Back to the first tab: the results page comes in again, the camera box goes.
    clickTab(0);
    EXPECT_EQ(window->desk().state().tbsOptions, 0);
    EXPECT_TRUE(IsWindowVisible(element("Fichier2")));
    EXPECT_TRUE(IsWindowEnabled(element("picOptions(1)")));
    EXPECT_FALSE(IsWindowVisible(element("Fichier")));
    EXPECT_FALSE(IsWindowEnabled(element("picOptions(0)")));
    EXPECT_FALSE(IsWindowVisible(element("StarFormat")));
    EXPECT_FALSE(IsWindowVisible(element("StyleCamera")));
}

TEST_F(MainWindow, TheArrowKeysOnTheTabStripChooseTheTabToo)
{
    open();
    SetFocus(element("tbsOptions"));
    // The arrow keys change the tab without a click and still reach the desk.
    key(VK_RIGHT);
    EXPECT_EQ(window->desk().state().tbsOptions, 1);
    EXPECT_TRUE(IsWindowVisible(element("Fichier")));
    key(VK_LEFT);
    EXPECT_EQ(window->desk().state().tbsOptions, 0);
    EXPECT_TRUE(IsWindowVisible(element("Fichier2")));
}

// Keeps the deque's order, newest line first, to compare with the list's rows.
std::vector<std::wstring> wideLines(const std::deque<desk::JournalLine>& lines)
{
    std::vector<std::wstring> wide;
    for (const desk::JournalLine& line : lines)
        wide.push_back(wideFromUtf8(line.text));
    return wide;
}

// What the journal list is asked to do: lines added, and refills.
struct JournalCalls {
    // Counts LB_INSERTSTRING and LB_ADDSTRING messages, which add a row.
    int added = 0;
    // Counts LB_RESETCONTENT messages, which empty the list before a refill.
    int resets = 0;
};

// Subclass procedure that counts the list messages into the JournalCalls passed as its data, then
// hands every message on unchanged.
LRESULT CALLBACK countJournalCalls(
    HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto* calls = reinterpret_cast<JournalCalls*>(data);
    if (message == LB_INSERTSTRING || message == LB_ADDSTRING)
        ++calls->added;
    if (message == LB_RESETCONTENT)
        ++calls->resets;
    return DefSubclassProc(list, message, wParam, lParam);
}

TEST_F(MainWindow, TheJournalShowsTheDesksLinesNewestFirstAddingOnlyTheNewOnes)
{
    open();
    HWND journal = element("journal");
    SendMessageW(element("fonctionauto"), BM_CLICK, 0, 0);
    SendMessageW(window->handle(), WM_TIMER, mainId("Timer1"), 0);
    pump();
    const std::deque<desk::JournalLine>& lines = window->desk().state().journal;
    // each report's line with its warnings under it: no temporary start list, a 9.87 ranked third
    ASSERT_GE(lines.size(), 6u);
    EXPECT_NE(lines[0].text.find("Course2.cl converti"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[3].text.find("Course1.cl converti"), std::string::npos) << lines[3].text;
    EXPECT_EQ(itemsOf(journal), wideLines(lines));

    // Far more lines than the window keeps, most of them alike (the same failure in the same
    // second): each is added once at the top, the oldest go at the bottom, nothing is refilled.
    HWND folders = element("Repertoire2");
    // Double-clicking the last row opens the empty subfolder, so each manual conversion below
    // fails.
    clickRow(folders, int(itemsOf(folders).size()) - 1, true); // an empty folder: no report to convert
    JournalCalls calls;
    // The counter lives on the stack, so the subclass is removed again before the test returns.
    ASSERT_TRUE(SetWindowSubclass(journal, &countJournalCalls, 1, DWORD_PTR(&calls)));
    const std::string before = lines.front().text;
    // Five clicks more than the journal keeps forces the oldest lines to drop off.
    const int clicks = int(desk::Desk::kJournalLines) + 5;
    for (int i = 0; i < clicks; ++i)
        SendMessageW(element("cllif"), BM_CLICK, 0, 0);
    pump();
    RemoveWindowSubclass(journal, &countJournalCalls, 1);
    ASSERT_EQ(lines.size(), desk::Desk::kJournalLines);
    EXPECT_NE(lines.front().text, before);
    EXPECT_EQ(itemsOf(journal), wideLines(lines));
    // Exactly one row is inserted per failure even when lines repeat, and the list is never
    // emptied and refilled.
    EXPECT_EQ(calls.added, clicks) << "one line per failure";
    EXPECT_EQ(calls.resets, 0);
}

TEST_F(MainWindow, TheRowsOfARaceWithWarningsAreDrawnInTheirColour)
{
    open();
    HWND journal = element("journal");
    SendMessageW(element("fonctionauto"), BM_CLICK, 0, 0);
    SendMessageW(window->handle(), WM_TIMER, mainId("Timer1"), 0);
    pump();
    // then a manual conversion in an empty folder: a failure, on top
    HWND folders = element("Repertoire2");
    clickRow(folders, int(itemsOf(folders).size()) - 1, true);
    SendMessageW(element("cllif"), BM_CLICK, 0, 0);
    // The failure lands on top, pushing the warned race and its warning down to rows 1 and 2.
    pump();

    const std::deque<desk::JournalLine>& lines = window->desk().state().journal;
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].mark, desk::JournalMark::Failure) << lines[0].text;
    EXPECT_EQ(lines[1].mark, desk::JournalMark::WarnedRace) << lines[1].text;
    EXPECT_EQ(lines[2].mark, desk::JournalMark::RaceWarning) << lines[2].text;
    for (std::size_t row = 0; row < lines.size(); ++row)
        EXPECT_EQ(SendMessageW(journal, LB_GETITEMDATA, WPARAM(row), 0), LRESULT(lines[row].mark))
            << "row " << row;

    // Amber letters in the race's row, white ones in the failure's.
    RedrawWindow(journal, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Counts the pixels of exactly one colour inside a row's rectangle. A count above five is
    // taken as letters drawn in that colour; zero means none.
    const auto letters = [journal](int row, COLORREF colour) {
        RECT item {};
        SendMessageW(journal, LB_GETITEMRECT, WPARAM(row), LPARAM(&item));
        HDC dc = GetDC(journal);
        int count = 0;
        for (int y = item.top; y < item.bottom; ++y) {
            for (int x = item.left; x < item.right; ++x)
                count += GetPixel(dc, x, y) == colour;
        }
        ReleaseDC(journal, dc);
        return count;
    };
    const COLORREF amber = RGB(0xFF, 0xB0, 0x00);
    EXPECT_GT(letters(1, amber), 5);
    EXPECT_EQ(letters(1, RGB(255, 255, 255)), 0);
    EXPECT_GT(letters(0, RGB(255, 255, 255)), 5);
    EXPECT_EQ(letters(0, amber), 0);
}

// The journal's rows as they were each time the list painted itself.
std::vector<std::wstring>* paintedRows = nullptr;

LRESULT CALLBACK recordPaintedRows(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_PAINT && paintedRows) {
        const auto rows = itemsOf(list);
        // Records the top row, or an empty string when the list has no rows, at each paint.
        paintedRows->push_back(rows.empty() ? L"" : rows.front());
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

TEST_F(MainWindow, ALongBatchPaintsItsProgressAtTheTopOfTheJournalAndHandlesNoOtherMessage)
{
    addReport("Course3.cl");
    open();
    // A zero interval makes the desk show its progress before every report.
    window->desk().setProgressInterval(std::chrono::milliseconds(0));
    HWND journal = element("journal");
    std::vector<std::wstring> painted;
    paintedRows = &painted;
    ASSERT_TRUE(SetWindowSubclass(journal, &recordPaintedRows, 1, 0));
    // An event waiting in the queue: the batch must leave it there.
    PostMessageW(window->handle(), WM_COMMAND, MAKEWPARAM(mainId("mnu_Version"), 0), 0);

    SendMessageW(element("fonctionauto"), BM_CLICK, 0, 0);
    // Sent synchronously, so the whole three-report batch runs inside this call. The rows painted
    // meanwhile are "0 / 3", "1 / 3" and "2 / 3", one before each report.
    SendMessageW(window->handle(), WM_TIMER, mainId("Timer1"), 0);
    paintedRows = nullptr;
    RemoveWindowSubclass(journal, &recordPaintedRows, 1);
    // The subclass is already removed here, so no later paint adds to the list.
    EXPECT_EQ(painted, (std::vector<std::wstring> { L"0 / 3 \u2026", L"1 / 3 \u2026", L"2 / 3 \u2026" }));
    EXPECT_TRUE(versionBoxes.empty()) << "the batch handled a message of the queue";
    EXPECT_EQ(itemsOf(journal), wideLines(window->desk().state().journal))
        << "the progress row goes with the batch";

    // Only now does the queued version command run, once.
    pump();
    EXPECT_EQ(versionBoxes.size(), 1u) << "the waiting event is handled once the batch is over";
    EXPECT_EQ(itemsOf(element("List2")),
        (std::vector<std::wstring> { L"Course1.cl", L"Course2.cl", L"Course3.cl" }));
}

TEST_F(MainWindow, TheJournalIsABorderedListOfWholeRowsWhoseRowShowsItsWholeLineAndOpensTheDaysFile)
{
    open();
    std::vector<std::wstring> opened;
    // The opener records each path and returns an empty message, which the window treats as
    // success.
    window->fileOpener = [&](const std::wstring& path) {
        opened.push_back(path);
        return std::string();
    };
    HWND journal = element("journal");
    EXPECT_TRUE(GetWindowLongPtrW(journal, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << "a border";
    RECT inside {};
    GetClientRect(journal, &inside);
    const int rowHeight = int(SendMessageW(journal, LB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(rowHeight, 0);
    // The journal's client height is a whole multiple of its row height, so the number of rows
    // equals the fit's journalRows.
    EXPECT_EQ(inside.bottom % rowHeight, 0) << "no row cut by the list's edge";
    EXPECT_EQ(inside.bottom / rowHeight, window->fit().journalRows);
    EXPECT_GE(window->fit().journalRows, desk::kFewestJournalRows);

    // A line far longer than the list: the list ends it in an ellipsis, its tooltip holds it whole.
    HWND folders = element("Repertoire2");
    clickRow(folders, int(itemsOf(folders).size()) - 1, true); // an empty folder: no report
    SendMessageW(element("cllif"), BM_CLICK, 0, 0);
    pump();
    // The journal's front is its newest line, the failure just added.
    const std::wstring line = wideFromUtf8(window->desk().state().journal.front().text);
    ASSERT_EQ(itemsOf(journal).front(), line);
    clickRow(journal, 0);
    EXPECT_EQ(SendMessageW(journal, LB_GETCURSEL, 0, 0), 0) << "a row can be chosen";
    EXPECT_EQ(window->journalTip(), line);
    EXPECT_EQ(tooltipOf(window->handle(), journal), line) << "the tooltip asks the window for it";

    // A double-click opens the day's journal file, which holds the line.
    clickRow(journal, 0, true);
    ASSERT_EQ(opened.size(), 1u);
    const fs::path day(opened.front());
    EXPECT_EQ(day.parent_path(), scratch / "prog" / "TmpVexar");
    EXPECT_EQ(day.filename().wstring().rfind(L"journal-", 0), 0u);
    const std::string bytes = ScratchFolder::read(day);
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << "the UTF-8 mark first";
    EXPECT_NE(bytes.find(utf8FromWide(line) + "\r\n"), std::string::npos);

    // An editor that cannot be started is said.
    window->fileOpener = [](const std::wstring&) { return std::string("aucun programme pour l'ouvrir"); };
    clickRow(journal, 0, true);
    EXPECT_EQ(textOf(element("statusLine")), day.wstring() + L" : aucun programme pour l'ouvrir");
}

TEST_F(MainWindow, AStartListChosenOnItsTabStopsTheAutomaticModeInSight)
{
    open();
    // The automatic mode is switched on but no tick is sent, so nothing is converted before the
    // start list is chosen.
    SendMessageW(element("fonctionauto"), BM_CLICK, 0, 0);
    pump();
    ASSERT_EQ(textOf(element("fonctionauto")), L"&Arr\u00eat");
    clickTab(1);

    clickRow(element("Fichier"), 0);

    // The switch lies on the window, outside the page: nothing covers it on this tab.
    HWND button = element("fonctionauto");
    EXPECT_EQ(textOf(button), L"&Marche");
    EXPECT_TRUE(IsWindowVisible(button));
    const RECT place = placeOf("fonctionauto");
    const POINT centre { (place.left + place.right) / 2, (place.top + place.bottom) / 2 };
    // Skipping hidden windows, the main window's child under the switch's centre must be the
    // switch itself.
    EXPECT_EQ(ChildWindowFromPointEx(window->handle(), centre, CWP_SKIPINVISIBLE), button);
    RECT page = placeOf("picOptions(0)");
    RECT overlap {};
    EXPECT_FALSE(IntersectRect(&overlap, &page, &place)) << "the start-list page covers the switch";
    // The waiting caption shown once the mode stops.
    EXPECT_EQ(textOf(element("Heure")), L"En Attente");
    // Compares the part of the newest journal line after its first double space.
    EXPECT_EQ(itemsOf(element("journal")).front().substr(itemsOf(element("journal")).front().find(L"  ") + 2),
        L"Mode automatique arr\u00eat\u00e9 : une liste de d\u00e9part a \u00e9t\u00e9 choisie");
}

TEST_F(MainWindow, AltF4EndsTheProgramFromADriveListToo)
{
    open();
    SetFocus(element("Unite2"));
    ASSERT_EQ(GetFocus(), element("Unite2"));
    MSG altF4 {};
    altF4.hwnd = GetFocus();
    altF4.message = WM_SYSKEYDOWN;
    altF4.wParam = VK_F4;
    // The lParam carries a repeat count of 1 and the Alt-down context flag in its upper half, as a
    // real Alt+F4 keystroke would.
    altF4.lParam = LPARAM(1) | (LPARAM(KF_ALTDOWN) << 16);
    // The drive list has the focus, so preTranslate is the first to see the keystroke.
    if (!window->preTranslate(altF4)) {
        TranslateMessage(&altF4);
        DispatchMessageW(&altF4);
    }
    pump();
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(window->exitStatus(), 0);
    EXPECT_NE(settingsBytes().find(text::utf8ToWindows1252(folder("R\u00e9sultats"))), std::string::npos)
        << "the settings are saved";
}

TEST_F(MainWindow, APathLabelHoldsItsWholePathInItsTooltip)
{
    open();
    clickRow(element("Fichier2"), 1);
    // The path label shows the whole path, and its tooltip repeats it.
    const std::wstring report = wideFromUtf8(folder("Résultats") + "\\Course2.cl");
    EXPECT_EQ(textOf(element("NomFic2")), report);
    EXPECT_EQ(tooltipOf(window->handle(), element("NomFic2")), report);
    EXPECT_EQ(tooltipOf(window->handle(), element("Flif")), wideFromUtf8(folder("retour") + "\\"));
}

TEST_F(MainWindow, AnOpenDriveListIsWhiteOnBlack)
{
    open();
    HWND drives = element("Unite2");
    SetFocus(drives);
    SendMessageW(drives, CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO info {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(drives, &info));
    ASSERT_TRUE(IsWindowVisible(info.hwndList));
    UpdateWindow(info.hwndList);
    // A drive not chosen: its row's background, and its letters.
    const int count = int(SendMessageW(info.hwndList, LB_GETCOUNT, 0, 0));
    const int chosen = int(SendMessageW(info.hwndList, LB_GETCURSEL, 0, 0));
    // Row 1 is used when the first drive is the chosen one; a list with one row has no other row
    // to check.
    const int other = chosen == 0 ? 1 : 0;
    if (other >= count)
        GTEST_SKIP() << "a single drive: every row is the chosen one";
    RECT row {};
    SendMessageW(info.hwndList, LB_GETITEMRECT, WPARAM(other), LPARAM(&row));
    HDC dc = GetDC(info.hwndList);
    // The background is sampled three pixels from the row's right edge, where no letters are
    // drawn.
    const COLORREF background = GetPixel(dc, row.right - 3, (row.top + row.bottom) / 2);
    int white = 0;
    for (int y = row.top; y < row.bottom; ++y) {
        // White pixels are counted only in the left half of the row, where the drive's letters
        // lie.
        for (int x = row.left; x < row.left + (row.right - row.left) / 2; ++x)
            white += GetPixel(dc, x, y) == RGB(255, 255, 255);
    }
    ReleaseDC(info.hwndList, dc);
    // The list is closed before any expectation can fail, so it is never left open.
    SendMessageW(drives, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(background, RGB(0, 0, 0));
    EXPECT_GT(white, 5) << "the drive's letters are white";
}

// The version box the program shows, answered by a timer of the test's thread from inside the box.
struct VersionBoxSeen {
    // Captions of the Button children found in the box.
    std::vector<std::wstring> buttons;
    bool found = false;
    // Ticks spent waiting for the box to appear.
    int ticks = 0;
};
// Global because a thread timer's callback takes no data of its own; null outside the version box
// test.
VersionBoxSeen* versionBoxSeen = nullptr;

// Runs on the test's thread from inside the box's modal loop. It looks for a visible dialog-class
// window and records its button captions, then answers No.
void CALLBACK answerVersionBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (!versionBoxSeen)
        return;
    VersionBoxSeen& seen = *versionBoxSeen;
    HWND box = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND candidate, LPARAM data) -> BOOL {
            wchar_t className[16] = {};
            GetClassNameW(candidate, className, 16);
            if (lstrcmpW(className, L"#32770") == 0 && IsWindowVisible(candidate)) {
                *reinterpret_cast<HWND*>(data) = candidate;
                return FALSE;
            }
            return TRUE;
        },
        LPARAM(&box));
    if (!box) {
        // Gives up after 400 ticks of 50 ms, about 20 seconds; the test then fails on found.
        if (++seen.ticks > 400)
            KillTimer(nullptr, timer); // the test fails: the box never came
        return;
    }
    seen.found = true;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t className[16] = {};
            GetClassNameW(child, className, 16);
            if (lstrcmpiW(className, L"Button") == 0)
                reinterpret_cast<VersionBoxSeen*>(data)->buttons.push_back(textOf(child));
            return TRUE;
        },
        LPARAM(&seen));
    KillTimer(nullptr, timer);
    // TDM_CLICK_BUTTON answers a task dialog. If the box is still a window afterwards, a posted
    // IDNO command answers it as an ordinary dialog.
    SendMessageW(box, TDM_CLICK_BUTTON, IDNO, 0);
    if (IsWindow(box))
        PostMessageW(box, WM_COMMAND, IDNO, 0);
}

TEST_F(MainWindow, TheVersionBoxAnswersOuiOrNon)
{
    open();
    // The system box replaces the recorder from open(), so a real window appears.
    window->versionBox = &frmOptions::showSystemVersionBox;
    VersionBoxSeen seen;
    versionBoxSeen = &seen;
    // A thread timer without a window; its callback is dispatched by the box's own message loop.
    SetTimer(nullptr, 0, 50, &answerVersionBox);
    // Returns only after the box has been answered.
    SendMessageW(window->handle(), WM_COMMAND, MAKEWPARAM(mainId("mnu_Version"), 0), 0);
    versionBoxSeen = nullptr;
    ASSERT_TRUE(seen.found);
    if (seen.buttons.empty())
        GTEST_SKIP() << "this system draws the box's buttons itself";
    // The enumeration order of the buttons is not relied on.
    std::sort(seen.buttons.begin(), seen.buttons.end());
    EXPECT_EQ(seen.buttons, (std::vector<std::wstring> { L"&Non", L"&Oui" }));
    // Answering Non leaves the program running.
    EXPECT_FALSE(window->ended());
}

} // namespace
} // namespace vexar::win32
