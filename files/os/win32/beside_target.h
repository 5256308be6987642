#pragma once

// The files a save keeps beside its target on Windows, and what a later open
// does with those a cut-off save left: the names and the rules of the POSIX
// side (files/os/posix/beside_target.h), with Win32 calls.

#include "files/os/beside_names.h"
#include "files/os/file_system.h"
#include "files/os/win32/file_handle.h"

#include <optional>
#include <string>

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

bool sameContent(HANDLE a, HANDLE b);
// Makes `into` hold exactly what `from` holds, on disk.
Status copyWhole(HANDLE from, HANDLE into);

// Puts the folder's entries on disk after a rename, a creation or a removal.
Status flushFolder(const std::wstring& pathInFolder);

// With the target locked (`held`, its handle): finishes or undoes a write in
// place that was cut off, and removes what else earlier saves left. Fails,
// naming the copies, where it cannot tell which version is whole.
Status tidyBeside(const std::wstring& target, HANDLE held, CutSave& did);

} // namespace hueloom::os::win32
