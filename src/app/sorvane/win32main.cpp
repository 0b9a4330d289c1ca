// The desktop program on Windows: the main window over the system's file system. Besides
// --help and --version it takes no argument.
#include "SorvaneArguments.h"
#include "platform/windows/Wide.h"
#include "platform/windows/WindowsFileSystem.h"
#include "win32/ProgramArguments.h"
#include "win32/SingleProgram.h"
#include "win32/frmOptions.h"

#include <windows.h>

// After windows.h, which it needs.
#include <chrono>
#include <shellapi.h>
#include <string>
#include <vector>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    int count = 0;
    if (wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> arguments;
        for (int i = 1; i < count; ++i)
            arguments.push_back(vexar::win32::utf8FromWide(words[i]));
        LocalFree(words);
        if (const auto answer = vexar::app::answerSorvaneArguments(arguments, "TmpVexar\\TempDir.ini")) {
            vexar::win32::deliverAnswer(
                { answer->exitStatus, vexar::win32::wideFromUtf8(answer->text), answer->isError });
            return answer->exitStatus;
        }
    }

    // A drive without a medium answers with a failure, never with a box asking for a disk.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);

    // One program per user: a second start brings the running window to the front and ends.
    vexar::win32::SingleProgram single;
    if (!single.first()) {
        using namespace std::chrono_literals;
        if (vexar::win32::SingleProgram::bringToFront(vexar::win32::frmOptions::kWindowClass, 5s))
            return 0;
        // No window: the other program is ending; this one takes over once it has ended.
        if (!single.waitForTheOther(10s))
            return 1;
    }

    vexar::win32::WindowsFileSystem fileSystem(
        vexar::win32::WindowsFileSystem::programPlaces(), vexar::win32::WindowsFileSystem::runningProgram());
    vexar::win32::frmOptions window(fileSystem);
    if (!window.create(showCommand))
        return 1;
    return vexar::win32::runMessageLoop(window);
}
