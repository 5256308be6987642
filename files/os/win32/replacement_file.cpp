#include "files/os/file_system.h"
#include "files/os/win32/file_handle.h"
#include "files/os/win32/wide_text.h"

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <cwctype>
#include <vector>

namespace hueloom::os {
namespace {

// The new version is written beside the file as ".~hueloom-TAG-PROCESS-N.tmp":
// short whatever the file's name, and tied to it by TAG, so that the next
// save of that file finds and removes what a killed save left.
constexpr std::wstring_view kOurPrefix = L".~hueloom-";
constexpr std::wstring_view kTempExtension = L".tmp";  // the new version
constexpr std::wstring_view kOldCopyExtension = L".old";  // the old one, during a write in place
constexpr DWORD kChunk = 1 << 30;
// What a user or a program sets on a settings file; read-only is not among
// them, as a read-only file is refused.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
                                  | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

std::atomic<unsigned> tempCounter{0};

std::wstring::size_type nameStart(const std::wstring& path)
{
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? 0 : slash + 1;
}

// The folder of the target, with its separator, and our prefix with the tag
// of the target's name (FNV-1a of its lower-case UTF-16, as Windows names
// ignore case).
std::wstring ourNamesFor(const std::wstring& target)
{
    std::uint32_t hash = 2166136261u;
    for (wchar_t c : target.substr(nameStart(target))) {
        hash ^= std::uint32_t(towlower(c));
        hash *= 16777619u;
    }
    wchar_t tag[9];
    swprintf(tag, 9, L"%08x", hash);
    return target.substr(0, nameStart(target)) + std::wstring(kOurPrefix) + tag + L"-";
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

std::optional<std::wstring> finalPath(HANDLE file)
{
    // A path is at most 32767 characters long.
    std::wstring path(32768, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(file, path.data(), DWORD(path.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0 || length >= path.size())
        return std::nullopt;
    path.resize(length);
    return everydayForm(std::move(path));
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

Status writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD piece = DWORD(std::min<std::size_t>(bytes.size(), kChunk));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), piece, &written, nullptr))
            return win32::lastErrorStatus();
        bytes.remove_prefix(written);
    }
    return {};
}

// Makes `into` hold exactly what `from` holds, on disk.
Status copyWhole(HANDLE from, HANDLE into)
{
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(from, start, nullptr, FILE_BEGIN) || !SetFilePointerEx(into, start, nullptr, FILE_BEGIN))
        return win32::lastErrorStatus();
    std::vector<char> buffer(std::size_t(1) << 20);
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(from, buffer.data(), DWORD(buffer.size()), &got, nullptr))
            return win32::lastErrorStatus();
        if (got == 0)
            break;
        if (Status status = writeAll(into, {buffer.data(), got}); !status.ok())
            return status;
    }
    if (!SetEndOfFile(into) || !FlushFileBuffers(into))
        return win32::lastErrorStatus();
    return {};
}

bool sameContent(HANDLE a, HANDLE b)
{
    std::vector<char> left(std::size_t(1) << 20);
    std::vector<char> right(left.size());
    for (;;) {
        DWORD gotLeft = 0;
        DWORD gotRight = 0;
        if (!ReadFile(a, left.data(), DWORD(left.size()), &gotLeft, nullptr)
            || !ReadFile(b, right.data(), DWORD(right.size()), &gotRight, nullptr) || gotLeft != gotRight
            || !std::equal(left.begin(), left.begin() + gotLeft, right.begin()))
            return false;
        if (gotLeft == 0)
            return true;
    }
}

