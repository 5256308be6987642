#include "files/os/program.h"

#include <windows.h>

#include <cstdlib>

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

// A console shows bytes in its own code page (437 or 850 in the West); the
// program's text is UTF-8. The console is the user's after the program ends,
// so its code page is put back then.
void useUtf8Terminal()
{
    static const UINT previous = GetConsoleOutputCP();
    if (previous == 0 || previous == CP_UTF8)
        return;
    if (SetConsoleOutputCP(CP_UTF8))
        std::atexit([] { SetConsoleOutputCP(previous); });
}

} // namespace hueloom::os
