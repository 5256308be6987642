/*
 * Carries out the steps of replacing or patching a file inside one folder: creating a locked new
 * file, filling it, carrying over the old file's metadata, and renaming or linking it into place.
 * SystemFolder::open settles the target's path and holds its parent folder open, and PosixFolder
 * then works on names relative to that descriptor, so moving the folder does not redirect a save.
 * The PosixWritable objects it hands out borrow the folder's descriptor number, so the folder must
 * outlive their renames and removals. Contents can come from a SystemFile through copyRange, which
 * shares blocks where it can. The save's lock sits on a second descriptor that handOver can pass
 * on as a SystemFile.
 */
#include "files/os/system_folder.h"

#include "files/os/posix/beside_target.h"
#include "files/os/posix/file_metadata.h"
#include "files/os/posix/posix_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>

#include <algorithm>
#include <vector>

namespace hueloom::os {
namespace {


// Keeps what posix::failure makes of the error and replaces only the code, for the cases callers
// branch on: name taken, no such entry, unsupported. Some callers pass ENOTSUP themselves to say
// that another way should be tried.
Status answer(int error)
{
    Status status = posix::failure(error);
    if (error == EEXIST)
        status.code = Status::NameTaken;
    else if (error == ENOENT)
        status.code = Status::NoSuchEntry;
    else if (error == ENOTSUP || error == EOPNOTSUPP)
        status.code = Status::Unsupported;
    return status;
}

Status ofCall(int result)
{
    return result == 0 ? Status{} : answer(errno);
}

// umask gives the old value only in exchange for a new one, so it is set to 0 and put back at
// once.
mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

std::string procPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

struct PosixMetadata final : CapturedMetadata {
    posix::KeptMetadata kept;
};

// The cast is unchecked: `captured` must come from captureMetadata, which makes a PosixMetadata.
const posix::KeptMetadata& keptOf(const CapturedMetadata& captured)
{
    return static_cast<const PosixMetadata&>(captured).kept;
}

// The lock every save takes sits on a read-only descriptor, which the save
// goes on holding after the rename: one that can write would hide other
// programs' writers from the kernel's count.
Status holdLock(const char* path, int at, posix::Descriptor& lock)
{
    // Opening the file again is what separates the two: a flock belongs to one open, so the lock
    // outlasts the closing of the writing descriptor. The flock call waits if another open holds
    // the lock.
    lock = posix::Descriptor(::openat(at, path, O_RDONLY | O_CLOEXEC));
    if (!lock.valid())
        return posix::failure(errno);
    return ::flock(lock.get(), LOCK_EX) == 0 ? Status{} : posix::failure(errno);
}

// A file being written, with the name it can be renamed or removed by. write and copyRange go on
// from the descriptor's position, while writeAt and readAt leave that position alone.
class PosixWritable final : public WritableFile {
public:
    PosixWritable(int folder, posix::Descriptor file, Path name)
        : folder_(folder), file_(std::move(file)), name_(std::move(name))
    {
    }

    int fd() const { return file_.get(); }
    posix::Descriptor& lock() { return lock_; }
    void named(Path name) { name_ = std::move(name); }

