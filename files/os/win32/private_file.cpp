/*
 * Creates a file under a name that must still be free: the bytes go into a held file with a fresh
 * partial name, are flushed, and only then take the requested name, so a failed write leaves
 * nothing under it.
 */
#include "files/os/private_file.h"

#include "files/os/win32/beside_target.h"
#include "files/os/win32/file_handle.h"
#include "files/os/win32/wide_text.h"

#include <algorithm>

namespace hueloom::os {
namespace {

Status writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        // WriteFile counts in a DWORD, so a piece is at most 1 GiB: 2.5 GiB takes at least three
        // calls.
        if (!WriteFile(file, bytes.data(), DWORD(std::min<std::size_t>(bytes.size(), 1 << 30)), &written, nullptr))
            return win32::lastErrorStatus();
        bytes.remove_prefix(written);
    }
    return {};
}

} // namespace

Status createPrivateFile(const Path& path, std::string_view bytes)
{
    const std::optional<std::wstring> full = win32::fullPath(path.native());
    if (!full)
        return win32::lastErrorStatus();
    // Held while it is written, so that an open that tidies leaves it alone.
    win32::FileHandle file;
    const Status created = underFreshName([&](bool& nameInUse) {
        file = win32::createHeld(win32::newStem(*full) + win32::wide(kPartialSuffix));
        // Only a name collision sets this; any other failure is passed on as it is.
        nameInUse = !file.valid() && GetLastError() == ERROR_FILE_EXISTS;
        return file.valid() ? Status{} : win32::lastErrorStatus();
    });
    if (!created.ok())
        return created;
    Status made = writeAll(file.get(), bytes);
    if (made.ok() && !FlushFileBuffers(file.get()))
        made = win32::lastErrorStatus();
    // The rename never replaces a file that has the name.
    if (made.ok()) {
        made = win32::renameHeld(file.get(), *full);
        // If something now has the name, the failure is reported as Changed instead of the
        // system's error.
        if (!made.ok() && identityOf(path))
            made = Status::of(Status::Changed);
    }
    if (!made.ok()) {
        // Marks the partial file for deletion once its handle closes; the earlier error is still
        // the one returned.
        FILE_DISPOSITION_INFO remove{TRUE};
        SetFileInformationByHandle(file.get(), FileDispositionInfo, &remove, sizeof remove);
    }
    return made;
}

} // namespace hueloom::os
