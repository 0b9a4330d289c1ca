#include "win32/ProgramArguments.h"

#include "ProgramVersion.h"
#include "win32/Wide.h"

#include <windows.h>

namespace vexar::win32 {

std::optional<ArgumentsAnswer> answerArguments(std::span<const std::wstring> arguments)
{
    if (arguments.empty())
        return std::nullopt;
    const std::wstring& argument = arguments.front();
    if (arguments.size() == 1 && argument == L"--version")
        return ArgumentsAnswer { 0, L"vexar-sorvane " + wideFromUtf8(kProgramVersion) + L"\n", false };
    if (arguments.size() == 1 && (argument == L"--help" || argument == L"-h" || argument == L"/?")) {
        return ArgumentsAnswer { 0,
            L"Usage : vexar-sorvane [--help | --version]\n"
            L"Ouvre la fen\u00eatre de conversion des comptes rendus de r\u00e9sultats (*.cl) en fichiers\n"
            L"de retour (LSTRRSLT.txt, LSTRslt.txt) et des listes de d\u00e9part (*.evt) en liste cam\u00e9ra.\n"
            L"Les dossiers choisis sont retenus dans TmpVexar\\TempDir.ini.\n\n"
            L"  -h, --help     affiche cette aide et sort\n"
            L"      --version  affiche la version et sort\n",
            false };
    }
    // The first argument the program does not take: after --help or --version, the next one.
    const bool known = argument == L"--version" || argument == L"--help" || argument == L"-h" || argument == L"/?";
    const std::wstring& unexpected = known ? arguments[1] : argument;
    return ArgumentsAnswer { 2,
        L"vexar-sorvane : argument inattendu \u00ab " + unexpected + L" \u00bb\n"
            L"Essayez \u00ab vexar-sorvane --help \u00bb pour plus d'informations.\n",
        true };
}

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
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
            nullptr, OPEN_EXISTING, 0, nullptr);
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
