/*
 * Converts text between UTF-8 and UTF-16 and puts Windows error codes into words. Both conversions
 * call the API twice, first for the length and then to fill a string of that size. lastErrorStatus
 * passes the thread's last error to systemReason, which returns its text through utf8FromWide.
 */
#include "files/os/win32/wide_text.h"

#include <windows.h>

namespace hueloom::os::win32 {

std::wstring wideFromUtf8(std::string_view text)
{
    // The API fails on a length of zero, so empty text returns before it.
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

std::string utf8FromWide(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

std::string systemReason(unsigned long error)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0)
        return "Windows error " + std::to_string(error);
    std::wstring_view reason(buffer, length);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n'
                               || reason.back() == L' ' || reason.back() == L'.'))
        reason.remove_suffix(1);
    std::string utf8 = utf8FromWide(reason);
    // `reason` only views this buffer, so it is freed after the conversion has made its own
    // string.
    LocalFree(buffer);
    return utf8;
}

Status lastErrorStatus()
{
    return Status::failed(systemReason(GetLastError()));
}

} // namespace hueloom::os::win32
