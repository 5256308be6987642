#include "files/os/win32/beside_target.h"
#include "files/os/win32/wide_text.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <random>
#include <vector>

namespace hueloom::os::win32 {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::wstring hex8(std::uint32_t value)
{
    wchar_t text[9];
    swprintf(text, 9, L"%08x", value);
    return text;
}

std::wstring::size_type nameStart(const std::wstring& path)
{
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? 0 : slash + 1;
}

// GetFinalPathNameByHandleW answers "\\?\C:\..." or "\\?\UNC\server\...";
// below the classic length limit the everyday form names the same file.
std::wstring everydayForm(std::wstring path)
{
    constexpr std::wstring_view unc = L"\\\\?\\UNC\\";
    constexpr std::wstring_view local = L"\\\\?\\";
    if (path.size() >= MAX_PATH)
        return path;
    if (path.starts_with(unc))
        return L"\\\\" + path.substr(unc.size());
    if (path.starts_with(local) && path.size() > local.size() + 1 && path[local.size() + 1] == L':')
        return path.substr(local.size());
    return path;
}

FileHandle openExisting(const std::wstring& path, DWORD access)
{
    return FileHandle(CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
}

} // namespace

bool readAt(HANDLE file, std::uint64_t at, char* into, DWORD wanted, DWORD& got)
{
    OVERLAPPED where{};
    where.Offset = DWORD(at);
    where.OffsetHigh = DWORD(at >> 32);
    got = 0;
    return ReadFile(file, into, wanted, &got, &where) || GetLastError() == ERROR_HANDLE_EOF;
}


std::wstring wide(std::string_view ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

std::optional<std::wstring> fullPath(const std::wstring& path)
{
    const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return std::nullopt;
    std::wstring full(length, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    if (written == 0 || written >= length)
        return std::nullopt;
    full.resize(written);
    return full;
}

std::optional<std::wstring> resolvedPath(HANDLE target, const std::wstring& given)
{
    // A path is at most 32767 characters long.
    std::wstring path(32768, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(target, path.data(), DWORD(path.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0 || length >= path.size())
        return fullPath(given);
    path.resize(length);
    return everydayForm(std::move(path));
}

std::wstring ourPrefixFor(const std::wstring& target)
{
    std::wstring name = target.substr(nameStart(target));
    std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return wchar_t(towlower(c)); });
    return target.substr(0, nameStart(target)) + wide(os::ourPrefixFor(name));
}

std::wstring newStem(const std::wstring& target)
{
    static std::mt19937 random{std::random_device{}()};
    return ourPrefixFor(target) + hex8(std::uint32_t(random()));
}

FileHandle createHeld(const std::wstring& path)
{
    return FileHandle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool isHeldByLiveSave(const std::wstring& path)
{
    const FileHandle probe = openExisting(path, DELETE);
    return !probe.valid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

Status renameHeld(HANDLE file, const std::wstring& newPath)
{
    // The full path in the system's own form: Windows takes a bare name as
    // the file's own folder, but wine as the current one.
    constexpr std::wstring_view extended = L"\\\\?\\";
    const std::wstring name = newPath.starts_with(extended) ? L"\\??\\" + newPath.substr(extended.size())
                              : newPath.starts_with(L"\\\\")  ? L"\\??\\UNC\\" + newPath.substr(2)
                                                               : L"\\??\\" + newPath;
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = FALSE;
    info->RootDirectory = nullptr;
    info->FileNameLength = DWORD(name.size() * sizeof(wchar_t));
    std::copy(name.begin(), name.end(), info->FileName);
    if (!SetFileInformationByHandle(file, FileRenameInfo, info, DWORD(buffer.size())))
        return lastErrorStatus();
    return flushFolder(newPath);
}

// What each call promises (Microsoft's documentation of MoveFileExW,
// ReplaceFileW and FlushFileBuffers): MOVEFILE_WRITE_THROUGH makes a move
// return once it is on disk, a promise the page makes for a move done as a
// copy and a delete; ReplaceFileW has no write-through at all (its
// REPLACEFILE_WRITE_THROUGH "is not supported"); FlushFileBuffers needs
// GENERIC_WRITE and, on NTFS since Windows 10, takes a folder opened with
// backup semantics and writes its entries. So, as on POSIX, every rename,
// replacement and removal of ours is followed by a flush of its folder. A
// file system that cannot flush a folder (FAT, older Windows, wine) refuses
// the call as not supported: there the rename is as durable as it gets.
Status flushFolder(const std::wstring& pathInFolder)
{
    const std::wstring folder = pathInFolder.substr(0, nameStart(pathInFolder));
    const FileHandle handle(CreateFileW(folder.empty() ? L"." : folder.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle.valid() || !FlushFileBuffers(handle.get())) {
        const DWORD error = GetLastError();
        if (error == ERROR_INVALID_FUNCTION || error == ERROR_ACCESS_DENIED || error == ERROR_INVALID_PARAMETER)
            return {};
        return Status::folderNotSynced(systemReason(error));
    }
    return {};
}

} // namespace hueloom::os::win32
