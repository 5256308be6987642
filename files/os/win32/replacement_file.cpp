#include "files/os/file_system.h"
#include "files/os/win32/beside_target.h"
#include "files/os/win32/file_handle.h"
#include "files/os/win32/wide_text.h"

#include <algorithm>

namespace hueloom::os {
namespace {

constexpr DWORD kChunk = 1 << 30;
// What a user or a program sets on a settings file; read-only is not among
// them, as a read-only file is refused.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
                                  | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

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

// After the content written so far, which the handle's position ends.
Status appendTrailer(HANDLE file, const CopyTrailer& trailer)
{
    const auto bytes = trailer.encode();
    if (Status written = writeAll(file, std::string_view(bytes.data(), bytes.size())); !written.ok())
        return written;
    return FlushFileBuffers(file) ? Status{} : win32::lastErrorStatus();
}

// Whether the folder has an entry of that name, not following a link as
// opening does.
bool hasEntry(const std::wstring& path)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

} // namespace

struct ReplacementFile::Impl {
    std::wstring target;
    // A file with several names keeps them only if its content is rewritten
    // in place; a replacement would leave the other names on the old content.
    bool inPlace = false;
    DWORD attributes = 0;
    std::wstring nextPath;  // the new version, or its copy for an in-place write
    win32::FileHandle next;
    bool committed = false;
    bool keepCopies = false;  // the only whole versions left after a failure
    Checksum nextSum;          // of the content written, for its copy's trailer
    std::uint64_t nextLength = 0;

    Status replaceTarget();
    Status writeInPlace(const std::optional<FileIdentity>& expected);
    void discardNext()
    {
        next.close();
        if (!nextPath.empty())
            DeleteFileW(nextPath.c_str());
        nextPath.clear();
    }
};

ReplacementFile::ReplacementFile() : impl_(std::make_unique<Impl>()) {}

ReplacementFile::~ReplacementFile()
{
    if (!impl_->committed && !impl_->keepCopies)
        impl_->discardNext();
}

Status ReplacementFile::open(const Path& target)
{
    Impl& d = *impl_;
    d.discardNext();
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
        resolved = win32::resolvedPath(existing.get(), given);
        d.inPlace = win32::linkCountOfHandle(existing.get()) > 1;
        d.attributes = win32::attributesOfHandle(existing.get()) & kKeptAttributes;
    } else if (GetLastError() == ERROR_FILE_NOT_FOUND) {
        // The name is there but what it points to is not: a link to nothing
        // is refused, as on POSIX, rather than replaced by a file.
        if (hasEntry(given))
            return Status::failed(win32::systemReason(ERROR_FILE_NOT_FOUND));
        d.inPlace = false;
        d.attributes = 0;
        resolved = win32::fullPath(given);
    } else {
        return win32::lastErrorStatus();
    }
    if (!resolved)
        return win32::lastErrorStatus();
    d.target = *resolved;

    for (int attempt = 0; attempt < 100 && !d.next.valid(); ++attempt) {
        const std::wstring path = win32::newStem(d.target) + win32::wide(kPartialSuffix);
        d.next = win32::createHeld(path);
        if (d.next.valid())
            d.nextPath = path;
        else if (GetLastError() != ERROR_FILE_EXISTS)
            return win32::lastErrorStatus();
    }
    if (!d.next.valid())
        return win32::lastErrorStatus();
    // ReplaceFileW keeps the old file's ACLs but not always its attributes
    // (wine drops them): the new file takes them on itself.
    if (d.attributes != 0) {
        FILE_BASIC_INFO info{};
        info.FileAttributes = d.attributes;
        if (!SetFileInformationByHandle(d.next.get(), FileBasicInfo, &info, sizeof info))
            return win32::lastErrorStatus();
    }
    return {};
}

Status ReplacementFile::write(std::string_view bytes)
{
    Impl& d = *impl_;
    if (d.inPlace) {
        d.nextSum.add(bytes);
        d.nextLength += bytes.size();
    }
    return writeAll(d.next.get(), bytes);
}

Status ReplacementFile::commit(const std::optional<FileIdentity>& expected)
{
    Impl& d = *impl_;
    if (!FlushFileBuffers(d.next.get()))
        return win32::lastErrorStatus();
    if (expected && identityOf(d.target) != *expected)
        return {Status::Changed, "the file was changed by another program"};
    return d.inPlace ? d.writeInPlace(expected) : d.replaceTarget();
}

