#include "files/os/file_system.h"
#include "files/os/program.h"
#include "files/os/win32/wide_text.h"

#include <windows.h>
#include <shellapi.h>

namespace hueloom::os {

// main()'s argv holds the arguments in the ANSI code page, which loses every
// character it lacks; the UTF-16 command line has them all.
std::vector<std::string> arguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i)
        result.push_back(win32::utf8FromWide(wide[i]));
    LocalFree(wide);
    return result;
}

Path pathFromArgument(const std::string& argument)
{
    return Path(win32::wideFromUtf8(argument));
}

std::string pathForMessage(const Path& path)
{
    return win32::utf8FromWide(path.native());
}

} // namespace hueloom::os