// What earlier saves of the target left, to be removed once this save is
// done; looked at before it writes. An old copy of a write in place that
// was cut off stays unless the target still equals it: the target may be
// half written, and the copy the only whole old version.
std::vector<std::wstring> leftoversOf(const std::wstring& target)
{
    const std::wstring ours = ourNamesFor(target);
    const std::wstring folder = target.substr(0, nameStart(target));
    const std::wstring pattern = ours + L"*";
    std::vector<std::wstring> leftovers;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return leftovers;
    do {
        const std::wstring path = folder + found.cFileName;
        if (std::wstring_view(found.cFileName).ends_with(kOldCopyExtension)) {
            // A save still running holds its copy without sharing it.
            const win32::FileHandle copy(
                CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
            const win32::FileHandle current(CreateFileW(target.c_str(), GENERIC_READ,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                        nullptr, OPEN_EXISTING, 0, nullptr));
            if (!copy.valid() || !current.valid() || !sameContent(copy.get(), current.get()))
                continue;
        }
        leftovers.push_back(path);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return leftovers;
}

} // namespace

struct ReplacementFile::Impl {
    Path target;
    // A file with several names keeps them only if its content is rewritten
    // in place; a replacement would leave the other names on the old content.
    bool writeInPlace = false;
    DWORD attributes = 0;
    std::wstring tempPath;
    win32::FileHandle temp;

    Status replaceTarget();
    Status copyIntoTarget();
    void discardTemp()
    {
        temp.close();
        if (!tempPath.empty())
            DeleteFileW(tempPath.c_str());
        tempPath.clear();
    }
};

ReplacementFile::ReplacementFile() : impl_(std::make_unique<Impl>()) {}

ReplacementFile::~ReplacementFile()
{
    impl_->discardTemp();
}

Status ReplacementFile::open(const Path& target)
{
    impl_->discardTemp();
    const std::wstring& given = target.native();
    if (win32::isFolder(given))
        return win32::notRegular();

    std::optional<std::wstring> resolved;
    win32::FileHandle existing(CreateFileW(given.c_str(), FILE_READ_ATTRIBUTES,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, 0, nullptr));
    if (existing.valid()) {
        if (Status kind = win32::checkDiskFile(existing.get()); !kind.ok())
            return kind;
        if (!win32::identityOfHandle(existing.get()))
            return win32::lastErrorStatus();
        // Where the system cannot tell the final path (wine, past MAX_PATH),
        // the path as given still names the file.
        resolved = finalPath(existing.get());
        if (!resolved)
            resolved = fullPath(given);
        if (!resolved)
            return win32::lastErrorStatus();
        impl_->writeInPlace = win32::linkCountOfHandle(existing.get()) > 1;
        impl_->attributes = win32::attributesOfHandle(existing.get()) & kKeptAttributes;
    } else if (GetLastError() == ERROR_FILE_NOT_FOUND) {
        impl_->writeInPlace = false;
        impl_->attributes = 0;
        resolved = fullPath(given);
        if (!resolved)
            return win32::lastErrorStatus();
    } else {
        return win32::lastErrorStatus();
    }
    impl_->target = Path(*resolved);

    const std::wstring tempPath = ourNamesFor(*resolved) + std::to_wstring(GetCurrentProcessId()) + L"-"
                                  + std::to_wstring(tempCounter++) + std::wstring(kTempExtension);
    // Others may read it, but not delete it while this save runs.
    impl_->temp = win32::FileHandle(CreateFileW(tempPath.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                                FILE_SHARE_READ, nullptr, CREATE_NEW,
                                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!impl_->temp.valid())
        return win32::lastErrorStatus();
    impl_->tempPath = tempPath;
    // ReplaceFileW keeps the old file's ACLs but not always its attributes
    // (wine drops them): the new file takes them on itself.
    if (impl_->attributes != 0) {
        FILE_BASIC_INFO info{};
        info.FileAttributes = impl_->attributes;
        if (!SetFileInformationByHandle(impl_->temp.get(), FileBasicInfo, &info, sizeof info))
            return win32::lastErrorStatus();
    }
    return {};
}

Status ReplacementFile::write(std::string_view bytes)
{
    return writeAll(impl_->temp.get(), bytes);
}

Status ReplacementFile::commit(const std::optional<FileIdentity>& expected)
{
    if (!FlushFileBuffers(impl_->temp.get()))
        return win32::lastErrorStatus();
    if (expected && identityOf(impl_->target) != *expected)
        return {Status::Changed, "the file was changed by another program"};
    const std::vector<std::wstring> leftovers = leftoversOf(impl_->target.native());
    Status status = impl_->writeInPlace ? impl_->copyIntoTarget() : impl_->replaceTarget();
    if (!status.ok())
        return status;
    // A save still running holds its file open without sharing delete, so
    // deleting it fails and it is left alone.
    for (const std::wstring& leftover : leftovers)
        DeleteFileW(leftover.c_str());
    return {};
}

// The new version is renamed into place and closed; a save on Windows holds
// the target's lock to the end instead.
InputFile ReplacementFile::takeNewVersion()
{
    return {};
}

// NTFS journals its folders, so there is no folder to sync after the rename;
// MOVEFILE_WRITE_THROUGH makes the move itself return only once it is on disk.
Status ReplacementFile::Impl::replaceTarget()
{
    if (!temp.close())
        return win32::lastErrorStatus();
    const std::wstring& targetPath = target.native();
    // ReplaceFileW keeps the old file's ACLs, owner, creation time and
    // short name on the new content.
    const bool replaced = GetFileAttributesW(targetPath.c_str()) != INVALID_FILE_ATTRIBUTES
        ? ReplaceFileW(targetPath.c_str(), tempPath.c_str(), nullptr,
                       REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
        : MoveFileExW(tempPath.c_str(), targetPath.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced)
        return win32::lastErrorStatus();
    tempPath.clear();
    return {};
}

// The old content is first copied beside the file and synced, so that a
// write into the file that fails half way can put it back.
Status ReplacementFile::Impl::copyIntoTarget()
{
    win32::FileHandle into(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!into.valid())
        return win32::lastErrorStatus();
    const std::wstring oldCopyPath = tempPath.substr(0, tempPath.size() - kTempExtension.size())
                                     + std::wstring(kOldCopyExtension);
    win32::FileHandle oldCopy(CreateFileW(oldCopyPath.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!oldCopy.valid())
        return win32::lastErrorStatus();
    Status status = copyWhole(into.get(), oldCopy.get());
    if (status.ok()) {
        status = copyWhole(temp.get(), into.get());
        if (!status.ok() && !copyWhole(oldCopy.get(), into.get()).ok())
            // The file is damaged and only the copy holds its old content: keep it.
            return Status::failed(status.reason + "; the old content is in " + win32::utf8FromWide(oldCopyPath));
        if (status.ok() && !into.close())
            status = win32::lastErrorStatus();
    }
    oldCopy.close();
    DeleteFileW(oldCopyPath.c_str());
    if (status.ok())
        discardTemp();
    return status;
}

} // namespace hueloom::os
