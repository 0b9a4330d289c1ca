// The main window on a real display: its elements by identifier, its layout, and the way clicks,
// keys and ticks reach the desk and the desk's changes reach the controls.
#include "support/ScratchFolder.h"
#include "win32/ControlTable.h"
#include "win32/Wide.h"
#include "win32/WindowsFileSystem.h"
#include "win32/frmOptions.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vexar::win32 {
namespace {

using testsupport::ScratchFolder;
namespace fs = std::filesystem;

constexpr const char* kReport = "lumiscope-indented-start-line.cl";

std::wstring textOf(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, int(std::size(text)));
    return text;
}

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

std::string upperDrive(std::string path)
{
    path[0] = char(std::toupper(static_cast<unsigned char>(path[0])));
    return path;
}

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder : { "Résultats", "Résultats\\Sous-dossier", "retour", "evt", "cam", "tmp", "prog\\TmpVexar" })
            fs::create_directories(scratch / folder);
        const fs::path report = scratch.copyFixture("results", kReport);
        for (const char* name : { "Course1.cl", "Course2.cl" })
            fs::copy_file(report, scratch / "Résultats" / name);
        fs::copy_file(scratch.copyFixture("startlist", "one-race-two-competitors.evt"), scratch / "evt" / "course.evt");
        const std::string line = ";" + folder("evt") + ";" + folder("cam") + ";" + folder("Résultats") + ";"
            + folder("retour") + ";" + folder("tmp") + ";0;\r\n";
        std::ofstream(scratch / "prog\\TmpVexar\\TempDir.ini", std::ios::binary) << text::utf8ToWindows1252(line);
        system = std::make_unique<WindowsFileSystem>(settings::SettingsPlaces { scratch / "prog", scratch / "user" });
        SetCurrentDirectoryW(scratch.root().c_str());
    }

    void TearDown() override
    {
        window.reset();
        SetCurrentDirectoryW(fs::temp_directory_path().c_str());
    }

    // A folder of the scratch folder as the pickers hold it.
    std::string folder(const char* name) const { return upperDrive(text::utf8FromPath(scratch / name)); }

    void open()
    {
        window = std::make_unique<frmOptions>(*system);
        window->versionBox = [this](HWND, const std::wstring& title, const std::wstring& text) {
            versionBoxes.push_back(title + L"|" + text);
        };
        ASSERT_TRUE(window->create(SW_SHOWNORMAL));
        SetForegroundWindow(window->handle());
        pump();
    }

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
        const ControlRow* row = rowByName(name);
        if (!row) {
            ADD_FAILURE() << "no element named " << name;
            return nullptr;
        }
        struct Search {
            int id;
            HWND found;
        } search { row->id, nullptr };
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
        MSG msg {};
        msg.hwnd = GetFocus() ? GetFocus() : window->handle();
        msg.message = message;
        msg.wParam = virtualKey;
        if (!window->preTranslate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (!window->ended())
            pump();
    }

    void clickRow(HWND list, int row, bool twice = false)
    {
        RECT item {};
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

    std::string settingsBytes() { return ScratchFolder::read(scratch / "prog\\TmpVexar\\TempDir.ini"); }

    ScratchFolder scratch { "win32-window" };
    std::unique_ptr<WindowsFileSystem> system;
    std::unique_ptr<frmOptions> window;
    std::vector<std::wstring> versionBoxes;
};

