// One program per user: the first start holds the place, a later one finds it held, brings the
// running window to the front and takes the place once the first has ended.
#include "win32/SingleProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <windows.h>

namespace vexar::win32 {
namespace {

using namespace std::chrono_literals;

// A name of this test's own, so that a program running beside the tests is never in the way.
std::wstring testName(const wchar_t* what)
{
    return L"Local\\VexarSorvaneTest-" + std::to_wstring(GetCurrentProcessId()) + L"-" + what;
}

TEST(SingleProgram, TheSecondFindsThePlaceHeldAndTakesItOnceTheFirstHasEnded)
{
    const std::wstring name = testName(L"place");
    // The first program runs on a thread of its own: a mutex is held by a thread.
    std::promise<void> firstHolds;
    std::promise<void> firstEnds;
    bool firstWasFirst = false;
    std::thread first([&] {
        SingleProgram program(name);
        firstWasFirst = program.first();
        firstHolds.set_value();
        firstEnds.get_future().wait();
    });
    firstHolds.get_future().wait();
    ASSERT_TRUE(firstWasFirst);

    SingleProgram second(name);
    EXPECT_FALSE(second.first());
    EXPECT_FALSE(second.waitForTheOther(50ms)) << "the first still runs";

    firstEnds.set_value();
    first.join();
    EXPECT_TRUE(second.waitForTheOther(5s));
    EXPECT_TRUE(second.first());

    // Another user's name is another place.
    SingleProgram otherUser(testName(L"other-user"));
    EXPECT_TRUE(otherUser.first());
}

TEST(SingleProgram, TheNameIsTheUsersOwn)
{
    const std::wstring name = SingleProgram::userMutexName();
    EXPECT_EQ(name.rfind(L"Local\\VexarSorvane-S-1-", 0), 0u) << "a security identifier";
    EXPECT_EQ(name, SingleProgram::userMutexName());
}

int asked = 0;

// The running program's window: it comes forward itself when asked.
LRESULT CALLBACK runningWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == SingleProgram::toFrontMessage()) {
        ++asked;
        SingleProgram::comeToFront(window);
        return 1;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A window of an earlier version, which does not know the message.
LRESULT CALLBACK silentWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND makeWindow(const wchar_t* windowClass, WNDPROC procedure, const wchar_t* title, int at)
{
    WNDCLASSW kind {};
    kind.lpfnWndProc = procedure;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.lpszClassName = windowClass;
    RegisterClassW(&kind);
    return CreateWindowExW(0, windowClass, title, WS_OVERLAPPEDWINDOW, at, at, 200, 100, nullptr, nullptr,
        kind.hInstance, nullptr);
}

TEST(SingleProgram, BringsTheShownWindowOfItsClassToTheFrontRestored)
{
    const wchar_t* windowClass = L"VexarSorvaneTest.running";
    HWND running = makeWindow(windowClass, &runningWindow, L"running", 10);
    ASSERT_NE(running, nullptr);
    HWND starting = makeWindow(windowClass, &runningWindow, L"starting", 30);
    asked = 0;

    EXPECT_FALSE(SingleProgram::bringToFront(windowClass, 100ms)) << "a hidden window is still starting";

    ShowWindow(running, SW_SHOWMINIMIZED);
    EXPECT_TRUE(SingleProgram::bringToFront(windowClass, 1s)) << "the shown one of the two";
    EXPECT_EQ(asked, 1) << "the window is asked to come forward itself";
    EXPECT_FALSE(IsIconic(running)) << "restored";
    EXPECT_EQ(GetForegroundWindow(), running);

    // A window that does not answer is brought forward all the same.
    const wchar_t* silentClass = L"VexarSorvaneTest.silent";
    HWND silent = makeWindow(silentClass, &silentWindow, L"silent", 50);
    ShowWindow(silent, SW_SHOWMINIMIZED);
    EXPECT_TRUE(SingleProgram::bringToFront(silentClass, 1s));
    EXPECT_FALSE(IsIconic(silent));

    for (HWND made : { silent, starting, running })
        DestroyWindow(made);
    UnregisterClassW(windowClass, GetModuleHandleW(nullptr));
    UnregisterClassW(silentClass, GetModuleHandleW(nullptr));
}

} // namespace
} // namespace vexar::win32
