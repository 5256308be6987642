#include "files/os/file_system.h"
#include "files/os/lock_wait.h"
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

// A program that appends closes the file within milliseconds.
constexpr int kWriterWaitMilliseconds = 5000;
constexpr int kWriterPollMilliseconds = 5;

Status tryLock(HANDLE file, bool& taken)
{
    OVERLAPPED at{};
    at.OffsetHigh = kLockOffsetHigh;
    taken = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
    if (taken || GetLastError() == ERROR_LOCK_VIOLATION || GetLastError() == ERROR_IO_PENDING)
        return {};
    return win32::lastErrorStatus();
}

// Windows does not say who holds a lock.
Status lockExclusive(HANDLE file, Deadline deadline)
{
    return awaitLock(deadline, [file](bool& taken) { return tryLock(file, taken); }, [] { return LockHolder{}; });
}

bool sameFile(const std::optional<FileIdentity>& a, const std::optional<FileIdentity>& b)
{
    return a && b && a->device == b->device && a->file == b->file;
}

} // namespace

struct InputFile::Impl {
    win32::FileHandle file;
    bool locked = false;  // against every save; else a load proves its read
    FileIdentity identity;
    CutSave cutSave = CutSave::None;
    std::vector<IgnoredCopy> ignored;
};

InputFile::InputFile() : impl_(std::make_unique<Impl>()) {}
InputFile::~InputFile() = default;
InputFile::InputFile(InputFile&&) noexcept = default;
InputFile& InputFile::operator=(InputFile&&) noexcept = default;

// Windows has one kind of lock: a load takes it where it is free, as a save
// does, and otherwise reads without it and proves what it read.
Status InputFile::open(const Path& path, Purpose purpose, Reach reach)
{
    const bool own = reach == Reach::OwnFile;
    impl_ = std::make_unique<Impl>();
    const Deadline deadline = lockDeadline();
    if (win32::isFolder(path.native()))
        return win32::notRegular();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Others may go on reading, writing, renaming or deleting the file:
        // the identity taken here tells later whether they did.
        win32::FileHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING,
                                           FILE_FLAG_SEQUENTIAL_SCAN | (own ? FILE_FLAG_OPEN_REPARSE_POINT : 0),
                                           nullptr));
        if (!file.valid())
            return win32::lastErrorStatus();
        if (own) {
            if (Status mine = win32::ownFileFault(file.get()); !mine.ok())
                return mine;
        }
        if (Status kind = win32::checkDiskFile(file.get()); !kind.ok())
            return kind;
        bool locked = false;
        if (purpose == Purpose::Save) {
            if (Status taken = lockExclusive(file.get(), deadline); !taken.ok())
                return taken;
            locked = true;
        } else if (Status tried = tryLock(file.get(), locked); !tried.ok()) {
            return tried;
        }
        const std::optional<FileIdentity> identity = win32::identityOfHandle(file.get());
        if (!identity)
            return win32::lastErrorStatus();
        // A save that replaced the file before our lock leaves us holding
        // the old one: then again, with the file the path names now.
        if (!sameFile(identity, identityOf(path)))
            continue;
        const std::optional<std::wstring> resolved = win32::resolvedPath(file.get(), path.native());
        if (!resolved)
            return win32::lastErrorStatus();
        if (win32::cutSaveLeftBeside(*resolved, file.get())) {
            // Under another's lock that is most likely a save at work: a look
            // says nothing of it, and looks again at the save's next change.
            if (purpose == Purpose::Look && !locked)
                return Status::of(Status::LockHeld);
            if (purpose == Purpose::Look) {
                impl_->cutSave = CutSave::Left;
                return Status::of(Status::CutSaveLeft);
            }
            if (!locked) {
                if (Status taken = lockExclusive(file.get(), deadline); !taken.ok())
                    return taken;
                locked = true;
            }
            if (Status tidied = win32::tidyBeside(*resolved, file.get(), impl_->cutSave, impl_->ignored);
                !tidied.ok())
                return tidied;
        }
        const std::optional<FileIdentity> now = win32::identityOfHandle(file.get());
        if (!now)
            return win32::lastErrorStatus();
        impl_->file = std::move(file);
        impl_->locked = locked;
        impl_->identity = *now;
        return {};
    }
    return Status::of(Status::ReplacedWhileOpened);
}

bool InputFile::isOpen() const
{
    return impl_ && impl_->file.valid();
}

bool InputFile::isLocked() const
{
    return impl_ && impl_->locked;
}

const FileIdentity& InputFile::identity() const
{
    return impl_->identity;
}

std::optional<FileIdentity> InputFile::identityNow() const
{
    return win32::identityOfHandle(impl_->file.get());
}

CutSave InputFile::cutSave() const
{
    return impl_->cutSave;
}

const std::vector<IgnoredCopy>& InputFile::ignoredCopies() const
{
    return impl_->ignored;
}

// A handle that shares reading only can be had while no handle writes.
Writers InputFile::awaitWritersGone()
{
    for (int waited = 0;; waited += kWriterPollMilliseconds) {
        const win32::FileHandle probe(
            ReOpenFile(impl_->file.get(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, 0));
        if (probe.valid())
            return Writers::Gone;
        if (GetLastError() != ERROR_SHARING_VIOLATION)
            return Writers::CannotTell;
        if (waited >= kWriterWaitMilliseconds)
            return Writers::StillOpen;
        Sleep(kWriterPollMilliseconds);
    }
}

Writers InputFile::writersNow()
{
    const win32::FileHandle probe(ReOpenFile(impl_->file.get(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, 0));
    if (probe.valid())
        return Writers::Gone;
    return GetLastError() == ERROR_SHARING_VIOLATION ? Writers::StillOpen : Writers::CannotTell;
}

Status InputFile::rewind()
{
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(impl_->file.get(), start, nullptr, FILE_BEGIN))
        return win32::lastErrorStatus();
    return {};
}

Status InputFile::read(char* into, std::size_t capacity, std::size_t& got)
{
    // ReadFile takes a DWORD count, at most 4 GiB less one byte; each read
    // asks for at most 2 GiB less one byte, which keeps that count positive
    // as a signed 32-bit number too.
    const DWORD wanted = DWORD(std::min<std::size_t>(capacity, 0x7fffffff));
    DWORD read = 0;
    if (!ReadFile(impl_->file.get(), into, wanted, &read, nullptr))
        return win32::lastErrorStatus();
    got = read;
    return {};
}

} // namespace hueloom::os
