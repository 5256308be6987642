#include "files/os/private_file.h"

#include "files/os/win32/beside_target.h"
#include "files/os/win32/file_handle.h"
#include "files/os/win32/wide_text.h"

#include <aclapi.h>

#include <algorithm>
#include <vector>

namespace hueloom::os {
namespace {

// Where a save's lock sits, as InputFile takes it: far past any file's end,
// so that it stops only other saves, never a read.
constexpr DWORD kLockOffsetHigh = 0xfffffff0;
// A save of the preferences takes milliseconds; a lock held longer is stuck,
// and the window must not wait on it to appear.
constexpr int kSaveWaitMilliseconds = 2000;
constexpr int kLockPollMilliseconds = 5;
constexpr DWORD kBlock = 1 << 16;

std::wstring folderOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

// Full paths of the entries beside `path` that a save of it names, ending in `suffix`.
std::vector<std::wstring> namesBeside(const Path& path, std::string_view suffix)
{
    std::vector<std::wstring> names;
    const std::optional<std::wstring> full = win32::fullPath(path.native());
    if (!full)
        return names;
    const std::wstring ours = win32::ourPrefixFor(*full);
    const std::wstring end = win32::wide(suffix);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((ours + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name.ends_with(end))
            names.push_back(folderOf(*full) + name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

Status writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), DWORD(std::min<std::size_t>(bytes.size(), 1 << 30)), &written, nullptr))
            return win32::lastErrorStatus();
        bytes.remove_prefix(written);
    }
    return {};
}

bool isOwnedByThisUser(HANDLE file)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS)
        return false;
    bool mine = false;
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::vector<char> user(size);
        if (size != 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size))
            mine = EqualSid(owner, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid) != 0;
        CloseHandle(token);
    }
    LocalFree(descriptor);
    return mine;
}

} // namespace

Status createPrivateFile(const Path& path, std::string_view bytes)
{
    const std::optional<std::wstring> full = win32::fullPath(path.native());
    if (!full)
        return win32::lastErrorStatus();
    // Held while it is written, so that removeLeftovers leaves it alone.
    win32::FileHandle file;
    std::wstring partial;
    for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
        partial = win32::newStem(*full) + win32::wide(kPartialSuffix);
        file = win32::createHeld(partial);
        if (!file.valid() && GetLastError() != ERROR_FILE_EXISTS)
            return win32::lastErrorStatus();
    }
    if (!file.valid())
        return win32::lastErrorStatus();
    Status made = writeAll(file.get(), bytes);
    if (made.ok() && !FlushFileBuffers(file.get()))
        made = win32::lastErrorStatus();
    // The rename never replaces a file that has the name.
    if (made.ok()) {
        made = win32::renameHeld(file.get(), *full);
        if (!made.ok() && identityOf(path))
            made = {Status::Changed, "it exists"};
    }
    if (!made.ok()) {
        FILE_DISPOSITION_INFO remove{TRUE};
        SetFileInformationByHandle(file.get(), FileDispositionInfo, &remove, sizeof remove);
    }
    return made;
}

Status readPrivateFile(const Path& path, std::string& bytes)
{
    if (win32::isFolder(path.native()))
        return win32::notRegular();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const win32::FileHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                 OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        if (!file.valid())
            return win32::lastErrorStatus();
        if (Status kind = win32::checkDiskFile(file.get()); !kind.ok())
            return kind;
        // A shared lock waits for a save that holds the file, and shares it
        // with every reader.
        bool locked = false;
        for (int waited = 0; waited < kSaveWaitMilliseconds; waited += kLockPollMilliseconds) {
            OVERLAPPED at{};
            at.OffsetHigh = kLockOffsetHigh;
            locked = LockFileEx(file.get(), LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
            if (locked || (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING))
                break;
            Sleep(kLockPollMilliseconds);
        }
        // The save we waited for put a new version in its place.
        const std::optional<FileIdentity> opened = win32::identityOfHandle(file.get());
        const std::optional<FileIdentity> named = identityOf(path);
        if (locked && (!opened || !named || opened->device != named->device || opened->file != named->file))
            continue;
        std::string read;
        std::vector<char> block(kBlock);
        DWORD got = 0;
        do {
            if (!ReadFile(file.get(), block.data(), kBlock, &got, nullptr))
                return win32::lastErrorStatus();
            read.append(block.data(), got);
        } while (got != 0);
        bytes = std::move(read);
        return {};
    }
    return {Status::Changed, "it was replaced again and again while it was read"};
}

bool hasCutSaveCopies(const Path& path)
{
    return !(namesBeside(path, kNewCopySuffix).empty() && namesBeside(path, kOldCopySuffix).empty());
}

void removeLeftovers(const Path& path)
{
    for (const std::wstring& leftover : namesBeside(path, kPartialSuffix)) {
        // Without delete sharing: a live save holds its partial file so, and
        // then this open fails. A link is looked at, never followed.
        const win32::FileHandle file(CreateFileW(leftover.c_str(), DELETE | READ_CONTROL | FILE_READ_ATTRIBUTES,
                                                 FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                 FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!file.valid() || !win32::checkDiskFile(file.get()).ok() ||
            (win32::attributesOfHandle(file.get()) & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
            win32::linkCountOfHandle(file.get()) != 1 || !isOwnedByThisUser(file.get()))
            continue;
        FILE_DISPOSITION_INFO remove{TRUE};
        SetFileInformationByHandle(file.get(), FileDispositionInfo, &remove, sizeof remove);
    }
}

} // namespace hueloom::os
