// The desktop program on Windows: the main window over the system's file system. It reads no
// command-line arguments.
#include "win32/WindowsFileSystem.h"
#include "win32/frmOptions.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    // A drive without a medium answers with a failure, never with a box asking for a disk.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);

    vexar::win32::WindowsFileSystem fileSystem;
    vexar::win32::frmOptions window(fileSystem);
    if (!window.create(showCommand))
        return 1;
    return vexar::win32::runMessageLoop(window);
}
