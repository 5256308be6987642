#include "files/os/system_file.h"
#include "files/os/system_folder.h"

#include "files/os/win32/beside_target.h"
#include "files/os/win32/file_handle.h"
#include "files/os/win32/wide_text.h"

#include <algorithm>

namespace hueloom::os {
namespace {

// Windows locks are mandatory: a locked byte cannot be read or written
// through another handle. The lock sits far past any file's end, where it
// stops only other saves, never a reader or the game.
constexpr DWORD kLockOffsetHigh = 0xfffffff0;

bool sameFile(const std::optional<FileIdentity>& a, const std::optional<FileIdentity>& b)
{
    return a && b && a->device == b->device && a->file == b->file;
}

Status unsupported()
{
    return Status::because(Status::Unsupported, win32::systemReason(ERROR_NOT_SUPPORTED));
}

class Win32File final : public SystemFile {
public:
    explicit Win32File(win32::FileHandle file) : file_(std::move(file)) {}

    Status tryLock(LockKind kind, bool& taken) override
    {
        OVERLAPPED at{};
        at.OffsetHigh = kLockOffsetHigh;
        const DWORD exclusive = kind == LockKind::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0;
        taken = LockFileEx(file_.get(), exclusive | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
        if (taken || GetLastError() == ERROR_LOCK_VIOLATION || GetLastError() == ERROR_IO_PENDING)
            return {};
        return win32::lastErrorStatus();
    }
    void unlock() override
    {
        OVERLAPPED at{};
        at.OffsetHigh = kLockOffsetHigh;
        UnlockFileEx(file_.get(), 0, 1, 0, &at);
    }
    // Windows does not say who holds a lock.
    LockHolder lockHolder() override { return {}; }
    bool isNamedBy(const Path& path, Reach) override
    {
        return sameFile(win32::identityOfHandle(file_.get()), identityOf(path));
    }
    Status resolve(const Path& path, Path& resolved) override
    {
        const std::optional<std::wstring> found = win32::resolvedPath(file_.get(), path.native());
        if (!found)
            return win32::lastErrorStatus();
        resolved = Path(*found);
        return {};
    }
    Status identify(FileIdentity& identity) override
    {
        const std::optional<FileIdentity> now = win32::identityOfHandle(file_.get());
        if (!now)
            return win32::lastErrorStatus();
        identity = *now;
        return {};
    }
    Status look(FolderEntry& entry) override { return win32::entryOfHandle(file_.get(), entry); }
    Status generation(std::uint64_t& generation) override
    {
        generation = 0;
        return {};
    }
    // Windows keeps no user attributes on a file, so no mark: both copies
    // beside the name stand for a cut write.
    Status readMark(Path&) override { return unsupported(); }
    Status removeMark() override { return unsupported(); }
    Status sync() override { return FlushFileBuffers(file_.get()) ? Status{} : win32::lastErrorStatus(); }
    // Through a second handle: the one held only reads.
    Status openToWrite(const Path& resolved, std::unique_ptr<WritableFile>& file) override
    {
        win32::FileHandle writable(CreateFileW(resolved.c_str(), GENERIC_READ | GENERIC_WRITE,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                               OPEN_EXISTING, 0, nullptr));
        if (!writable.valid())
            return win32::lastErrorStatus();
        file = win32::writableFileOf(std::move(writable));
        return {};
    }
    // A handle that shares reading only can be had while no handle writes.
    Writers writersNow() override
    {
        const win32::FileHandle probe(ReOpenFile(file_.get(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, 0));
        if (probe.valid())
            return Writers::Gone;
        return GetLastError() == ERROR_SHARING_VIOLATION ? Writers::StillOpen : Writers::CannotTell;
    }
    Status rewind() override
    {
        LARGE_INTEGER start{};
        return SetFilePointerEx(file_.get(), start, nullptr, FILE_BEGIN) ? Status{} : win32::lastErrorStatus();
    }
    Status read(char* into, std::size_t capacity, std::size_t& got) override
    {
        // ReadFile takes a DWORD count, at most 4 GiB less one byte; each read
        // asks for at most 2 GiB less one byte, which keeps that count positive
        // as a signed 32-bit number too.
        const DWORD wanted = DWORD(std::min<std::size_t>(capacity, 0x7fffffff));
        DWORD read = 0;
        if (!ReadFile(file_.get(), into, wanted, &read, nullptr))
            return win32::lastErrorStatus();
        got = read;
        return {};
    }
    // The handle is synchronous: ReadFile reads at the offset given and
    // returns once it has. Past the end it fails with ERROR_HANDLE_EOF.
    Status readAt(std::uint64_t at, char* into, std::size_t size, std::size_t& got) override
    {
        got = 0;
        OVERLAPPED from{};
        from.Offset = DWORD(at & 0xffffffffu);
        from.OffsetHigh = DWORD(at >> 32);
        const DWORD wanted = DWORD(std::min<std::size_t>(size, 0x7fffffff));
        DWORD read = 0;
        if (!ReadFile(file_.get(), into, wanted, &read, &from))
            return GetLastError() == ERROR_HANDLE_EOF ? Status{} : win32::lastErrorStatus();
        got = read;
        return {};
    }

private:
    win32::FileHandle file_;
};

} // namespace

// Others may go on reading, writing, renaming or deleting the file: the
// identity taken later tells whether they did.
Status SystemFile::open(const Path& path, Reach reach, std::unique_ptr<SystemFile>& opened)
{
    const bool own = reach == Reach::OwnFile;
    if (win32::isFolder(path.native()))
        return win32::notRegular();
    win32::FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING,
                                       FILE_FLAG_SEQUENTIAL_SCAN | (own ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr));
    if (!file.valid())
        return win32::lastErrorStatus();
    if (own) {
        if (Status mine = win32::ownFileFault(file.get()); !mine.ok())
            return mine;
    }
    if (Status kind = win32::checkDiskFile(file.get()); !kind.ok())
        return kind;
    opened = std::make_unique<Win32File>(std::move(file));
    return {};
}

std::unique_ptr<SystemFile> win32::systemFileOf(FileHandle file)
{
    return std::make_unique<Win32File>(std::move(file));
}

} // namespace hueloom::os
