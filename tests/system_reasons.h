#pragma once

// The system's words for the failures the tests cause, as messages show them
// after their fixed text: strerror on POSIX, FormatMessageW on Windows (whose
// wording differs between Windows and wine).

#include <string>

#ifdef _WIN32
#include "files/os/win32/wide_text.h"

#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#endif

namespace hueloom::test {

enum class Failure {
    MissingFile,
    MissingFolder,
    FileInFolderPlace,  // a file where a folder of the path should be
};

inline std::string systemReason(Failure failure)
{
#ifdef _WIN32
    return os::win32::systemReason(failure == Failure::MissingFile ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
#else
    return std::strerror(failure == Failure::FileInFolderPlace ? ENOTDIR : ENOENT);
#endif
}

} // namespace hueloom::test