    Status write(std::string_view bytes) override { return posix::writeAll(file_.get(), bytes); }
    Status writeAt(std::uint64_t at, std::string_view bytes) override
    {
        // pwrite may take fewer bytes than asked, so the loop goes on from where it stopped: if
        // 3000 of 8192 bytes are taken, the next call writes 5192 bytes at `at` + 3000. Empty
        // input makes no call.
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t wrote = posix::retryInterrupted(
                [&] { return ::pwrite(file_.get(), bytes.data() + done, bytes.size() - done, off_t(at + done)); });
            if (wrote < 0)
                return posix::failure(errno);
            done += std::size_t(wrote);
        }
        return {};
    }
    Status readAt(std::uint64_t at, char* into, std::size_t size, std::size_t& got) override
    {
        const ssize_t read = posix::retryInterrupted([&] { return ::pread(file_.get(), into, size, off_t(at)); });
        if (read < 0)
            return posix::failure(errno);
        got = std::size_t(read);
        return {};
    }
    Status truncate(std::uint64_t length) override
    {
        return ofCall(posix::retryInterrupted([&] { return ::ftruncate(file_.get(), off_t(length)); }));
    }
    Status sync() override { return ofCall(::fsync(file_.get())); }
    Status identify(FileIdentity& identity) override { return posix::identify(file_.get(), identity); }
    Status generation(std::uint64_t& generation) override
    {
        generation = posix::generationOf(file_.get());
        return {};
    }
    Status rename(const Path& name) override
    {
        if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0)
            return answer(errno);
        // Only after success, so that a later remove looks for the file under the name it really
        // has.
        name_ = name;
        return {};
    }
    // Without a name there is nothing to unlink and the call succeeds. The name is forgotten even
    // when unlinking fails, so a second call cannot delete another file that has since taken it.
    Status remove() override
    {
        if (name_.empty())
            return {};
        const Status removed = ofCall(::unlinkat(folder_, name_.c_str(), 0));
        name_.clear();
        return removed;
    }
    Status close() override
    {
        // Ends this object's hold on the lock before the data descriptor is closed. After handOver
        // the lock lives on in the SystemFile and is not touched here.
        lock_ = posix::Descriptor();
        const int error = file_.close();
        return error == 0 ? Status{} : posix::failure(error);
    }
    Status setMark(const Path& copiesStem) override
    {
        // The mark must lead to the copies from any folder.
        if (!copiesStem.is_absolute())
            return posix::failure(ENAMETOOLONG);
        const std::string& text = copiesStem.native();
        // Flags of 0 create the mark or replace an existing one. The path is stored by length,
        // without a closing null byte.
        return ofCall(::fsetxattr(file_.get(), posix::kCutMarkAttribute, text.data(), text.size(), 0));
    }
    Status removeMark() override { return posix::removeCutMark(file_.get()); }
    Status applyBeforeContent(const CapturedMetadata* kept) override
    {
        // With no old file to copy from, the file gets the mode a plain create would give: a umask
        // of 022 turns 0666 into 0644. Until then, one made by createHeld or createUnnamed is
        // limited to its owner by 0600.
        if (!kept)
            return ofCall(::fchmod(file_.get(), 0666 & ~currentUmask()));
        return posix::applyBeforeContent(file_.get(), keptOf(*kept));
    }
    Status applyAfterContent(const CapturedMetadata& kept) override
    {
        return posix::applyAfterContent(file_.get(), keptOf(kept));
    }
    Status copyRange(SystemFile& from, std::uint64_t at, std::uint64_t length, std::uint64_t& copied,
                     std::uint64_t& shared) override;
    Status startWriteBack() override
    {
        // Offset 0 with length 0 means through to the end of the file. This starts writing dirty
        // pages without waiting for them to reach the disk and does not flush metadata, so it does
        // not replace sync.
        return ::sync_file_range(file_.get(), 0, 0, SYNC_FILE_RANGE_WRITE) == 0 ? Status{} : posix::failure(errno);
    }
    Status handOver(std::unique_ptr<SystemFile>& held) override
    {
        // Only files from createHeld and createUnnamed take a lock; one from openExisting or
        // writableFileOf has none to give and answers Unsupported.
        if (!lock_.valid())
            return answer(ENOTSUP);
        held = posix::systemFileOf(std::move(lock_));
        return {};
    }

private:
    // Borrowed from the PosixFolder and not closed here; -1 for a file from writableFileOf.
    int folder_;
    posix::Descriptor file_;
    posix::Descriptor lock_;
    Path name_;  // empty while it has none

    void cloneWholeBlocks(int source, std::uint64_t at, std::uint64_t length, std::uint64_t& copied,
                          std::uint64_t& shared);
    Status kernelCopy(int source, std::uint64_t at, std::uint64_t length, std::uint64_t& copied);
};

