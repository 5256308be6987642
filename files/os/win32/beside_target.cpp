#include "files/os/win32/beside_target.h"
#include "files/os/win32/wide_text.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <map>
#include <random>
#include <vector>

namespace hueloom::os::win32 {
namespace {

constexpr DWORD kBlock = 1 << 20;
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

// Reads at `at` without moving the handle's position; false on failure.
bool readAt(HANDLE file, std::uint64_t at, char* into, DWORD wanted, DWORD& got)
{
    OVERLAPPED where{};
    where.Offset = DWORD(at);
    where.OffsetHigh = DWORD(at >> 32);
    got = 0;
    return ReadFile(file, into, wanted, &got, &where) || GetLastError() == ERROR_HANDLE_EOF;
}

FileHandle openExisting(const std::wstring& path, DWORD access)
{
    return FileHandle(CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
}

struct CopyPair {
    bool hasNew = false;
    bool hasOld = false;
};

} // namespace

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

bool sameContent(HANDLE a, HANDLE b)
{
    std::vector<char> left(kBlock), right(kBlock);
    for (std::uint64_t at = 0;; at += kBlock) {
        DWORD l = 0, r = 0;
        if (!readAt(a, at, left.data(), kBlock, l) || !readAt(b, at, right.data(), kBlock, r) || l != r
            || !std::equal(left.begin(), left.begin() + l, right.begin()))
            return false;
        if (l == 0)
            return true;
    }
}

Status copyWhole(HANDLE from, HANDLE into)
{
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(into, start, nullptr, FILE_BEGIN))
        return lastErrorStatus();
    std::vector<char> buffer(kBlock);
    for (std::uint64_t at = 0;;) {
        DWORD got = 0;
        if (!readAt(from, at, buffer.data(), kBlock, got))
            return lastErrorStatus();
        if (got == 0)
            break;
        for (DWORD done = 0; done < got;) {
            DWORD wrote = 0;
            if (!WriteFile(into, buffer.data() + done, got - done, &wrote, nullptr))
                return lastErrorStatus();
            done += wrote;
        }
        at += got;
    }
    if (!SetEndOfFile(into) || !FlushFileBuffers(into))
        return lastErrorStatus();
    return {};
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
        return Status::failed("its folder could not be synced: " + systemReason(error));
    }
    return {};
}

// The copies of a write in place say where it was cut off, as on POSIX:
// - both: the target may be half written. The new copy was whole before the
//   old one got its name, so the target takes the new one (or, if that cannot
//   be read, the old one again);
// - the new one alone: the target was not touched yet, or was finished;
// - the old one alone: never left by a save, which removes it first; it goes
//   only while the target equals it.
Status tidyBeside(const std::wstring& target, HANDLE held, CutSave& did)
{
    did = CutSave::None;
    const std::wstring ours = ourPrefixFor(target);
    const std::wstring folder = target.substr(0, nameStart(target));
    std::vector<std::wstring> partial;
    std::map<std::wstring, CopyPair> pairs;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((ours + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return {};  // a folder that cannot be listed holds nothing we can find
    const std::wstring partialSuffix = wide(kPartialSuffix);
    const std::wstring newSuffix = wide(kNewCopySuffix);
    const std::wstring oldSuffix = wide(kOldCopySuffix);
    do {
        const std::wstring path = folder + found.cFileName;
        if (path.ends_with(partialSuffix))
            partial.push_back(path);
        else if (path.ends_with(newSuffix))
            pairs[path.substr(0, path.size() - newSuffix.size())].hasNew = true;
        else if (path.ends_with(oldSuffix))
            pairs[path.substr(0, path.size() - oldSuffix.size())].hasOld = true;
    } while (FindNextFileW(search, &found));
    FindClose(search);

    // A live save holds its files without sharing their deletion, so
    // DeleteFileW leaves them alone.
    for (const std::wstring& leftover : partial)
        DeleteFileW(leftover.c_str());

    for (const auto& [stem, pair] : pairs) {
        const std::wstring newPath = stem + newSuffix;
        const std::wstring oldPath = stem + oldSuffix;
        if ((pair.hasNew && isHeldByLiveSave(newPath)) || (pair.hasOld && isHeldByLiveSave(oldPath)))
            continue;
        if (!pair.hasOld) {
            DeleteFileW(newPath.c_str());
            continue;
        }
        FileHandle old = openExisting(oldPath, GENERIC_READ);
        if (!pair.hasNew) {
            if (!old.valid() || !sameContent(old.get(), held))
                return Status::failed("a save of it was cut off, and its old version is kept in " +
                                      utf8FromWide(oldPath) + "; compare the two and remove that copy");
            old.close();
            DeleteFileW(oldPath.c_str());
            continue;
        }
        FileHandle next = openExisting(newPath, GENERIC_READ);
        const DWORD nextError = next.valid() ? 0 : GetLastError();
        if (!next.valid() || !sameContent(next.get(), held)) {
            // Written through a second handle: the one held only reads.
            const FileHandle writable = openExisting(target, GENERIC_READ | GENERIC_WRITE);
            const std::optional<FileIdentity> a = writable.valid() ? identityOfHandle(writable.get()) : std::nullopt;
            const std::optional<FileIdentity> b = identityOfHandle(held);
            const bool same = a && b && a->device == b->device && a->file == b->file;
            Status status = !writable.valid() ? lastErrorStatus()
                            : !same           ? Status::failed("the file was replaced while it was opened")
                            : next.valid()    ? copyWhole(next.get(), writable.get())
                                              : Status::failed(systemReason(nextError));
            if (status.ok())
                did = CutSave::Finished;
            else if (same && old.valid() && copyWhole(old.get(), writable.get()).ok())
                did = CutSave::Undone;
            else
                return Status::failed("a save of it was cut off and could not be finished (" + status.reason +
                                      "); its new version is whole in " + utf8FromWide(newPath) +
                                      " and its old one in " + utf8FromWide(oldPath));
        }
        // The old copy goes first, and on disk before the new one goes: a
        // new copy alone marks a finished write. An open handle would keep
        // a deleted name in the folder until it closes.
        old.close();
        next.close();
        if (DeleteFileW(oldPath.c_str()) && flushFolder(oldPath).ok())
            DeleteFileW(newPath.c_str());
    }
    return {};
}

} // namespace hueloom::os::win32
