#include "files/os/file_system.h"
#include "files/os/lock_wait.h"
#include "files/os/posix/beside_target.h"
#include "files/os/posix/lock_holders.h"
#include "files/os/posix/open_writers.h"
#include "files/os/posix/posix_support.h"

#include <fcntl.h>
#include <sys/file.h>

namespace hueloom::os {
namespace {

Status lock(int fd, const struct stat& file, int operation, Deadline deadline)
{
    return awaitLock(
        deadline,
        [&](bool& taken) {
            taken = ::flock(fd, operation | LOCK_NB) == 0;
            return taken || errno == EWOULDBLOCK || errno == EINTR ? Status{} : posix::failure(errno);
        },
        [&] { return posix::lockHolderOf(file); });
}

} // namespace

InputFile::InputFile() : impl_(std::make_unique<Impl>()) {}
InputFile::~InputFile() = default;
InputFile::InputFile(InputFile&&) noexcept = default;
InputFile& InputFile::operator=(InputFile&&) noexcept = default;

// A save waits for the lock whoever holds it; a load or a look takes it only
// if it is free, as anyone who may read the file may hold it, and otherwise
// reads without it and proves what it read. A file a save was cut off in the
// middle of is never read without the lock.
Status InputFile::open(const Path& path, Purpose purpose, Reach reach)
{
    const bool own = reach == Reach::OwnFile;
    // The kernel follows links, never a text rule; an own file is looked at
    // and opened as the link itself, which then fails.
    const auto look = [own](const Path& at, struct stat& named) {
        return own ? ::lstat(at.c_str(), &named) : ::stat(at.c_str(), &named);
    };
    impl_ = std::make_unique<Impl>();
    const Deadline deadline = lockDeadline();
    // A save that replaces the file between our open and our lock leaves us
    // holding the old one: then again, with the file the path names now.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Looked at before opening: opening a device can rewind a tape or
        // hang up a modem.
        struct stat named {};
        if (look(path, named) != 0)
            return posix::failure(errno);
        if (S_ISLNK(named.st_mode))
            return Status::of(Status::OwnFileIsLink);
        if (!S_ISREG(named.st_mode))
            return posix::notRegular();
        // Non-blocking, in case a FIFO took the file's place since the look.
        posix::Descriptor file(posix::retryInterrupted([&] {
            return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (own ? O_NOFOLLOW : 0));
        }));
        if (!file.valid())
            return errno == ELOOP && own ? Status::of(Status::OwnFileIsLink) : posix::failure(errno);
        struct stat opened {};
        if (::fstat(file.get(), &opened) != 0)
            return posix::failure(errno);
        if (!S_ISREG(opened.st_mode))
            return posix::notRegular();
        if (own) {
            if (Status mine = posix::ownFileFault(opened); !mine.ok())
                return mine;
        }
        bool locked = false;
        if (purpose == Purpose::Save) {
            if (Status taken = lock(file.get(), opened, LOCK_EX, deadline); !taken.ok())
                return taken;
            locked = true;
        } else {
            locked = ::flock(file.get(), LOCK_SH | LOCK_NB) == 0;
        }
        if (look(path, named) != 0 || !posix::sameFile(named, opened))
            continue;

        Path resolved;
        if (Status found = posix::resolve(path, resolved); !found.ok())
            return found;
        const std::string name = resolved.filename().string();
        if (posix::cutSaveLeftBeside(file.get(), resolved.parent_path(), name)) {
            // Under another's lock that is most likely a save at work: a look
            // says nothing of it, and looks again at the save's next change.
            if (purpose == Purpose::Look && !locked)
                return Status::of(Status::LockHeld);
            if (purpose == Purpose::Look) {
                impl_->cutSave = CutSave::Left;
                return Status::of(Status::CutSaveLeft);
            }
            if (purpose == Purpose::Load) {
                // Kept whole to the end of the load: trading it for a shared
                // one could wait on a save that came in between.
                if (Status taken = lock(file.get(), opened, LOCK_EX, deadline); !taken.ok())
                    return taken;
                locked = true;
                if (look(path, named) != 0 || !posix::sameFile(named, opened))
                    continue;
            }
            const Status tidied =
                posix::tidyBeside(file.get(), resolved.parent_path(), name, impl_->cutSave, impl_->ignored);
            if (!tidied.ok())
                return tidied;
        }
        if (::fstat(file.get(), &opened) != 0)
            return posix::failure(errno);
        impl_->file = std::move(file);
        impl_->locked = locked;
        impl_->identity = posix::identityFrom(opened);
        return {};
    }
    return Status::of(Status::ReplacedWhileOpened);
}

bool InputFile::isLocked() const
{
    return impl_ && impl_->locked;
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

Writers InputFile::writersNow()
{
    return posix::writersNow(impl_->file.get());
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
