#include "files/os/file_system.h"
#include "files/os/held_file_site.h"
#include "files/os/lock_wait.h"
#include "files/os/system_file.h"

namespace hueloom::os {
namespace {

// A save that replaces the file between our open and our lock leaves us
// holding the old one, and we open again: a file replaced this often while
// we try is being rewritten by a loop, and waiting on it is no answer.
constexpr int kOpenAttempts = 100;

Status lock(SystemFile& file, LockKind kind, Deadline deadline)
{
    return awaitLock(
        deadline, [&](bool& taken) { return file.tryLock(kind, taken); }, [&] { return file.lockHolder(); });
}

} // namespace

struct InputFile::Impl {
    std::unique_ptr<SystemFile> file;
    bool locked = false;  // against every save; else a load proves its read
    FileIdentity identity;
    CutSave cutSave = CutSave::None;
    std::vector<IgnoredCopy> ignored;
};

InputFile::InputFile() : impl_(std::make_unique<Impl>()) {}
InputFile::~InputFile() = default;
InputFile::InputFile(InputFile&&) noexcept = default;
InputFile& InputFile::operator=(InputFile&&) noexcept = default;

InputFile InputFile::adopt(std::unique_ptr<SystemFile> file, const FileIdentity& identity)
{
    InputFile held;
    held.impl_->file = std::move(file);
    held.impl_->locked = true;
    held.impl_->identity = identity;
    return held;
}

SystemFile& InputFile::systemFile()
{
    return *impl_->file;
}

// A save waits for the lock whoever holds it; a load or a look takes it only
// if it is free, as anyone who may read the file may hold it, and otherwise
// reads without it and proves what it read. A file a save was cut off in the
// middle of is never read without the lock.
Status InputFile::open(const Path& path, Purpose purpose, Reach reach)
{
    impl_ = std::make_unique<Impl>();
    const Deadline deadline = lockDeadline();
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        std::unique_ptr<SystemFile> file;
        if (Status opened = SystemFile::open(path, reach, file); !opened.ok())
            return opened;
        bool locked = false;
        if (purpose == Purpose::Save) {
            if (Status taken = lock(*file, LockKind::Exclusive, deadline); !taken.ok())
                return taken;
            locked = true;
        } else if (!file->tryLock(LockKind::Shared, locked).ok()) {
            locked = false;  // a lock that cannot be had is as one held by another
        }
        if (!file->isNamedBy(path, reach))
            continue;

        Path resolved;
        if (Status found = file->resolve(path, resolved); !found.ok())
            return found;
        if (cutSaveLeftBeside(*file, resolved)) {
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
                // one could wait on a save that came in between. A shared
                // lock is let go first, as Windows does not turn one into
                // the other; a save that comes in between is seen below.
                file->unlock();
                if (Status taken = lock(*file, LockKind::Exclusive, deadline); !taken.ok())
                    return taken;
                locked = true;
                if (!file->isNamedBy(path, reach))
                    continue;
            }
            if (Status tidied = tidyBeside(*file, resolved, impl_->cutSave, impl_->ignored); !tidied.ok())
                return tidied;
        }
        if (Status identified = file->identify(impl_->identity); !identified.ok())
            return identified;
        impl_->file = std::move(file);
        impl_->locked = locked;
        return {};
    }
    return Status::of(Status::ReplacedWhileOpened);
}

bool InputFile::isOpen() const
{
    return impl_ && impl_->file;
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
    FileIdentity now;
    if (!impl_->file->identify(now).ok())
        return std::nullopt;
    return now;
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
    return os::awaitWritersGone([this] { return impl_->file->writersNow(); });
}

Writers InputFile::writersNow()
{
    return impl_->file->writersNow();
}

Status InputFile::rewind()
{
    return impl_->file->rewind();
}

Status InputFile::read(char* into, std::size_t capacity, std::size_t& got)
{
    return impl_->file->read(into, capacity, got);
}

Status InputFile::readAt(std::uint64_t at, char* into, std::size_t size, std::size_t& got)
{
    return impl_->file->readAt(at, into, size, got);
}

} // namespace hueloom::os
