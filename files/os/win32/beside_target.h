#pragma once

// The files a save keeps beside its target on Windows: the names of the
// POSIX side (files/os/posix/beside_target.h), and how Win32 holds, renames
// and flushes them.

#include "files/os/beside_names.h"
#include "files/os/cut_save.h"
#include "files/os/file_system.h"
#include "files/os/win32/file_handle.h"

#include <optional>
#include <string>
#include <vector>

namespace hueloom::os::win32 {

std::wstring wide(std::string_view ascii);

// The target's full path as the system names it: links followed (wine and
// paths past MAX_PATH may not tell it; then the path as given, made full).
std::optional<std::wstring> resolvedPath(HANDLE target, const std::wstring& given);
std::optional<std::wstring> fullPath(const std::wstring& path);

// The target's folder and ".~hueloom-TAG-", TAG taken over the name in lower
// case.
std::wstring ourPrefixFor(const std::wstring& target);
std::wstring newStem(const std::wstring& target);

// Opened to be held by a save: others may read it, never delete or rename
// it, which is how a later open tells a live save's file from a leftover.
FileHandle createHeld(const std::wstring& path);
bool isHeldByLiveSave(const std::wstring& path);
// Renames a held file within its folder, keeping it held.
Status renameHeld(HANDLE file, const std::wstring& newPath);

// Reads at `at` without regard to the handle's position; false on failure.
bool readAt(HANDLE file, std::uint64_t at, char* into, DWORD wanted, DWORD& got);
// Puts the folder's entries on disk after a rename, a creation or a removal.
Status flushFolder(const std::wstring& pathInFolder);

} // namespace hueloom::os::win32
