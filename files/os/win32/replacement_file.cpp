#include "files/os/file_system.h"
#include "files/os/win32/beside_target.h"
#include "files/os/win32/file_handle.h"
#include "files/os/win32/wide_text.h"
#include "files/os/write_in_place.h"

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
    class InPlace;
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

Status ReplacementFile::open(const Path& target, Reach reach)
{
    Impl& d = *impl_;
    const bool own = reach == Reach::OwnFile;
    d.discardNext();
    const std::wstring& given = target.native();
    if (win32::isFolder(given))
        return win32::notRegular();

    std::optional<std::wstring> resolved;
    win32::FileHandle existing(CreateFileW(given.c_str(), FILE_READ_ATTRIBUTES,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, own ? FILE_FLAG_OPEN_REPARSE_POINT : 0,
                                           nullptr));
    if (existing.valid()) {
        if (own) {
            if (Status mine = win32::ownFileFault(existing.get()); !mine.ok())
                return mine;
        }
        if (Status kind = win32::checkDiskFile(existing.get()); !kind.ok())
            return kind;
        if (!win32::identityOfHandle(existing.get()))
            return win32::lastErrorStatus();
        // An own file is replaced under its name, never where a link leads.
        resolved = own ? win32::fullPath(given) : win32::resolvedPath(existing.get(), given);
        // An own file, whose later versions other copies of the program
        // wait to edit, is written in place too: ReplaceFileW moves the old
        // file away before the new one takes its name (wine does so
        // always), and a first write of another copy would take the empty
        // name.
        d.inPlace = own || win32::linkCountOfHandle(existing.get()) > 1;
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

    const Status created = underFreshName([&](bool& nameInUse) {
        const std::wstring path = win32::newStem(d.target) + win32::wide(kPartialSuffix);
        d.next = win32::createHeld(path);
        if (!d.next.valid()) {
            nameInUse = GetLastError() == ERROR_FILE_EXISTS;
            return win32::lastErrorStatus();
        }
        d.nextPath = path;
        return Status{};
    });
    if (!created.ok())
        return created;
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
        return Status::of(Status::Changed);
    return d.inPlace ? d.writeInPlace(expected) : d.replaceTarget();
}

Status ReplacementFile::commitNew()
{
    Impl& d = *impl_;
    const auto madeMeanwhile = [] { return Status::of(Status::Changed); };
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
    return win32::flushFolder(d.target);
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
        Status kept = Status::because(Status::NewContentKept, win32::systemReason(GetLastError()));
        kept.path = Path(nextPath);
        return kept;
    }
    if (!replaced && GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT)
        return win32::lastErrorStatus();
    nextPath.clear();
    committed = true;
    return win32::flushFolder(target);
}

// Windows keeps no mark on the file: both copies' names present mark the
// target as being written, and an open that finds them finishes the write
// from the new copy. The same names and trailers as on Linux.
class ReplacementFile::Impl::InPlace final : public InPlaceSite {
public:
    InPlace(ReplacementFile::Impl& d, HANDLE into)
        : d_(d), into_(into), stem_(d.nextPath.substr(0, d.nextPath.size() - kPartialSuffix.size())),
          newPath_(stem_ + win32::wide(kNewCopySuffix)), oldPath_(stem_ + win32::wide(kOldCopySuffix))
    {
    }

    Status identifyTarget(CopyTrailer& trailer) override
    {
        const std::optional<FileIdentity> identity = win32::identityOfHandle(into_);
        if (!identity)
            return win32::lastErrorStatus();
        trailer.file = identity->file;
        return {};
    }
    Status sealNewCopy(const CopyTrailer& trailer) override
    {
        if (Status ended = appendTrailer(d_.next.get(), trailer); !ended.ok())
            return ended;
        if (Status renamed = win32::renameHeld(d_.next.get(), newPath_); !renamed.ok())
            return renamed;
        d_.nextPath = newPath_;
        return {};
    }
    Status copyTargetToOld(Checksum& sum, std::uint64_t& length) override
    {
        old_ = win32::createHeld(oldPath_ + win32::wide(kPartialSuffix));
        if (!old_.valid())
            return win32::lastErrorStatus();
        if (Status copied = win32::copyWhole(into_, old_.get(), UINT64_MAX, &sum); !copied.ok())
            return copied;
        const std::optional<FileIdentity> identity = win32::identityOfHandle(old_.get());
        if (!identity)
            return win32::lastErrorStatus();
        length = identity->size;
        return {};
    }
    // Renamed by its handle, which also syncs the folder.
    Status sealOldCopy(const CopyTrailer& trailer) override
    {
        if (Status ended = appendTrailer(old_.get(), trailer); !ended.ok())
            return ended;
        return win32::renameHeld(old_.get(), oldPath_);
    }
    Status markTarget() override { return {}; }
    bool unmarkTarget() override { return true; }
    bool targetIs(const FileIdentity& expected) override { return win32::identityOfHandle(into_) == expected; }
    Status fillTarget(InPlaceCopy from, std::uint64_t length) override
    {
        LARGE_INTEGER end{};
        end.QuadPart = LONGLONG(length);
        if (!SetFilePointerEx(into_, end, nullptr, FILE_BEGIN) || !SetEndOfFile(into_))
            return win32::lastErrorStatus();
        return win32::copyWhole(from == InPlaceCopy::New ? d_.next.get() : old_.get(), into_, length, nullptr,
                                false);
    }
    Status restoreTargetBits() override { return {}; }
    std::optional<std::uint64_t> targetSize() override
    {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(into_, &size))
            return std::nullopt;
        return std::uint64_t(size.QuadPart);
    }
    Path keepOldCopy(std::uint64_t length) override
    {
        const std::wstring keptPath = stem_ + win32::wide(kKeptCopySuffix);
        LARGE_INTEGER end{};
        end.QuadPart = LONGLONG(length);
        const bool kept = SetFilePointerEx(old_.get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(old_.get()) &&
                          FlushFileBuffers(old_.get()) && win32::renameHeld(old_.get(), keptPath).ok();
        if (!kept)
            return {};
        old_.close();
        return Path(keptPath);
    }
    bool removeCopy(InPlaceCopy copy) override
    {
        if (copy == InPlaceCopy::New) {
            d_.discardNext();
            return true;
        }
        if (!old_.valid())
            return true;
        // Removed on close through its own handle, whatever name it has by now.
        FILE_DISPOSITION_INFO drop{TRUE};
        const bool dropped = SetFileInformationByHandle(old_.get(), FileDispositionInfo, &drop, sizeof drop);
        old_.close();
        return dropped;
    }
    Status syncFolder() override { return win32::flushFolder(oldPath_); }
    Path copyPath(InPlaceCopy copy) override { return Path(copy == InPlaceCopy::New ? newPath_ : oldPath_); }

private:
    ReplacementFile::Impl& d_;
    HANDLE into_;
    std::wstring stem_;
    std::wstring newPath_;
    std::wstring oldPath_;
    win32::FileHandle old_;
};

Status ReplacementFile::Impl::writeInPlace(const std::optional<FileIdentity>& expected)
{
    win32::FileHandle into(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       0, nullptr));
    if (!into.valid())
        return win32::lastErrorStatus();
    InPlace site(*this, into.get());
    InPlaceEnd end;
    const Status status = os::writeInPlace(site, nextLength, nextSum.value(), expected, end);
    committed = end.written;
    keepCopies = end.keepCopies;
    return status;
}

} // namespace hueloom::os