TEST_F(MainWindow, BuildsEveryElementAsAControlOfItsKind)
{
    open();
    EXPECT_EQ(textOf(window->handle()), L"Programme de Conversion Vexar -> Sorvane 2024");
    const std::pair<ControlKind, const wchar_t*> classes[] = { { ControlKind::TabStrip, WC_TABCONTROLW },
        { ControlKind::DriveList, L"ComboBox" }, { ControlKind::FolderList, L"ListBox" }, { ControlKind::FileList, L"ListBox" },
        { ControlKind::List, L"ListBox" }, { ControlKind::Label, L"Static" }, { ControlKind::PathLabel, L"Static" },
        { ControlKind::Button, L"Button" }, { ControlKind::CheckBox, L"Button" }, { ControlKind::Frame, L"Button" } };
    int controls = 0;
    for (const ControlRow& row : mainWindowRows()) {
        if (row.kind == ControlKind::Menu || row.kind == ControlKind::Timer)
            continue;
        HWND control = element(row.name);
        ASSERT_NE(control, nullptr) << row.name;
        ++controls;
        wchar_t className[64] = {};
        GetClassNameW(control, className, 64);
        for (const auto& [kind, expected] : classes) {
            if (kind == row.kind) {
                EXPECT_EQ(lstrcmpiW(className, expected), 0) << row.name << " is a " << utf8FromWide(className);
            }
        }
    }
    EXPECT_EQ(controls, 37);

    // Shown and hidden as the operator sees them.
    for (const char* shown : { "cmdCancel", "Unite2", "Repertoire2", "Fichier2", "NomFic2", "Drivelif", "Dirlif", "Filelif",
             "Flif", "cllif", "fonctionauto", "Heure", "Label1", "tbsOptions", "statusLine" })
        EXPECT_TRUE(IsWindowVisible(element(shown))) << shown;
    for (const char* hidden : { "picOptions(0)", "Unite", "Fichier", "evtcsv", "StarFormat", "StyleCamera", "List1",
             "ListTemps", "List2", "List3", "Listlif" })
        EXPECT_FALSE(IsWindowVisible(element(hidden))) << hidden;

    HMENU menu = GetMenu(window->handle());
    wchar_t text[64] = {};
    GetMenuStringW(menu, 0, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"&Fichier");
    GetMenuStringW(menu, ids::mnu_Version, text, 64, MF_BYCOMMAND);
    EXPECT_STREQ(text, L"&Version");
}

std::wstring tooltipOf(HWND owner, HWND control)
{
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
    wchar_t text[512] = {};
    TTTOOLINFOW tool {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = owner;
    tool.uId = UINT_PTR(control);
    tool.lpszText = text;
    SendMessageW(search.tooltip, TTM_GETTEXTW, std::size(text), LPARAM(&tool));
    return text;
}

TEST_F(MainWindow, ShowsTheCaptionsAndTooltips)
{
    open();
    struct Row {
        const char* name;
        const wchar_t* caption; ///< nullptr: not checked
        const wchar_t* tooltip; ///< nullptr: none
    };
    const Row rows[] = {
        { "cmdCancel", L"&Sortir", L"Fermeture du Programme" },
        { "fonctionauto", L"&Marche", L"Enclenche la Fonction Auto pour les *.cl et *.lif" },
        { "cllif", L"&Conv. cl -> txt", nullptr },
        { "evtcsv", L"&Conv. evt -> csv", nullptr },
        { "fraSample2", L"R\u00e9pertoire Fichier *.cl", nullptr },
        { "Frame2", L"R\u00e9pertoire Fichier *.txt", nullptr },
        { "fraSample1", L"R\u00e9pertoire Fichier *.evt", nullptr },
        { "Frame1", L"R\u00e9pertoire Fichier Starlist.csv", nullptr },
        { "StarFormat", L"StartList pour Cam\u00e9ra Star", nullptr },
        { "Label1", L"    Vexar Sorvane", nullptr },
        { "Repertoire2", nullptr, L"Cliquer une fois pour raffraichir" },
        { "Repertoire", nullptr, L"Cliquer une fois pour raffraichir" },
        { "Fichier2", nullptr, L"Liste des fichiers R\u00e9sultats Vexar *.cl" },
        { "Fichier", nullptr, L"Liste des fichiers Startlist Pendra *.evt" },
        { "Filelif", nullptr, L"Fichier *.txt Retour Sorvane DoubleClik  Supprimer" },
    };
    for (const Row& row : rows) {
        HWND control = element(row.name);
        if (row.caption) {
            EXPECT_EQ(textOf(control), row.caption) << row.name;
        }
        if (row.tooltip) {
            EXPECT_EQ(tooltipOf(window->handle(), control), row.tooltip) << row.name;
        }
    }

    HWND tabs = element("tbsOptions");
    wchar_t caption[128] = {};
    TCITEMW tab {};
    tab.mask = TCIF_TEXT;
    tab.pszText = caption;
    tab.cchTextMax = 128;
    SendMessageW(tabs, TCM_GETITEMW, 0, LPARAM(&tab));
    EXPECT_STREQ(caption, L"Fichier VEXAR -> SORVANE 2024");
    EXPECT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 1);
    NMTTDISPINFOW ask {};
    ask.hdr.hwndFrom = HWND(SendMessageW(tabs, TCM_GETTOOLTIPS, 0, 0));
    ask.hdr.code = TTN_GETDISPINFOW;
    SendMessageW(window->handle(), WM_NOTIFY, 0, LPARAM(&ask));
    ASSERT_NE(ask.lpszText, nullptr);
    EXPECT_STREQ(ask.lpszText, L"D\u00e9finir les options du Fichier *.cl et *.txt");
}

