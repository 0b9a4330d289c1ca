#pragma once

#include <chrono>
#include <string>
#include <windows.h>

namespace vexar::win32 {

/// One program per user: the first start holds a named mutex of its user's; a later start finds
/// it held, brings the running window to the front and ends. Two windows over the same return
/// files would each keep records of their own, and the keys would go to the one behind.
class SingleProgram {
public:
    /// Takes the program's place under this name (per user: userMutexName()).
    explicit SingleProgram(const std::wstring& name = userMutexName());
    ~SingleProgram();
    SingleProgram(const SingleProgram&) = delete;
    SingleProgram& operator=(const SingleProgram&) = delete;

    /// Whether no other program held the place: this one runs.
    bool first() const { return m_first; }
    /// Waits for the program that holds the place to end (it was ending, its window gone); true
    /// when it ended within the patience given and this one holds the place now.
    bool waitForTheOther(std::chrono::milliseconds patience);

    /// The mutex of this user's programs in this session, named after the user's security
    /// identifier: another user's program is never in the way.
    static std::wstring userMutexName();
    /// Brings the shown window of this class to the front, restored if it was minimised; waits
    /// for it while the other program starts, up to the patience given. False when none came.
    /// The window is asked to come forward itself (toFrontMessage), and allowed to: a program
    /// may take the front only from the one the operator just started.
    static bool bringToFront(const wchar_t* windowClass, std::chrono::milliseconds patience);
    /// The message that asks the running window to come to the front, restored.
    static UINT toFrontMessage();
    /// What the running window does on that message.
    static void comeToFront(HWND window);

private:
    HANDLE m_mutex = nullptr;
    bool m_first = true;
};

} // namespace vexar::win32
