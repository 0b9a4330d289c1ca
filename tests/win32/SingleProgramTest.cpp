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

LRESULT CALLBACK plainWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(SingleProgram, BringsTheShownWindowOfItsClassToTheFrontRestored)
{
    const wchar_t* windowClass = L"VexarSorvaneTest.running";
    WNDCLASSW kind {};
    kind.lpfnWndProc = &plainWindow;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.lpszClassName = windowClass;
    RegisterClassW(&kind);
    HWND running = CreateWindowExW(0, windowClass, L"running", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr,
        nullptr, kind.hInstance, nullptr);
    ASSERT_NE(running, nullptr);
    HWND other = CreateWindowExW(0, windowClass, L"other", WS_OVERLAPPEDWINDOW, 30, 30, 200, 100, nullptr,
        nullptr, kind.hInstance, nullptr);

    EXPECT_FALSE(SingleProgram::bringToFront(windowClass, 100ms)) << "a hidden window is still starting";

    ShowWindow(other, SW_SHOWNORMAL);
    ShowWindow(running, SW_SHOWMINIMIZED);
    // The window found is the first of its class in the order of windows: hide the other.
    ShowWindow(other, SW_HIDE);
    EXPECT_TRUE(SingleProgram::bringToFront(windowClass, 1s));
    EXPECT_FALSE(IsIconic(running)) << "restored";
    EXPECT_EQ(GetForegroundWindow(), running);

    DestroyWindow(other);
    DestroyWindow(running);
    UnregisterClassW(windowClass, kind.hInstance);
}

} // namespace
} // namespace vexar::win32
