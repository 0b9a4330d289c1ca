#pragma once

#include "desk/Desk.h"
#include "desk/DeskView.h"
#include "desk/WindowFit.h"
#include "win32/ControlTable.h"
#include "win32/DriveList.h"
#include "win32/FileList.h"
#include "win32/FolderList.h"
#include "win32/Journal.h"
#include "win32/MSVexar.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>
#include <windows.h>

namespace vexar::win32 {

/// The main window on the Windows API: every element a real control whose identifier names
/// it (ControlTable.h), built from the window's description. It forwards the operator's clicks, keys and the
/// timer's ticks to the desk and shows what the desk says changed; it keeps no value of its own.
class frmOptions final : public desk::DeskView {
public:
    /// The window's class: a second start of the program finds the window by it.
    static constexpr wchar_t kWindowClass[] = L"VexarSorvane.frmOptions";

    explicit frmOptions(desk::DeskFileSystem& fileSystem);
    ~frmOptions() override;
    frmOptions(const frmOptions&) = delete;
    frmOptions& operator=(const frmOptions&) = delete;

    /// Builds the window and its elements, centres it, runs the desk's start-up, then shows
    /// the window with the exit button focused. False when the system refused the window.
    bool create(int showCommand);

    HWND handle() const { return m_hwnd; }
    desk::Desk& desk() { return m_desk; }
    /// The control with this identifier; nullptr for one that is not a window (menu, timer).
    HWND control(int id) const;
    /// The control of the element of that name.
    HWND control(std::string_view name) const { return control(mainId(name)); }
    MSVexar& startListWindow() { return m_startList; }

    /// The keys the window takes before its elements (Ctrl+Tab; Esc while a drive list is
    /// open goes to that list), then the dialog keys: Tab, Alt with an access key, Esc as the
    /// exit button. True when the message has been dealt with.
    bool preTranslate(MSG& message);

    bool ended() const { return m_ended; }
    int exitStatus() const { return m_exitStatus; }

    /// How a file is opened in the program the system gives its kind: "" when it opened, else
    /// why not. Tests put their own here so that no editor opens.
    std::function<std::string(const std::wstring& path)> fileOpener;
    /// Opens the file with the system's program for its kind (ShellExecute).
    static std::string openWithTheSystem(const std::wstring& path);

    /// How the window fits its screen: the density its layout is drawn at, the journal's rows.
    const desk::WindowFit& fit() const { return m_fit; }
    /// The tooltip of the journal: the whole line of the row under the mouse, or of the chosen
    /// row when the mouse is over none.
    std::wstring journalTip() const;

    /// How the version box is shown. Tests put their own here so that no box waits for them.
    std::function<void(HWND owner, const std::wstring& title, const std::wstring& text)> versionBox;
    /// The version box the program shows: a task dialog whose buttons read "Oui" and "Non",
    /// or the system's own box where there is no task dialog.
    static void showSystemVersionBox(HWND owner, const std::wstring& title, const std::wstring& text);

    // What the desk asks of its view
    void changed(desk::Element element) override;
    void showVersionBox(const std::string& title, const std::string& text) override;
    void openStartListWindow() override;
    void closeStartListWindow() override;
    void endProgram(int exitStatus) override;
    std::string openFile(const std::string& path) override;
    void batchProgress(std::size_t done, std::size_t total) override;
    void journalLinesAdded(std::size_t added) override;
    void rowsReplaced(desk::Element list, std::size_t at, std::size_t removed, std::size_t inserted) override;

    /// Runs a desk handler for an event of the window; events that arrive while a handler is
    /// already running (from inside a modal box) wait or are dropped, so handlers never overlap.
    void forward(const std::function<void()>& handler);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK pageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    static LRESULT CALLBACK journalProc(
        HWND journal, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self);

    void fitToScreen();
    void buildElements();
    void attachTabTips();
    HWND buildControl(const desk::ElementDescription& row);
    void arrangeTabOrder();
    void createFonts();
    HFONT fontOf(const desk::FontDescription& font) const;
    void layOut();
    void centreOnScreen();
    int lineHeight(HFONT font) const;
    RECT placeOf(const desk::ElementDescription& row) const;

    void command(int id, int code);
    void clicked(std::string_view button);
    LRESULT notify(const NMHDR& header);
    void drawItem(const DRAWITEMSTRUCT& item);
    void drawPathLabel(const DRAWITEMSTRUCT& item) const;
    void exitByEscape();
    void timerTicked();

    void chooseTab(int tab);
    void arrangePages();
    void showLabel(int id, const std::string& utf8);
    void listChanged(desk::Element list);
    void showTimer(const desk::Timer& timer);
    bool anyDriveListOpen() const;

    desk::DeskFileSystem& m_fileSystem;
    desk::Desk m_desk;
    HWND m_hwnd = nullptr;
    HWND m_tooltip = nullptr;
    HMENU m_menu = nullptr;
    std::map<int, HWND> m_controls;
    std::map<desk::Element, DriveList> m_driveLists;
    std::map<desk::Element, FolderList> m_folderLists;
    std::map<desk::Element, FileList> m_fileLists;
    Journal m_journal;
    std::map<int, std::wstring> m_shownTexts; ///< what each label shows, drawn by the window for a path
    std::map<int, int> m_pageLeft; ///< twips
    UINT m_screenDpi = 96; ///< the density of the monitor the window lies on
    UINT m_dpi = 96; ///< the density the layout is drawn at: the screen's, or less where it would not fit
    desk::WindowFit m_fit;
    int m_journalHovered = -1; ///< the journal row under the mouse
    std::map<std::tuple<std::string_view, double, bool>, HFONT> m_fonts; ///< one per described font
    HBRUSH m_black = nullptr;
    HWND m_lastFocus = nullptr;
    desk::Timer m_timer;
    MSVexar m_startList;
    bool m_ended = false;
    int m_exitStatus = 0;
    int m_handlerDepth = 0;
    bool m_inVersionBox = false;
    bool m_tickWaiting = false;
};

/// The program's message loop: until the desk ends the program; its exit status.
int runMessageLoop(frmOptions& window);

} // namespace vexar::win32
