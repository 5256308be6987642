/*
 * Gives the Windows answers for the settings folder, path comparison and dialog choice; no file is
 * opened here.
 */
#include "files/os/desktop.h"

#include <cstdlib>
#include <windows.h>

namespace hueloom::os {

// %APPDATA%\Hueloom, which every user may write to.
Path configFolder()
{
    const wchar_t* appData = _wgetenv(L"APPDATA");
    return Path(appData ? appData : L"") / L"Hueloom";
}

bool isSamePathText(const Path& a, const Path& b)
{
    // Only text is compared, with case ignored and no link followed: C:\a\..\b equals c:\B.
    const std::wstring left = a.lexically_normal().native();
    const std::wstring right = b.lexically_normal().native();
    return CompareStringOrdinal(left.c_str(), int(left.size()), right.c_str(), int(right.size()), TRUE) ==
           CSTR_EQUAL;
}

bool usesSystemFileDialogs()
{
    return true;
}

} // namespace hueloom::os
