/*
 * Converts text between UTF-16, which the Windows W functions take, and UTF-8 or Windows-1252
 * bytes. Each direction asks the system for the size first, then fills a string of exactly that
 * size.
 */
#include "platform/windows/Wide.h"

#include <windows.h>

namespace vexar::win32 {
namespace {

std::wstring wideFrom(UINT codePage, std::string_view bytes)
{
    if (bytes.empty())
        return {};
    // The first call has no buffer and returns the count of UTF-16 units needed. A failure returns
    // 0 and gives an empty string, just as empty input does.
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring wide(std::size_t(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), wide.data(), length);
    return wide;
}

} // namespace

std::wstring wideFromUtf8(std::string_view utf8)
{
    return wideFrom(CP_UTF8, utf8);
}

std::wstring wideFromWindows1252(std::string_view bytes)
{
    return wideFrom(1252, bytes);
}

std::string utf8FromWide(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int length
        = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(length > 0 ? length : 0), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), length, nullptr, nullptr);
    return utf8;
}

} // namespace vexar::win32
