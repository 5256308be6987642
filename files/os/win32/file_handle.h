#pragma once

// An owned Win32 file handle and what the settings file asks of one.

#include "files/os/file_system.h"
#include "files/os/system_file.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <utility>

namespace hueloom::os::win32 {

class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { close(); }
    FileHandle(FileHandle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        if (this != &other) {
            close();
            handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Closes now; false when the system reports that the close failed.
    bool close()
    {
        if (!valid())
            return true;
        return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// A FILETIME-like count of 100 ns steps, in nanoseconds.
std::int64_t nanoseconds(LARGE_INTEGER time);

// The identity of an open file; nullopt (and the last error set) when the
// system cannot tell it.
std::optional<FileIdentity> identityOfHandle(HANDLE handle);

// The FILE_ATTRIBUTE_* bits of an open file; 0 when unknown.
unsigned long attributesOfHandle(HANDLE handle);

// How many names (hard links) an open file has; 0 when unknown.
unsigned long linkCountOfHandle(HANDLE handle);

inline Status notRegular()
{
    return Status::of(Status::NotRegular);
}

// Refuses what is not a plain file on a disk: a folder, a console, a pipe, a
// device such as NUL.
Status checkDiskFile(HANDLE handle);

// What the system says of an open file, as an entry of its folder: the
// owner is left to the folder's access list.
Status entryOfHandle(HANDLE handle, FolderEntry& entry);

// Open files for the protocols above the seam: to read, and to write into
// (with no name of ours to rename or remove).
std::unique_ptr<SystemFile> systemFileOf(FileHandle file);
std::unique_ptr<WritableFile> writableFileOf(FileHandle file);

// Whether the path names a folder (a folder cannot be opened as a file).
bool isFolder(const std::wstring& path);

// Why a file, opened with FILE_FLAG_OPEN_REPARSE_POINT, is not the player's
// own: a reparse point (a link) or a file with other names.
Status ownFileFault(HANDLE handle);

} // namespace hueloom::os::win32
