#include "win32/ProgramArguments.h"

#include "platform/windows/Wide.h"

#include <windows.h>

namespace vexar::win32 {

namespace {

bool writeTo(HANDLE output, const std::wstring& text)
{
    if (output == nullptr || output == INVALID_HANDLE_VALUE || GetFileType(output) == FILE_TYPE_UNKNOWN)
        return false;
    DWORD written = 0;
    DWORD mode = 0;
    if (GetConsoleMode(output, &mode)) {
        // A console takes UTF-16 as it is: the accents show whatever its code page.
        std::wstring lines;
        for (const wchar_t c : text)
            lines += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
        return WriteConsoleW(output, lines.c_str(), DWORD(lines.size()), &written, nullptr) != 0;
    }
    // A file or a pipe gets UTF-8, as the Linux program writes.
    const std::string bytes = utf8FromWide(text);
    return WriteFile(output, bytes.data(), DWORD(bytes.size()), &written, nullptr) != 0;
}

} // namespace

void deliverAnswer(const ArgumentsAnswer& answer)
{
    const DWORD which = answer.isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    // A program of the window subsystem has no console of its own: an output it was given, then
    // the console it was started from.
    if (writeTo(GetStdHandle(which), answer.text))
        return;
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        const bool written = writeTo(console, answer.text);
        if (console != INVALID_HANDLE_VALUE)
            CloseHandle(console);
        FreeConsole();
        if (written)
            return;
    }
    MessageBoxW(nullptr, answer.text.c_str(), L"vexar-sorvane",
        MB_OK | (answer.isError ? MB_ICONERROR : MB_ICONINFORMATION));
}

} // namespace vexar::win32
