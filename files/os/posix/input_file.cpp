#include "files/os/file_system.h"
#include "files/os/posix/beside_target.h"
#include "files/os/posix/lock_holders.h"
#include "files/os/posix/open_writers.h"
#include "files/os/posix/posix_support.h"

#include <fcntl.h>
#include <sys/file.h>

#include <chrono>
#include <thread>

namespace hueloom::os {
namespace {

constexpr auto kLockPoll = std::chrono::milliseconds(5);
// A lock refused while /proc/locks lists no holder of it was let go between
// the try and the look, and is tried again: passing it would let two saves
// in at once. Refused this often in a row, it is a lock the system does not
// list (a file system whose device it names otherwise), and is passed.
constexpr int kUnlistedTries = 20;

// Waits only while a program that may write the file holds its lock (a
// save, or a load that a save must not tear): anyone who may read a file may
// lock it, and a reader is no save. Passing a reader's lock leaves this
// save unlocked, which the checks of the file's version before each step
// still guard.
Status lock(int fd, const struct stat& file, int operation)
{
    const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
    std::vector<LockHolder> writers;
    int unlisted = 0;
    while (::flock(fd, operation | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return posix::failure(errno);
        writers.clear();
        bool listed = false;
        if (posix::writersHoldingLock(file, writers, listed) && writers.empty()) {
            if (listed || ++unlisted >= kUnlistedTries)
                return {};
            continue;
        }
        unlisted = 0;
        if (std::chrono::steady_clock::now() > giveUp) {
            Status held = Status::of(Status::LockHeld);
            if (!writers.empty())
                held.holder = writers.front();
            return held;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
    return {};
}

} // namespace

InputFile::InputFile() : impl_(std::make_unique<Impl>()) {}
InputFile::~InputFile() = default;
InputFile::InputFile(InputFile&&) noexcept = default;
InputFile& InputFile::operator=(InputFile&&) noexcept = default;

Status InputFile::open(const Path& path, Purpose purpose)
{
    impl_ = std::make_unique<Impl>();
    // A save that replaces the file between our open and our lock leaves us
    // holding the old one: then again, with the file the path names now.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Looked at before opening: opening a device can rewind a tape or
        // hang up a modem. The kernel follows links, never a text rule.
        struct stat named {};
        if (::stat(path.c_str(), &named) != 0)
            return posix::failure(errno);
        if (!S_ISREG(named.st_mode))
            return posix::notRegular();
        // Non-blocking, in case a FIFO took the file's place since the look.
        posix::Descriptor file(posix::retryInterrupted(
            [&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }));
        if (!file.valid())
            return posix::failure(errno);
        struct stat opened {};
        if (::fstat(file.get(), &opened) != 0)
            return posix::failure(errno);
        if (!S_ISREG(opened.st_mode))
            return posix::notRegular();
        if (Status locked = lock(file.get(), opened, purpose == Purpose::Save ? LOCK_EX : LOCK_SH); !locked.ok())
            return locked;
        if (::stat(path.c_str(), &named) != 0 || !posix::sameFile(named, opened))
            continue;

        Path resolved;
        if (Status found = posix::resolve(path, resolved); !found.ok())
            return found;
        const std::string name = resolved.filename().string();
        if (posix::cutSaveLeftBeside(file.get(), resolved.parent_path(), name)) {
            if (purpose == Purpose::Look) {
                impl_->cutSave = CutSave::Left;
                return Status::of(Status::CutSaveLeft);
            }
            if (purpose == Purpose::Load) {
                // Taken whole to finish a cut save: the file may change
                // between the shared lock's release and the whole one.
                if (Status locked = lock(file.get(), opened, LOCK_EX); !locked.ok())
                    return locked;
                if (::stat(path.c_str(), &named) != 0 || !posix::sameFile(named, opened))
                    continue;
            }
            const Status tidied =
                posix::tidyBeside(file.get(), resolved.parent_path(), name, impl_->cutSave, impl_->ignored);
            if (!tidied.ok())
                return tidied;
            if (purpose == Purpose::Load)
                ::flock(file.get(), LOCK_SH);
        }
        if (::fstat(file.get(), &opened) != 0)
            return posix::failure(errno);
        impl_->file = std::move(file);
        impl_->identity = posix::identityFrom(opened);
        return {};
    }
    return Status::of(Status::ReplacedWhileOpened);
}

bool InputFile::isOpen() const
{
    return impl_ && impl_->file.valid();
}

const FileIdentity& InputFile::identity() const
{
    return impl_->identity;
}

std::optional<FileIdentity> InputFile::identityNow() const
{
    struct stat status {};
    if (::fstat(impl_->file.get(), &status) != 0)
        return std::nullopt;
    return posix::identityFrom(status);
}

CutSave InputFile::cutSave() const
{
    return impl_->cutSave;
}

const std::vector<IgnoredCopy>& InputFile::ignoredCopies() const
{
    return impl_->ignored;
}

Writers InputFile::awaitWritersGone()
{
    return posix::awaitWritersGone(impl_->file.get());
}

Status InputFile::rewind()
{
    if (::lseek(impl_->file.get(), 0, SEEK_SET) != 0)
        return posix::failure(errno);
    return {};
}

Status InputFile::read(char* into, std::size_t capacity, std::size_t& got)
{
    const ssize_t read = posix::retryInterrupted([&] { return ::read(impl_->file.get(), into, capacity); });
    if (read < 0)
        return posix::failure(errno);
    got = std::size_t(read);
    return {};
}

} // namespace hueloom::os
