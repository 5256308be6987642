#include "files/os/file_system.h"
#include "files/os/win32/wide_text.h"

#include <windows.h>

namespace hueloom::os {

// A console takes colour codes only once asked to (Windows 10 and later);
// a pipe, a file or an older console gets plain text.
bool isColourTerminal()
{
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (output == INVALID_HANDLE_VALUE || !GetConsoleMode(output, &mode))
        return false;
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING)
           || SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

} // namespace hueloom::os