// Where source and destination sit alike within their blocks, the whole
// blocks between are shared rather than copied (btrfs, xfs); a file system
// that cannot leaves them to the copy that follows.
void PosixWritable::cloneWholeBlocks(int source, std::uint64_t at, std::uint64_t length, std::uint64_t& copied,
                                     std::uint64_t& shared)
{
    struct stat status {};
    const off_t position = ::lseek(file_.get(), 0, SEEK_CUR);
    if (position < 0 || ::fstat(file_.get(), &status) != 0 || status.st_blksize <= 0)
        return;
    const std::uint64_t block = std::uint64_t(status.st_blksize);
    const std::uint64_t into = std::uint64_t(position);
    // Cloning works on whole blocks at both ends, so both offsets must lie equally far into a
    // block. With 4096-byte blocks, `at` 1000 and `into` 5096 both leave 1000 and qualify.
    if (at % block != into % block)
        return;
    // Bytes up to the next block boundary, 3096 in that example; the outer remainder turns a full
    // block into 0 when `at` is already on a boundary.
    const std::uint64_t head = (block - at % block) % block;
    if (length <= head || (length - head) / block == 0)
        return;
    // The head must be copied completely first, since the clone leaves it out and `copied` has to
    // describe one unbroken stretch from the start.
    if (head > 0 && (!kernelCopy(source, at, head, copied).ok() || copied != head))
        return;
    // Rounded down to whole blocks: of 10000 bytes, 6904 follow the head and 4096 of them are
    // cloned, from source offset 4096 to destination offset 8192. The last 2808 are left to
    // kernelCopy.
    const std::uint64_t whole = (length - head) / block * block;
    file_clone_range range{source, at + head, whole, into + head};
    if (::ioctl(file_.get(), FICLONERANGE, &range) != 0)
        return;
    // The clone does not move the file position, but kernelCopy writes at it. If the seek fails,
    // `copied` still ends at the head and the copy goes over the cloned range again.
    if (::lseek(file_.get(), off_t(into + head + whole), SEEK_SET) < 0)
        return;
    copied += whole;
    shared = whole;
}

// copy_file_range until it declines (another file system, none of its
// own, a count it cut short); `copied` says how far it went.
Status PosixWritable::kernelCopy(int source, std::uint64_t at, std::uint64_t length, std::uint64_t& copied)
{
    // `at` is the start of the whole range, not the point to resume from, because `copied` is
    // added to it. After the example above, `copied` is 7192 and `length` 2808, so `end` is 10000
    // and reading resumes at 1000 + 7192 = 8192.
    const std::uint64_t end = copied + length;
    while (copied < end) {
        loff_t from = loff_t(at + copied);
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(end - copied, 1u << 30));
        // The source offset is passed in, which leaves the source's own position alone; the null
        // destination offset makes the kernel write at the file position and advance it.
        const ssize_t done = posix::retryInterrupted(
            [&] { return ::copy_file_range(source, &from, file_.get(), nullptr, wanted, 0); });
        if (done < 0)
            return errno == EINVAL || errno == EOPNOTSUPP || errno == EXDEV || errno == ENOSYS
                       ? answer(ENOTSUP)
                       : posix::failure(errno);
        copied += std::uint64_t(done);
        // A short count, including 0 at the end of the source, ends the loop instead of repeating
        // a call that may make no progress. The bytes it did copy are already counted, so the
        // caller can go on from `copied`.
        if (std::size_t(done) < wanted)
            return answer(ENOTSUP);
    }
    return {};
}

// An Unsupported result can still leave part of the range copied. `copied` counts the cloned
// blocks too, and `shared` says how many of those bytes were cloned.
Status PosixWritable::copyRange(SystemFile& from, std::uint64_t at, std::uint64_t length, std::uint64_t& copied,
                                std::uint64_t& shared)
{
    const int source = posix::descriptorOf(from);
    copied = 0;
    shared = 0;
    cloneWholeBlocks(source, at, length, copied, shared);
    return kernelCopy(source, at, length - copied, copied);
}

class PosixFolder final : public SystemFolder {
public:
    explicit PosixFolder(posix::Descriptor folder) : folder_(std::move(folder)) {}

