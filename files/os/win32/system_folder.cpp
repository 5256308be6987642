#include "files/os/system_folder.h"

#include "files/os/win32/beside_target.h"
#include "files/os/win32/file_handle.h"
#include "files/os/win32/wide_text.h"

#include <algorithm>
#include <vector>

namespace hueloom::os {
namespace {

constexpr DWORD kChunk = 1 << 30;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What a user or a program sets on a settings file; read-only is not among
// them, as a read-only file is refused.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
                                  | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

Status answer(DWORD error)
{
    Status status = Status::failed(win32::systemReason(error));
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
        status.code = Status::NameTaken;
    else if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        status.code = Status::NoSuchEntry;
    else if (error == ERROR_NOT_SUPPORTED)
        status.code = Status::Unsupported;
    return status;
}

Status lastError()
{
    return answer(GetLastError());
}

Status ofCall(BOOL done)
{
    return done ? Status{} : lastError();
}

std::wstring::size_type nameStart(const std::wstring& path)
{
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? 0 : slash + 1;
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

// ReplaceFileW keeps the old file's ACLs but not always its attributes
// (wine drops them): the new file takes them on itself.
struct Win32Metadata final : CapturedMetadata {
    DWORD attributes = 0;
};

class Win32Writable final : public WritableFile {
public:
    // `path` empty: a file this save writes into but never renames or removes.
    Win32Writable(win32::FileHandle file, std::wstring path) : file_(std::move(file)), path_(std::move(path)) {}

    Status write(std::string_view bytes) override
    {
        while (!bytes.empty()) {
            DWORD written = 0;
            if (!WriteFile(file_.get(), bytes.data(), DWORD(std::min<std::size_t>(bytes.size(), kChunk)), &written,
                           nullptr))
                return lastError();
            bytes.remove_prefix(written);
        }
        return {};
    }
    // The handle is synchronous: WriteFile writes at the offset given and
    // returns once it has.
    Status writeAt(std::uint64_t at, std::string_view bytes) override
    {
        while (!bytes.empty()) {
            OVERLAPPED where{};
            where.Offset = DWORD(at & 0xffffffffu);
            where.OffsetHigh = DWORD(at >> 32);
            DWORD written = 0;
            if (!WriteFile(file_.get(), bytes.data(), DWORD(std::min<std::size_t>(bytes.size(), kChunk)), &written,
                           &where))
                return lastError();
            bytes.remove_prefix(written);
            at += written;
        }
        return {};
    }
    Status readAt(std::uint64_t at, char* into, std::size_t size, std::size_t& got) override
    {
        DWORD read = 0;
        if (!win32::readAt(file_.get(), at, into, DWORD(std::min<std::size_t>(size, kChunk)), read))
            return lastError();
        got = read;
        return {};
    }
    Status truncate(std::uint64_t length) override
    {
        LARGE_INTEGER end{};
        end.QuadPart = LONGLONG(length);
        return ofCall(SetFilePointerEx(file_.get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file_.get()));
    }
    Status sync() override { return ofCall(FlushFileBuffers(file_.get())); }
    Status identify(FileIdentity& identity) override
    {
        const std::optional<FileIdentity> now = win32::identityOfHandle(file_.get());
        if (!now)
            return lastError();
        identity = *now;
        return {};
    }
    Status generation(std::uint64_t& generation) override
    {
        generation = 0;
        return {};
    }
    // By its handle, which keeps it held, and syncs the folder.
    Status rename(const Path& name) override
    {
        const std::wstring renamed = path_.substr(0, nameStart(path_)) + name.native();
        if (Status done = win32::renameHeld(file_.get(), renamed); !done.ok())
            return done;
        path_ = renamed;
        return {};
    }
    // Removed on close through its own handle, whatever name it has by now.
    Status remove() override
    {
        FILE_DISPOSITION_INFO drop{TRUE};
        const Status dropped = ofCall(SetFileInformationByHandle(file_.get(), FileDispositionInfo, &drop, sizeof drop));
        file_.close();
        return dropped;
    }
    Status close() override { return ofCall(file_.close()); }
    Status setMark(const Path&) override { return answer(ERROR_NOT_SUPPORTED); }
    Status removeMark() override { return answer(ERROR_NOT_SUPPORTED); }
    Status applyBeforeContent(const CapturedMetadata* kept) override
    {
        const DWORD attributes = kept ? static_cast<const Win32Metadata&>(*kept).attributes : 0;
        if (attributes == 0)
            return {};
        FILE_BASIC_INFO info{};
        info.FileAttributes = attributes;
        return ofCall(SetFileInformationByHandle(file_.get(), FileBasicInfo, &info, sizeof info));
    }
    // Windows starts no write-back on request.
    Status startWriteBack() override { return {}; }
    // A write clears nothing here.
    Status applyAfterContent(const CapturedMetadata&) override { return {}; }
    // Windows has no copy between open handles.
    Status copyRange(SystemFile&, std::uint64_t, std::uint64_t, std::uint64_t& copied,
                     std::uint64_t& shared) override
    {
        copied = 0;
        shared = 0;
        return answer(ERROR_NOT_SUPPORTED);
    }
    // The hold is the handle's sharing, which ends with it.
    Status handOver(std::unique_ptr<SystemFile>&) override { return answer(ERROR_NOT_SUPPORTED); }

private:
    win32::FileHandle file_;
    std::wstring path_;
};

class Win32Folder final : public SystemFolder {
public:
    // `folder`: its path up to and with the last separator.
    explicit Win32Folder(std::wstring folder) : folder_(std::move(folder)) {}

    // ReplaceFileW opens the new version with no sharing at all.
    bool renamesOpenFiles() const override { return false; }
    // ReplaceFileW moves the old file away before the new one takes its
    // name (wine does so always).
    bool replacingEmptiesTheName() const override { return true; }
    // ReplaceFileW needs to delete the old file, which a writer that does not
    // share deleting prevents.
    bool replacesUnderWriters() const override { return false; }

    Path freshStem(const Path& name) override
    {
        return Path(win32::newStem(pathOf(name)).substr(folder_.size()));
    }
    Path prefixFor(const Path& name) override { return Path(win32::ourPrefixFor(pathOf(name)).substr(folder_.size())); }
    Status list(const Path& start, std::vector<Path>& names) override
    {
        names.clear();
        WIN32_FIND_DATAW entry;
        const HANDLE search = FindFirstFileW((pathOf(start) + L"*").c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE) {
            const Status failed = lastError();
            return failed.code == Status::NoSuchEntry ? Status{} : failed;
        }
        do
            names.emplace_back(entry.cFileName);
        while (FindNextFileW(search, &entry));
        FindClose(search);
        return {};
    }
    // A live save's file is shared for reading only, never deleting.
    Status isHeld(const Path& name, bool& held) override
    {
        held = win32::isHeldByLiveSave(pathOf(name));
        return {};
    }
    Status look(const Path& name, FolderEntry& entry) override
    {
        const std::wstring path = pathOf(name);
        entry = {};
        if (win32::isFolder(path)) {
            entry.exists = true;
            return {};
        }
        const win32::FileHandle handle(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                                   OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!handle.valid()) {
            const Status failed = lastError();
            return failed.code == Status::NoSuchEntry ? Status{} : failed;
        }
        return win32::entryOfHandle(handle.get(), entry);
    }
    // A file that may not be written fails at its replacement.
    Status checkWritable(const Path&) override { return {}; }
    Status createHeld(const Path& name, std::unique_ptr<WritableFile>& file) override
    {
        const std::wstring path = pathOf(name);
        win32::FileHandle made = win32::createHeld(path);
        if (!made.valid())
            return lastError();
        file = std::make_unique<Win32Writable>(std::move(made), path);
        return {};
    }
    Status createUnnamed(std::unique_ptr<WritableFile>&) override { return answer(ERROR_NOT_SUPPORTED); }
    Status link(WritableFile&, const Path&) override { return answer(ERROR_NOT_SUPPORTED); }
    Status openExisting(const Path& name, std::unique_ptr<WritableFile>& file) override
    {
        win32::FileHandle opened(CreateFileW(pathOf(name).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                             OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!opened.valid())
            return lastError();
        file = std::make_unique<Win32Writable>(std::move(opened), std::wstring());
        return {};
    }
    Status openToRead(const Path& name, std::unique_ptr<SystemFile>& file) override
    {
        win32::FileHandle opened(CreateFileW(pathOf(name).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                             FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!opened.valid())
            return lastError();
        file = win32::systemFileOf(std::move(opened));
        return {};
    }
    Status captureMetadata(const Path& name, std::unique_ptr<CapturedMetadata>& kept) override
    {
        const win32::FileHandle old(CreateFileW(pathOf(name).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                                OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!old.valid())
            return lastError();
        const std::optional<FileIdentity> identity = win32::identityOfHandle(old.get());
        if (!identity)
            return lastError();
        auto captured = std::make_unique<Win32Metadata>();
        captured->identity = *identity;
        captured->attributes = win32::attributesOfHandle(old.get()) & kKeptAttributes;
        kept = std::move(captured);
        return {};
    }
    Status rename(const Path& from, const Path& to, Rename how) override
    {
        const std::wstring source = pathOf(from);
        const std::wstring target = pathOf(to);
        switch (how) {
        case Rename::Replacing:
            // Keeps the old file's ACLs, owner, creation time and short name
            // on the new content; the new file keeps its file ID.
            return ofCall(ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                       nullptr, nullptr));
        case Rename::NotReplacing:
            // Without MOVEFILE_REPLACE_EXISTING a move never takes an existing name.
            return ofCall(MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH));
        case Rename::Exchanging:
            return answer(ERROR_NOT_SUPPORTED);
        }
        return answer(ERROR_INVALID_PARAMETER);
    }
    Status remove(const Path& name) override { return ofCall(DeleteFileW(pathOf(name).c_str())); }
    Status sync() override
    {
        const Status flushed = win32::flushFolder(folder_);
        return flushed.ok() ? flushed : Status::failed(flushed.system);
    }

private:
    std::wstring folder_;

    std::wstring pathOf(const Path& name) const { return folder_ + name.native(); }
};

} // namespace

Status SystemFolder::open(const Path& target, Reach reach, Path& resolved, std::unique_ptr<SystemFolder>& folder)
{
    const bool own = reach == Reach::OwnFile;
    const std::wstring& given = target.native();
    if (win32::isFolder(given))
        return win32::notRegular();
    std::optional<std::wstring> full;
    const win32::FileHandle existing(CreateFileW(given.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                                 OPEN_EXISTING, own ? FILE_FLAG_OPEN_REPARSE_POINT : 0, nullptr));
    if (existing.valid()) {
        if (!own) {
            if (Status kind = win32::checkDiskFile(existing.get()); !kind.ok())
                return kind;
        }
        // An own file is replaced under its name, never where a link leads.
        full = own ? win32::fullPath(given) : win32::resolvedPath(existing.get(), given);
    } else if (GetLastError() == ERROR_FILE_NOT_FOUND) {
        // The name is there but what it points to is not: a link to nothing
        // is refused, as on POSIX, rather than replaced by a file.
        if (hasEntry(given))
            return Status::failed(win32::systemReason(ERROR_FILE_NOT_FOUND));
        full = win32::fullPath(given);
    } else {
        return win32::lastErrorStatus();
    }
    if (!full)
        return win32::lastErrorStatus();
    resolved = Path(*full);
    folder = std::make_unique<Win32Folder>(full->substr(0, nameStart(*full)));
    return {};
}

Status SystemFolder::openFolder(const Path& path, std::unique_ptr<SystemFolder>& folder)
{
    // In the system's own form: a rename through a handle takes no '/'.
    const std::optional<std::wstring> given = win32::fullPath(path.native());
    if (!given)
        return lastError();
    std::wstring full = *given;
    if (!win32::isFolder(full))
        return answer(ERROR_PATH_NOT_FOUND);
    if (!full.ends_with(L'\\') && !full.ends_with(L'/'))
        full += L'\\';
    folder = std::make_unique<Win32Folder>(std::move(full));
    return {};
}

std::unique_ptr<WritableFile> win32::writableFileOf(FileHandle file)
{
    return std::make_unique<Win32Writable>(std::move(file), std::wstring());
}

} // namespace hueloom::os