Status ReplacementFile::commitNew()
{
    Impl& d = *impl_;
    const auto madeMeanwhile = [] { return Status{Status::Changed, "another program made the file meanwhile"}; };
    if (GetFileAttributesW(d.target.c_str()) != INVALID_FILE_ATTRIBUTES)
        return madeMeanwhile();
    if (!FlushFileBuffers(d.next.get()) || !d.next.close())
        return win32::lastErrorStatus();
    // Without MOVEFILE_REPLACE_EXISTING a move never takes an existing name.
    if (!MoveFileExW(d.nextPath.c_str(), d.target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? madeMeanwhile()
                                                                            : Status::failed(win32::systemReason(error));
    }
    d.nextPath.clear();
    d.committed = true;
    if (Status flushed = win32::flushFolder(d.target); !flushed.ok())
        return Status::failed("the new file is in place, but " + flushed.reason);
    return {};
}

// Not kept on Windows: ReplaceFileW opens the new version with no sharing
// at all, so this save must close it first, and opening it again after the
// replacement leaves a moment in which another save could take it and
// write into it. The save holds the replaced file's lock to its end
// instead; a write into the replaced version after the replacement is not
// seen.
InputFile ReplacementFile::takeNewVersion()
{
    return {};
}

Status ReplacementFile::Impl::replaceTarget()
{
    if (!next.close())
        return win32::lastErrorStatus();
    // ReplaceFileW keeps the old file's ACLs, owner, creation time and
    // short name on the new content; the new file keeps its file ID.
    bool replaced = GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES
        ? ReplaceFileW(target.c_str(), nextPath.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                       nullptr) != 0
        : MoveFileExW(nextPath.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    // This error means the old file is gone and the new one still has its
    // own name: it goes into place by a plain move, or stays for the user.
    if (!replaced && GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT
        && !MoveFileExW(nextPath.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        keepCopies = true;
        return Status::failed(win32::systemReason(GetLastError()) + "; the new content is whole in "
                              + win32::utf8FromWide(nextPath));
    }
    if (!replaced && GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT)
        return win32::lastErrorStatus();
    nextPath.clear();
    committed = true;
    if (Status flushed = win32::flushFolder(target); !flushed.ok())
        return Status::failed("the new file is in place, but " + flushed.reason);
    return {};
}

// The new version is whole and synced beside the target, and gets its final
// name; a synced copy of the old one joins it, named only once whole; each
// ends in a trailer that names the file and what the copy holds. Windows
// keeps no mark on the file, so both names present mark the target as being
// written: from then on an open that finds them finishes the write from the
// new copy. A failure here puts the old content back. The same names and
// trailers as on POSIX.
Status ReplacementFile::Impl::writeInPlace(const std::optional<FileIdentity>& expected)
{
    const std::wstring stem = nextPath.substr(0, nextPath.size() - kPartialSuffix.size());
    const std::wstring newPath = stem + win32::wide(kNewCopySuffix);
    const std::wstring oldPath = stem + win32::wide(kOldCopySuffix);
    win32::FileHandle into(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       0, nullptr));
    if (!into.valid())
        return win32::lastErrorStatus();
    const std::optional<FileIdentity> identity = win32::identityOfHandle(into.get());
    if (!identity)
        return win32::lastErrorStatus();
    CopyTrailer trailer;
    trailer.file = identity->file;
    trailer.length = nextLength;
    trailer.checksum = nextSum.value();
    if (Status ended = appendTrailer(next.get(), trailer); !ended.ok())
        return ended;
    if (Status renamed = win32::renameHeld(next.get(), newPath); !renamed.ok())
        return renamed;
    nextPath = newPath;
    win32::FileHandle old = win32::createHeld(oldPath + win32::wide(kPartialSuffix));
    if (!old.valid())
        return win32::lastErrorStatus();
    const auto dropOld = [&old] {
        FILE_DISPOSITION_INFO drop{TRUE};
        SetFileInformationByHandle(old.get(), FileDispositionInfo, &drop, sizeof drop);
        old.close();
    };
    Checksum oldSum;
    Status status = win32::copyWhole(into.get(), old.get(), UINT64_MAX, &oldSum);
    const std::optional<FileIdentity> oldIdentity = win32::identityOfHandle(old.get());
    const std::uint64_t oldLength = oldIdentity ? oldIdentity->size : 0;
    if (status.ok()) {
        CopyTrailer oldTrailer = trailer;
        oldTrailer.role = CopyTrailer::Role::Old;
        oldTrailer.length = oldLength;
        oldTrailer.checksum = oldSum.value();
        status = oldIdentity ? appendTrailer(old.get(), oldTrailer) : win32::lastErrorStatus();
    }
    if (status.ok())
        status = win32::renameHeld(old.get(), oldPath);
    if (!status.ok()) {
        dropOld();
        return status;
    }
    // The copies took a while: a program that does not lock may have written
    // to the file since it was read, and writing over it would lose that.
    if (expected && win32::identityOfHandle(into.get()) != *expected) {
        dropOld();
        return {Status::Changed, "the file was changed by another program"};
    }
    if (status = win32::copyWhole(next.get(), into.get(), nextLength); !status.ok()) {
        if (!win32::copyWhole(old.get(), into.get(), oldLength).ok()) {
            keepCopies = true;
            return Status::failed(status.reason + "; the old content is whole in " + win32::utf8FromWide(oldPath)
                                  + ", the new in " + win32::utf8FromWide(newPath));
        }
        dropOld();
        return status;
    }
    committed = true;
    // The old copy first, and on disk before the new one goes: the new one
    // alone marks a finished write. What a failed removal leaves, the next
    // open removes.
    old.close();
    if (!DeleteFileW(oldPath.c_str()))
        return {};
    if (Status flushed = win32::flushFolder(oldPath); !flushed.ok())
        return Status::failed("the new content is in place, but " + flushed.reason);
    discardNext();
    return {};
}

} // namespace hueloom::os