TEST_F(MainWindow, PlacesTheElementsByTheirTwips)
{
    open();
    if (GetDeviceCaps(GetDC(nullptr), LOGPIXELSY) != 96)
        GTEST_SKIP() << "the pixel positions below are those of a 96 dpi screen";
    RECT client {};
    GetClientRect(window->handle(), &client);
    EXPECT_EQ(client.right, 514); // 7710 twips
    EXPECT_EQ(client.bottom, 641); // 9615 twips under the menu bar

    struct Row {
        const char* name;
        RECT place; ///< in the window's client area, in pixels
    };
    const Row rows[] = {
        { "cmdCancel", { 8, 536, 8 + 89, 536 + 33 } }, // 120, 8040, 1335, 495
        { "Fichier2", { 200, 56, 200 + 209, 56 + 162 } }, // page 0,480 + frame 480,0 + 2520,360, 3135 x 2430
        { "Filelif", { 200, 288, 200 + 209, 288 + 136 } }, // page 0,480 + frame 480,3480 + 2520,360, 3135 x 2040
        { "fonctionauto", { 376, 520, 376 + 89, 520 + 25 } }, // 5640, 7800, 1335, 375
        { "statusLine", { 8, 592, 8 + 498, 592 + 43 } }, // 120, 8880, 7470, 645
        { "picOptions(1)", { 0, 32, 497, 32 + 463 } }, // 0, 480, 7455, 6945
        { "picOptions(0)", { 14, 32, 14 + 498, 32 + 463 } }, // moved to 210 by the start-up's arrangement; 7465 wide
    };
    for (const Row& row : rows) {
        RECT place {};
        GetWindowRect(element(row.name), &place);
        MapWindowPoints(nullptr, window->handle(), reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(place.left, row.place.left) << row.name;
        EXPECT_EQ(place.top, row.place.top) << row.name;
        EXPECT_EQ(place.right, row.place.right) << row.name;
        EXPECT_EQ(place.bottom, row.place.bottom) << row.name;
    }
    // The single tab's page is the start-list page: moved in and enabled (it stays hidden).
    EXPECT_TRUE(IsWindowEnabled(element("picOptions(0)")));
}

TEST_F(MainWindow, TabFollowsTheOperatorsOrderFromTheExitButton)
{
    open();
    const char* order[] = { "cmdCancel", "Unite2", "Fichier2", "Repertoire2", "Drivelif", "Dirlif", "Filelif", "cllif",
        "fonctionauto", "tbsOptions", "cmdCancel" };
    EXPECT_EQ(GetFocus(), element(order[0])) << "the exit button has the focus at start";
    for (std::size_t i = 1; i < std::size(order); ++i) {
        key(VK_TAB);
        EXPECT_EQ(GetFocus(), element(order[i])) << "after " << order[i - 1];
    }
    // Ctrl+Tab selects the next tab; it does not move the focus.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    key(VK_TAB);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(GetFocus(), element("cmdCancel"));
    EXPECT_EQ(window->desk().state().tbsOptions, 0);
}

TEST_F(MainWindow, ShowsTheFoldersOfTheSettingsAtStartUp)
{
    open();
    EXPECT_EQ(itemsOf(element("Fichier2")), (std::vector<std::wstring> { L"Course1.cl", L"Course2.cl" }));
    EXPECT_EQ(textOf(element("NomFic2")), wideFromUtf8(folder("Résultats") + "\\"));
    EXPECT_EQ(textOf(element("Flif")), wideFromUtf8(folder("retour") + "\\"));
    EXPECT_EQ(itemsOf(element("Fichier")), (std::vector<std::wstring> { L"course.evt" }));
    EXPECT_EQ(textOf(element("fonctionauto")), L"&Marche");
    EXPECT_EQ(textOf(element("StyleCamera")), L"StartList pour Cam\u00e9ra Lumiscope");
    EXPECT_EQ(SendMessageW(element("StarFormat"), BM_GETCHECK, 0, 0), BST_UNCHECKED);

    HWND drive = element("Unite2");
    const int chosen = int(SendMessageW(drive, CB_GETCURSEL, 0, 0));
    wchar_t driveText[16] = {};
    SendMessageW(drive, CB_GETLBTEXT, chosen, LPARAM(driveText));
    EXPECT_EQ(utf8FromWide(driveText), system->driveOf(folder("Résultats")))
        << chosen << " of " << SendMessageW(drive, CB_GETCOUNT, 0, 0) << "; the desk shows " << window->desk().state().Unite2.drive;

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
    EXPECT_EQ(current >> 16, 1) << "the current folder is drawn open";
    EXPECT_EQ(subfolder >> 16, 0) << "a subfolder is drawn closed";
    EXPECT_EQ((subfolder & 0xFFFF), (current & 0xFFFF) + 1);
    EXPECT_EQ(SendMessageW(folders, LB_GETCURSEL, 0, 0), LRESULT(rows.size() - 2));
}

TEST_F(MainWindow, ClicksAndTicksReachTheDeskAndItsChangesTheControls)
{
    open();
    clickRow(element("Fichier2"), 1);
    EXPECT_EQ(textOf(element("NomFic2")), wideFromUtf8(folder("Résultats") + "\\Course2.cl"));
    EXPECT_EQ(textOf(element("NomFic3")), L"Course2.cl");

    // The automatic mode converts both reports at once.
    SendMessageW(element("fonctionauto"), BM_CLICK, 0, 0);
    pump();
    EXPECT_EQ(textOf(element("fonctionauto")), L"&Arr\u00eat");
    EXPECT_EQ(itemsOf(element("List2")), (std::vector<std::wstring> { L"Course1.cl", L"Course2.cl" }));
    EXPECT_TRUE(fs::exists(scratch / "retour" / "LSTRslt.txt")) << utf8FromWide(textOf(element("statusLine")));
    EXPECT_EQ(itemsOf(element("Filelif")), (std::vector<std::wstring> { L"LSTRRSLT.txt" }));
    EXPECT_GE(itemsOf(element("List1")).size(), 3u) << "the header and a race record per report";

    // A report arriving is converted at a tick of the timer.
    fs::copy_file(scratch / "Résultats" / "Course1.cl", scratch / "Résultats" / "Course0.cl");
    for (int tick = 0; tick < 10 && itemsOf(element("List2")).size() < 3; ++tick) {
        SendMessageW(window->handle(), WM_TIMER, ids::Timer1, 0);
        pump();
    }
    EXPECT_EQ(itemsOf(element("List2")), (std::vector<std::wstring> { L"Course0.cl", L"Course1.cl", L"Course2.cl" }));
    EXPECT_FALSE(textOf(element("Heure")).empty());

    // Alt+A ("&Arrêt") stops the mode; a double-click on the return file deletes the return files.
    key('a', WM_SYSCHAR);
    EXPECT_EQ(textOf(element("fonctionauto")), L"&Marche");
    clickRow(element("Filelif"), 0, true);
    EXPECT_FALSE(fs::exists(scratch / "retour" / "LSTRRSLT.txt"));
    EXPECT_FALSE(fs::exists(scratch / "retour" / "LSTRslt.txt"));
    EXPECT_TRUE(itemsOf(element("Filelif")).empty());

    // The version box, through its seam.
    SendMessageW(window->handle(), WM_COMMAND, MAKEWPARAM(ids::mnu_Version, 0), 0);
    EXPECT_EQ(versionBoxes, (std::vector<std::wstring> { L"Version Soft VexarSorvane|Version 2025_6 du 06/2025_LMCQ_Sorvane" }));
}

TEST_F(MainWindow, OpensAFolderOnDoubleClickAndOnEnter)
{
    open();
    HWND folders = element("Repertoire2");
    const int subfolder = int(itemsOf(folders).size()) - 1;
    clickRow(folders, subfolder, true);
    EXPECT_EQ(window->desk().state().Repertoire2.folder, folder("Résultats\\Sous-dossier"));
    EXPECT_TRUE(itemsOf(element("Fichier2")).empty());

    // Highlight the parent with a click, then Enter opens it.
    const int parent = int(itemsOf(folders).size()) - 2;
    clickRow(folders, parent);
    EXPECT_EQ(window->desk().state().Repertoire2.folder, folder("Résultats\\Sous-dossier")) << "a click only highlights";
    SetFocus(folders);
    key(VK_RETURN);
    EXPECT_EQ(window->desk().state().Repertoire2.folder, folder("Résultats"));
    EXPECT_EQ(itemsOf(element("Fichier2")), (std::vector<std::wstring> { L"Course1.cl", L"Course2.cl" }));
}

TEST_F(MainWindow, EscapeClosesAnOpenDriveListThenEndsTheProgramWithTheSettingsSaved)
{
    open();
    HWND drives = element("Unite2");
    SetFocus(drives);
    SendMessageW(drives, CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(SendMessageW(drives, CB_GETDROPPEDSTATE, 0, 0));
    key(VK_ESCAPE);
    EXPECT_FALSE(window->ended()) << "Esc in an open list only closes the list";
    EXPECT_FALSE(SendMessageW(drives, CB_GETDROPPEDSTATE, 0, 0));

    fs::remove(scratch / "prog\\TmpVexar\\TempDir.ini");
    key(VK_ESCAPE);
    EXPECT_TRUE(window->ended());
    EXPECT_FALSE(IsWindow(window->handle()));
    const std::string expected = ";" + folder("evt") + ";" + folder("cam") + ";" + folder("Résultats") + ";"
        + folder("retour") + ";" + folder("tmp") + ";0;\r\n";
    EXPECT_EQ(settingsBytes(), text::utf8ToWindows1252(expected)) << "Windows-1252 bytes: R\\xE9sultats";
}

TEST_F(MainWindow, TheCloseBoxEndsTheProgramWithTheSettingsSaved)
{
    open();
    fs::remove(scratch / "prog\\TmpVexar\\TempDir.ini");
    SendMessageW(window->handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(window->exitStatus(), 0);
    EXPECT_NE(settingsBytes().find(text::utf8ToWindows1252(folder("Résultats"))), std::string::npos) << settingsBytes();
}

TEST_F(MainWindow, TheStartListWindowRunsOnceActiveAndClosesItself)
{
    open();
    // The start-list page is never shown; its elements still work.
    HWND startLists = element("Fichier");
    SendMessageW(startLists, LB_SETCURSEL, 0, 0);
    SendMessageW(GetParent(startLists), WM_COMMAND, MAKEWPARAM(ids::Fichier, LBN_SELCHANGE), LPARAM(startLists));
    ASSERT_EQ(window->desk().state().NomFic, folder("evt") + "\\course.evt");

    SendMessageW(element("evtcsv"), BM_CLICK, 0, 0);
    MSVexar& run = window->startListWindow();
    ASSERT_TRUE(run.isOpen());
    EXPECT_EQ(textOf(run.handle()), L"MSVexar");
    EXPECT_EQ(textOf(run.control(startListIds::Label1)), L"Liste Fichier evt Pendra");
    EXPECT_EQ(textOf(run.control(startListIds::Label2)), L"Liste Fichier Startlist.csv");
    EXPECT_EQ(textOf(run.control(startListIds::Label3)), L"Liste Fichier Tmp");
    SetForegroundWindow(run.handle());

    const DWORD deadline = GetTickCount() + 20000;
    while (run.isOpen() && GetTickCount() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        pump();
    }
    EXPECT_FALSE(run.isOpen());
    EXPECT_TRUE(fs::exists(scratch / "cam" / "Startlist.csv")) << utf8FromWide(textOf(element("statusLine")));
}

} // namespace
} // namespace vexar::win32
