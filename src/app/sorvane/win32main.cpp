// The desktop program on Windows: the main window over the system's file system. Besides
// --help and --version it takes no argument.
#include "SorvaneArguments.h"
#include "platform/windows/Wide.h"
#include "platform/windows/WindowsFileSystem.h"
#include "win32/ProgramArguments.h"
#include "win32/frmOptions.h"

#include <windows.h>

// After windows.h, which it needs.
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

    vexar::win32::WindowsFileSystem fileSystem;
    vexar::win32::frmOptions window(fileSystem);
    if (!window.create(showCommand))
        return 1;
    return vexar::win32::runMessageLoop(window);
}
