#pragma once

#include "desk/Desk.h"
#include "desk/DeskView.h"
#include "win32/ControlTable.h"
#include "win32/MSVexar.h"

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vexar::win32 {

/// The main window on the Windows API: every element a real control whose identifier names
/// it (ControlTable.h). It forwards the operator's clicks, keys and the timer's ticks to the
/// desk and shows what the desk says changed; it keeps no value of its own.
class frmOptions final : public desk::DeskView {
public:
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
    MSVexar& startListWindow() { return m_startList; }

    /// The keys the window takes before its elements (Ctrl+Tab; Esc while a drive list is
    /// open goes to that list), then the dialog keys: Tab, Alt with an access key, Esc as the
    /// exit button. True when the message has been dealt with.
    bool preTranslate(MSG& message);

    bool ended() const { return m_ended; }
    int exitStatus() const { return m_exitStatus; }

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
    void batchProgress(std::size_t done, std::size_t total) override;

    /// Runs a desk handler for an event of the window; events that arrive while a handler is
    /// already running (from inside a modal box) wait or are dropped, so handlers never overlap.
    void forward(const std::function<void()>& handler);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK pageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void buildElements();
    HWND buildControl(const ControlRow& row);
    void arrangeTabOrder();
    void createFonts();
    void layOut();
    void centreOnScreen();
    int lineHeight(HFONT font) const;
    RECT placeOf(const ControlRow& row) const;

    void command(int id, int code);
    LRESULT notify(const NMHDR& header);
    void drawItem(const DRAWITEMSTRUCT& item);
    void exitByEscape();
    void timerTicked();

    void chooseTab(int tab);
    void arrangePages();
    void showDriveList(int id, const desk::DriveList& list);
    void showFolderList(int id, const desk::FolderList& list);
    void showFileList(int id, const desk::FileList& list);
    void showLabel(int id, const std::string& utf8);
    void showHiddenList(int id, const std::vector<std::string>& lines, bool windows1252);
    void showTimer(const desk::Timer& timer);
    void showJournal();
    void endProgress();
    bool anyDriveListOpen() const;

    desk::Desk m_desk;
    HWND m_hwnd = nullptr;
    HWND m_tooltip = nullptr;
    HMENU m_menu = nullptr;
    std::map<int, HWND> m_controls;
    std::map<int, std::vector<std::wstring>> m_shownItems; ///< what each list shows, to leave unchanged lists alone
    std::map<int, std::wstring> m_shownTexts;
    std::map<int, int> m_pageLeft; ///< twips
    std::vector<std::wstring> m_tabToolTips;
    std::size_t m_journalShown = 0; ///< the desk's journalTotal when the journal was last shown
    bool m_progressShown = false;
    UINT m_dpi = 96;
    HFONT m_font = nullptr;
    HFONT m_largeFont = nullptr;
    HFONT m_footerFont = nullptr;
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
