#pragma once

// Text at the edge of the Win32 API, which takes UTF-16, and the system's
// reason for a failed call.

#include "files/os/file_system.h"

#include <string>
#include <string_view>

namespace hueloom::os::win32 {

std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

// The system's words for an error code (FormatMessageW), as UTF-8, without
// the closing full stop and line break.
std::string systemReason(unsigned long error);

// A Failed status for the calling thread's last error.
Status lastErrorStatus();

} // namespace hueloom::os::win32