    // These three answers follow from POSIX rename: it works on names while files are open, swaps
    // the new file in without a moment when the name is missing, and leaves open writers on the
    // old file.
    bool renamesOpenFiles() const override { return true; }
    bool replacingEmptiesTheName() const override { return false; }
    bool replacesUnderWriters() const override { return true; }

    Path freshStem(const Path& name) override { return Path(posix::newStem(name.native())); }
    Path prefixFor(const Path& name) override { return Path(posix::ourPrefixFor(name.native())); }
    Status list(const Path& start, std::vector<Path>& names) override
    {
        // closedir closes the descriptor it was given, so it gets a duplicate and `folder_` stays
        // open.
        DIR* listing = ::fdopendir(::dup(folder_.get()));
        if (!listing)
            return posix::failure(errno);
        // The copy shares its position with the folder's descriptor.
        ::rewinddir(listing);
        // Names come in the folder's own order, unsorted. An empty `start` matches every entry,
        // including "." and "..".
        names.clear();
        while (const dirent* entry = ::readdir(listing))
            if (std::string_view(entry->d_name).starts_with(start.native()))
                names.emplace_back(entry->d_name);
        ::closedir(listing);
        return {};
    }
    // A live save holds its lock to its end.
    Status isHeld(const Path& name, bool& held) override
    {
        const posix::Descriptor file(
            ::openat(folder_.get(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        if (!file.valid())
            return answer(errno);
        // Tries the lock without waiting, and any failure counts as held. A save in this same
        // process counts too, because its lock belongs to a different open.
        held = ::flock(file.get(), LOCK_EX | LOCK_NB) != 0;
        return {};
    }
    Status look(const Path& name, FolderEntry& entry) override
    {
        struct stat status {};
        // Cleared first, because a missing name is no error here: the status is ok and the entry
        // keeps its default values.
        entry = {};
        if (::fstatat(folder_.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? Status{} : posix::failure(errno);
        entry = posix::entryFrom(status);
        return {};
    }
    Status checkWritable(const Path& name) override
    {
        return ofCall(::faccessat(folder_.get(), name.c_str(), W_OK, AT_EACCESS));
    }
    Status createHeld(const Path& name, std::unique_ptr<WritableFile>& file) override
    {
        // O_EXCL makes the create fail with NameTaken rather than open a file, or follow a link,
        // already under that name.
        posix::Descriptor made(::openat(folder_.get(), name.c_str(),
                                        O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!made.valid())
            return answer(errno);
        auto created = std::make_unique<PosixWritable>(folder_.get(), std::move(made), name);
        PosixWritable& writable = *created;
        // Handed over before locking, so if holdLock fails the caller still has the file and can
        // remove it by name.
        file = std::move(created);
        return holdLock(name.c_str(), folder_.get(), writable.lock());
    }
    Status createUnnamed(std::unique_ptr<WritableFile>& file) override
    {
        // Both the lock and the later link reach a nameless file through /proc, so without it the
        // file could be made but not given a name.
        if (::access("/proc/self/fd", X_OK) != 0)
            return answer(ENOTSUP);
        posix::Descriptor made(::openat(folder_.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
        if (!made.valid())
            return answer(ENOTSUP);
        // Built before `made` is moved from. The number stays right because the new object keeps
        // the same descriptor open.
        const std::string self = procPath(made.get());
        auto created = std::make_unique<PosixWritable>(folder_.get(), std::move(made), Path());
        PosixWritable& writable = *created;
        file = std::move(created);
        return holdLock(self.c_str(), AT_FDCWD, writable.lock());
    }
    Status link(WritableFile& unnamed, const Path& name) override
    {
        auto& file = static_cast<PosixWritable&>(unnamed);
        // The /proc entry is a symbolic link, and AT_SYMLINK_FOLLOW makes the kernel link the file
        // behind it. linkat does not replace: an existing name gives NameTaken, and the file stays
        // unnamed.
        if (::linkat(AT_FDCWD, procPath(file.fd()).c_str(), folder_.get(), name.c_str(), AT_SYMLINK_FOLLOW) != 0)
            return answer(errno);
        file.named(name);
        return {};
    }
    Status openExisting(const Path& name, std::unique_ptr<WritableFile>& file) override
    {
        posix::Descriptor opened(
            ::openat(folder_.get(), name.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        if (!opened.valid())
            return answer(errno);
        // Written into, never removed or renamed by this save: no name of ours.
        file = std::make_unique<PosixWritable>(folder_.get(), std::move(opened), Path());
        return {};
    }
    Status openToRead(const Path& name, std::unique_ptr<SystemFile>& file) override
    {
        posix::Descriptor opened(
            ::openat(folder_.get(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        if (!opened.valid())
            return answer(errno);
        file = posix::systemFileOf(std::move(opened));
        return {};
    }
    // `kept` is set only once the metadata has been read and found restorable, so a failure leaves
    // the caller's pointer as it was.
    Status captureMetadata(const Path& name, std::unique_ptr<CapturedMetadata>& kept) override
    {
        const auto openOld = [&](int access) {
            return posix::Descriptor(
                ::openat(folder_.get(), name.c_str(), access | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        };
        posix::Descriptor old = openOld(O_RDONLY);
        if (!old.valid() && errno == EACCES)  // a file this user may write but not read
            old = openOld(O_WRONLY);
        if (!old.valid())
            return posix::failure(errno);
        auto captured = std::make_unique<PosixMetadata>();
        if (Status read = posix::readMetadata(old.get(), captured->kept); !read.ok())
            return read;
        if (Status restorable = posix::checkRestorable(captured->kept); !restorable.ok())
            return restorable;
        captured->identity = posix::identityFrom(captured->kept.status);
        kept = std::move(captured);
        return {};
    }
    Status rename(const Path& from, const Path& to, Rename how) override
    {
        const int folder = folder_.get();
        switch (how) {
        case Rename::Replacing:
            return ofCall(::renameat(folder, from.c_str(), folder, to.c_str()));
        case Rename::NotReplacing:
            // An existing target gives EEXIST, which reaches the caller as NameTaken. The kernel
            // makes the check and the rename one step, so no other file can slip in between.
            return ofCall(::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE));
        case Rename::Exchanging:
            // Swaps the two names in one step, so both must exist. Where the kernel or file system
            // cannot do it, the answer is Unsupported and the names are unchanged.
            if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_EXCHANGE) == 0)
                return {};
            return errno == EINVAL || errno == ENOSYS ? answer(ENOTSUP) : answer(errno);
        }
        return answer(EINVAL);
    }
    Status remove(const Path& name) override { return ofCall(::unlinkat(folder_.get(), name.c_str(), 0)); }
    // Syncing a file does not make its name last; a rename or link survives a power loss reliably
    // only once the folder itself is synced.
    Status sync() override { return ofCall(::fsync(folder_.get())); }

private:
    posix::Descriptor folder_;
};

} // namespace

Status SystemFolder::open(const Path& target, Reach reach, Path& resolved, std::unique_ptr<SystemFolder>& folder)
{
    if (reach == Reach::OwnFile) {
        // The name itself, which replaces a link rather than what it leads to.
        std::error_code error;
        // Links are not resolved here. A bare name such as "a.conf" has an empty parent path,
        // which could not be opened below, so it is made absolute first.
        resolved = std::filesystem::absolute(target, error);
        if (error)
            return posix::failure(error.value());
    } else if (Status found = posix::resolve(target, resolved); !found.ok()) {
        return found;
    }
    posix::Descriptor opened(::open(resolved.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened.valid())
        return posix::failure(errno);
    folder = std::make_unique<PosixFolder>(std::move(opened));
    return {};
}

Status SystemFolder::openFolder(const Path& path, std::unique_ptr<SystemFolder>& folder)
{
    posix::Descriptor opened(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened.valid())
        return posix::failure(errno);
    folder = std::make_unique<PosixFolder>(std::move(opened));
    return {};
}

// Carries neither folder nor name nor lock: remove does nothing and handOver answers Unsupported,
// while reading, writing and syncing work on the descriptor.
std::unique_ptr<WritableFile> posix::writableFileOf(Descriptor file)
{
    return std::make_unique<PosixWritable>(-1, std::move(file), Path());
}

} // namespace hueloom::os
