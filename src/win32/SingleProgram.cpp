#include "win32/SingleProgram.h"

#include <memory>
#include <thread>

// after windows.h, which it needs
#include <sddl.h>

namespace vexar::win32 {

SingleProgram::SingleProgram(const std::wstring& name)
{
    m_mutex = CreateMutexW(nullptr, TRUE, name.c_str());
    // Without a mutex (no rights to make one) the program runs: better two windows than none.
    m_first = !m_mutex || GetLastError() != ERROR_ALREADY_EXISTS;
}

SingleProgram::~SingleProgram()
{
    if (!m_mutex)
        return;
    if (m_first)
        ReleaseMutex(m_mutex);
    CloseHandle(m_mutex);
}

bool SingleProgram::waitForTheOther(std::chrono::milliseconds patience)
{
    if (m_first || !m_mutex)
        return true;
    // A program that ends without releasing the mutex leaves it abandoned: it is ours all the same.
    const DWORD waited = WaitForSingleObject(m_mutex, DWORD(patience.count()));
    m_first = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    return m_first;
}

std::wstring SingleProgram::userMutexName()
{
    std::wstring user = L"sans-utilisateur";
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        auto buffer = std::make_unique<BYTE[]>(size ? size : 1);
        LPWSTR sid = nullptr;
        if (size && GetTokenInformation(token, TokenUser, buffer.get(), size, &size)
            && ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.get())->User.Sid, &sid)) {
            user = sid;
            LocalFree(sid);
        }
        CloseHandle(token);
    }
    return L"Local\\VexarSorvane-" + user;
}

bool SingleProgram::bringToFront(const wchar_t* windowClass, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // The other program makes its window hidden and shows it once its start-up is done.
        HWND window = FindWindowExW(nullptr, nullptr, windowClass, nullptr);
        while (window && !IsWindowVisible(window))
            window = FindWindowExW(nullptr, window, windowClass, nullptr);
        if (window) {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            AllowSetForegroundWindow(process);
            DWORD_PTR answer = 0;
            if (!SendMessageTimeoutW(
                    window, toFrontMessage(), 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 2000, &answer)
                || answer != 1) {
                // A window that does not answer is still brought forward as far as this program may.
                comeToFront(window);
            }
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

UINT SingleProgram::toFrontMessage()
{
    static const UINT message = RegisterWindowMessageW(L"VexarSorvane.toFront");
    return message;
}

void SingleProgram::comeToFront(HWND window)
{
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(window);
}

} // namespace vexar::win32
