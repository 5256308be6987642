/*
 * Turns what Win32 reports of a file into the identities, folder entries and refusals that opening
 * and saving decide on. The functions that take a handle keep no state and leave it open; failure
 * comes back as nullopt, 0 or a Status. A path's identity is read by opening it briefly and asking
 * the same function that serves open handles, so the two can be compared.
 */
#include "files/os/win32/file_handle.h"
#include "files/os/win32/wide_text.h"

namespace hueloom::os::win32 {

// FILETIME and the FILE_BASIC_INFO times count 100 ns steps.
std::int64_t nanoseconds(LARGE_INTEGER time)
{
    return time.QuadPart * 100;
}

std::optional<FileIdentity> identityOfHandle(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info;
    FILE_BASIC_INFO times;
    if (!GetFileInformationByHandle(handle, &info)
        || !GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times))
        return std::nullopt;
    FileIdentity identity;
    identity.device = info.dwVolumeSerialNumber;
    // Widened before the shift, as a 32-bit value cannot be shifted by 32: high 1 and low 5 give
    // 0x100000005.
    identity.file = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    identity.size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    identity.modified = nanoseconds(times.LastWriteTime);
    // ChangeTime also moves when only attributes change; the first structure lacks it, hence the
    // second query.
    identity.changed = nanoseconds(times.ChangeTime);
    return identity;
}

unsigned long attributesOfHandle(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info;
    return GetFileInformationByHandle(handle, &info) ? info.dwFileAttributes : 0;
}

unsigned long linkCountOfHandle(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info;
    return GetFileInformationByHandle(handle, &info) ? info.nNumberOfLinks : 0;
}

Status checkDiskFile(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info;
    // A folder's handle counts as FILE_TYPE_DISK too, so its attribute bit must be tested as well.
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return notRegular();
    return {};
}

bool isFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would
    // pass for a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

Status entryOfHandle(HANDLE handle, FolderEntry& entry)
{
    BY_HANDLE_FILE_INFORMATION info;
    const std::optional<FileIdentity> identity = identityOfHandle(handle);
    if (!identity || !GetFileInformationByHandle(handle, &info))
        return lastErrorStatus();
    // Reset only after both queries succeeded: on failure the caller's entry stays untouched.
    entry = {};
    entry.exists = true;
    entry.link = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    entry.regular = checkDiskFile(handle).ok();
    entry.links = info.nNumberOfLinks;
    entry.identity = *identity;
    return {};
}

Status ownFileFault(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return lastErrorStatus();
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return Status::of(Status::OwnFileIsLink);
    // A hard link carries no reparse bit; only the count shows it, being 2 with one extra name.
    if (info.nNumberOfLinks != 1)
        return Status::of(Status::OwnFileHasOtherNames);
    return {};
}

} // namespace hueloom::os::win32

namespace hueloom::os {

bool nameExists(const Path& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<FileIdentity> identityOf(const Path& path)
{
    // Backup semantics let a folder open too, so that a folder in the file's
    // place still has an identity that differs from the file's.
    win32::FileHandle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid())
        return std::nullopt;
    return win32::identityOfHandle(file.get());
}

std::int64_t fileClockNow()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    LARGE_INTEGER time;
    // Copied by halves, since a FILETIME need not have a 64-bit integer's alignment.
    time.LowPart = now.dwLowDateTime;
    time.HighPart = LONG(now.dwHighDateTime);
    return win32::nanoseconds(time);
}

} // namespace hueloom::os
