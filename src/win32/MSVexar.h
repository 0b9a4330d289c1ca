#pragma once

#include <functional>
#include <windows.h>

namespace vexar::startlist {
struct StartListOutcome;
}

namespace vexar::win32 {

/// The start-list run window: opened by the conversion button, it runs the conversion once it
/// is active, shows the lines read and written in its three lists, and closes itself.
class MSVexar {
public:
    /// run: the desk's start-list run, called once per opening.
    MSVexar(std::function<startlist::StartListOutcome()> run, std::function<void()> finished);
    ~MSVexar();
    MSVexar(const MSVexar&) = delete;
    MSVexar& operator=(const MSVexar&) = delete;

    void open(HWND owner, UINT dpi);
    void close();
    bool isOpen() const { return m_hwnd != nullptr; }
    HWND handle() const { return m_hwnd; }
    HWND control(int id) const;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void run();

    std::function<startlist::StartListOutcome()> m_run;
    std::function<void()> m_finished;
    HWND m_hwnd = nullptr;
    HWND m_owner = nullptr;
    HFONT m_font = nullptr;
    HBRUSH m_black = nullptr;
    bool m_runPosted = false;
};

} // namespace vexar::win32
