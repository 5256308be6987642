/*
 * Opens regular files for reading and answers questions about them through one held descriptor, so
 * the answers stay with the same file when its name is moved or taken over. SystemFile::open looks
 * at the path, opens it, checks what was opened and only then wraps it in a PosixFile. Locks,
 * marks and reads go through that descriptor, and read and rewind share its position. systemFileOf
 * wraps a descriptor without those checks, and descriptorOf gives the number back for system
 * calls.
 */
#include "files/os/system_file.h"
#include "files/os/system_folder.h"

#include "files/os/posix/beside_target.h"
#include "files/os/posix/lock_holders.h"
#include "files/os/posix/open_writers.h"
#include "files/os/posix/posix_support.h"

#include <fcntl.h>
#include <limits>
#include <sys/file.h>

namespace hueloom::os {
namespace {

// The kernel follows links, never a text rule; an own file is looked at and
// opened as the link itself, which then fails.
int lookAt(const Path& path, Reach reach, struct stat& named)
{
    return reach == Reach::OwnFile ? ::lstat(path.c_str(), &named) : ::stat(path.c_str(), &named);
}

class PosixFile final : public SystemFile {
public:
    explicit PosixFile(posix::Descriptor file) : file_(std::move(file)) {}
    int fd() const { return file_.get(); }

    // Does not wait. A lock held elsewhere (EWOULDBLOCK) or an interrupted call gives an ok status
    // with `taken` false, so callers must look at both. The lock belongs to this open of the file:
    // a second open conflicts with it even within one process.
    Status tryLock(LockKind kind, bool& taken) override
    {
        taken = ::flock(file_.get(), (kind == LockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0;
        return taken || errno == EWOULDBLOCK || errno == EINTR ? Status{} : posix::failure(errno);
    }
    void unlock() override { ::flock(file_.get(), LOCK_UN); }
    LockHolder lockHolder() override
    {
        struct stat opened {};
        return ::fstat(file_.get(), &opened) == 0 ? posix::lockHolderOf(opened) : LockHolder{};
    }
    // With Reach::OwnFile a link at the path is compared as itself, so it does not match the
    // regular file it leads to. A path that is gone also gives false.
    bool isNamedBy(const Path& path, Reach reach) override
    {
        struct stat named {};
        struct stat opened {};
        return lookAt(path, reach, named) == 0 && ::fstat(file_.get(), &opened) == 0 && posix::sameFile(named, opened);
    }
    Status resolve(const Path& path, Path& resolved) override { return posix::resolve(path, resolved); }
    Status identify(FileIdentity& identity) override { return posix::identify(file_.get(), identity); }
    Status look(FolderEntry& entry) override
    {
        struct stat opened {};
        if (::fstat(file_.get(), &opened) != 0)
            return posix::failure(errno);
        entry = posix::entryFrom(opened);
        return {};
    }
    Status generation(std::uint64_t& generation) override
    {
        generation = posix::generationOf(file_.get());
        return {};
    }
    // `copiesStem` is set only when a mark is there. A missing mark and a file that cannot carry
    // one get different codes, NoSuchEntry and Unsupported.
    Status readMark(Path& copiesStem) override
    {
        std::string stem;
        switch (posix::readCutMark(file_.get(), stem)) {
        case posix::Mark::Present:
            copiesStem = stem;
            return {};
        case posix::Mark::Absent:
            return Status::because(Status::NoSuchEntry, std::strerror(ENODATA));
        case posix::Mark::Unsupported:
            break;
        }
        return Status::because(Status::Unsupported, std::strerror(ENOTSUP));
    }
    Status removeMark() override { return posix::removeCutMark(file_.get()); }
    Status sync() override { return ::fsync(file_.get()) == 0 ? Status{} : posix::failure(errno); }
    // Through the descriptor held, whichever name led to it.
    Status openToWrite(const Path&, std::unique_ptr<WritableFile>& file) override
    {
        // Reopening through /proc gives a separate open with its own position, and the kernel
        // checks write permission anew; a lock taken on `file_` stays with the old descriptor.
        posix::Descriptor writable(
            ::open(("/proc/self/fd/" + std::to_string(file_.get())).c_str(), O_RDWR | O_CLOEXEC));
        if (!writable.valid())
            return posix::failure(errno);
        file = posix::writableFileOf(std::move(writable));
        return {};
    }
    Writers writersNow() override { return posix::writersNow(file_.get()); }
    Status rewind() override
    {
        return ::lseek(file_.get(), 0, SEEK_SET) == 0 ? Status{} : posix::failure(errno);
    }
    Status read(char* into, std::size_t capacity, std::size_t& got) override
    {
        const ssize_t read = posix::retryInterrupted([&] { return ::read(file_.get(), into, capacity); });
        if (read < 0)
            return posix::failure(errno);
        got = std::size_t(read);
        return {};
    }
    Status readAt(std::uint64_t at, char* into, std::size_t size, std::size_t& got) override
    {
        // off_t is signed, so a larger offset would not survive the cast; it is answered like a
        // read past the end, ok with zero bytes.
        if (at > std::uint64_t(std::numeric_limits<off_t>::max())) {
            got = 0;
            return {};
        }
        const ssize_t read =
            posix::retryInterrupted([&] { return ::pread(file_.get(), into, size, off_t(at)); });
        if (read < 0)
            return posix::failure(errno);
        got = std::size_t(read);
        return {};
    }

private:
    posix::Descriptor file_;
};

} // namespace

Status SystemFile::open(const Path& path, Reach reach, std::unique_ptr<SystemFile>& opened)
{
    const bool own = reach == Reach::OwnFile;
    struct stat named {};
    if (lookAt(path, reach, named) != 0)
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
    // The name may lead to another file since the look, so the type is checked again, and an own
    // file judged, on what was really opened.
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return posix::failure(errno);
    if (!S_ISREG(status.st_mode))
        return posix::notRegular();
    if (own) {
        if (Status mine = posix::ownFileFault(status); !mine.ok())
            return mine;
    }
    opened = std::make_unique<PosixFile>(std::move(file));
    return {};
}

std::unique_ptr<SystemFile> posix::systemFileOf(Descriptor file)
{
    return std::make_unique<PosixFile>(std::move(file));
}

// The cast is unchecked: `file` must be a PosixFile, as those from open and systemFileOf are.
int posix::descriptorOf(SystemFile& file)
{
    return static_cast<PosixFile&>(file).fd();
}

} // namespace hueloom::os
