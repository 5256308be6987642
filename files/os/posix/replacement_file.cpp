#include "files/os/file_system.h"
#include "files/os/posix/beside_target.h"
#include "files/os/posix/file_metadata.h"
#include "files/os/posix/open_writers.h"
#include "files/os/posix/posix_support.h"

#include <fcntl.h>
#include <sys/file.h>

#include <vector>

namespace hueloom::os {
namespace {

using posix::kNewCopySuffix;
using posix::kOldCopySuffix;
using posix::kPartialSuffix;

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

struct ReplacementFile::Impl {
    Path resolved;
    std::string name;  // of the target within its folder
    posix::Descriptor folder;
    std::optional<struct stat> existing;
    posix::KeptMetadata kept;  // of the existing target

    posix::Descriptor next;  // the new version, or its copy for an in-place write
    posix::Descriptor nextLock;  // the same file, read-only: it holds the lock
    std::string nextName;    // empty while the new version has no name
    bool unnamed = false;
    bool inPlace = false;
    posix::Descriptor target;  // for an in-place write
    bool committed = false;
    bool mustBeNew = false;   // no file may have the target's name yet
    bool keepCopies = false;  // the only whole versions left after a failure
    Checksum nextSum;          // of the content written, for its copy's trailer
    std::uint64_t nextLength = 0;
    std::optional<FileIdentity> expected;  // the version the new content came from

    Status createNext(bool mayBeUnnamed);
    Status lockNext(const char* path, int at);
    Status keepMetadata();
    Status awaitWritersGone();
    Status replaceTarget();
    Status writeInPlace();
    void discardNext();
};

// Locked at once and held until the process ends or the save does: its lock
// tells a later open that a live save owns it, and a renamed new version
// stays locked against other saves while this one finishes. The lock sits on
// a read-only handle, which the save goes on holding after the rename: one
// that can write would hide other programs' writers from the kernel's count.
Status ReplacementFile::Impl::createNext(bool mayBeUnnamed)
{
    if (mayBeUnnamed && ::access("/proc/self/fd", X_OK) == 0) {
        // Unnamed until linked just before the rename: a kill leaves nothing.
        next = posix::Descriptor(::openat(folder.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
        unnamed = next.valid();
        if (unnamed)
            return lockNext(("/proc/self/fd/" + std::to_string(next.get())).c_str(), AT_FDCWD);
    }
    for (int attempt = 0; attempt < 100 && !next.valid(); ++attempt) {
        nextName = posix::newStem(name) + std::string(kPartialSuffix);
        next = posix::Descriptor(::openat(folder.get(), nextName.c_str(),
                                          O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!next.valid()) {
            nextName.clear();
            if (errno != EEXIST)
                return posix::failure(errno);
        }
    }
    if (!next.valid())
        return posix::failure(EEXIST);
    return lockNext(nextName.c_str(), folder.get());
}

Status ReplacementFile::Impl::lockNext(const char* path, int at)
{
    nextLock = posix::Descriptor(::openat(at, path, O_RDONLY | O_CLOEXEC));
    if (!nextLock.valid())
        return posix::failure(errno);
    return ::flock(nextLock.get(), LOCK_EX) == 0 ? Status{} : posix::failure(errno);
}

// The new version takes the target's owner, group, attributes, flags and
// mode, or, where it cannot, the content is written in place instead.
Status ReplacementFile::Impl::keepMetadata()
{
    if (!existing) {
        if (::fchmod(next.get(), 0666 & ~currentUmask()) != 0)
            return posix::failure(errno);
        return {};
    }
    const struct stat& old = *existing;
    const auto openOld = [this](int access) {
        return posix::Descriptor(
            ::openat(folder.get(), name.c_str(), access | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    };
    posix::Descriptor oldFile = openOld(O_RDONLY);
    if (!oldFile.valid() && errno == EACCES)  // a file this user may write but not read
        oldFile = openOld(O_WRONLY);
    if (!oldFile.valid())
        return posix::failure(errno);
    if (Status read = posix::readMetadata(oldFile.get(), kept); !read.ok())
        return read;
    if (!posix::sameFile(kept.status, old))
        return {Status::Changed, "the file was replaced while it was opened"};
    if (Status restorable = posix::checkRestorable(kept); !restorable.ok())
        return restorable;
    if (old.st_nlink == 1 && posix::applyBeforeContent(next.get(), kept).ok())
        return {};

    inPlace = true;
    target = posix::Descriptor(::openat(folder.get(), name.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!target.valid())
        return posix::failure(errno);
    struct stat now {};
    if (::fstat(target.get(), &now) != 0)
        return posix::failure(errno);
    if (!S_ISREG(now.st_mode) || !posix::sameFile(now, old))
        return {Status::Changed, "the file was replaced while it was opened"};
    discardNext();
    return createNext(false);
}

void ReplacementFile::Impl::discardNext()
{
    if (!nextName.empty())
        ::unlinkat(folder.get(), nextName.c_str(), 0);
    nextName.clear();
    next = posix::Descriptor();
    nextLock = posix::Descriptor();
    unnamed = false;
}

// What a program writes into the old version after the rename is lost to
// the file: one that has it open for writing is waited for first.
Status ReplacementFile::Impl::awaitWritersGone()
{
    const posix::Descriptor old(
        ::openat(folder.get(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!old.valid())
        return errno == ENOENT ? Status{} : posix::failure(errno);  // gone: the identity check says so
    if (posix::awaitWritersGone(old.get()) == Writers::StillOpen)
        return Status::failed("another program keeps it open for writing");
    return {};
}

Status ReplacementFile::Impl::replaceTarget()
{
    if (unnamed) {
        const std::string self = "/proc/self/fd/" + std::to_string(next.get());
        for (int attempt = 0; nextName.empty() && attempt < 100; ++attempt) {
            nextName = posix::newStem(name) + std::string(kPartialSuffix);
            if (::linkat(AT_FDCWD, self.c_str(), folder.get(), nextName.c_str(), AT_SYMLINK_FOLLOW) != 0) {
                const int error = errno;
                nextName.clear();
                if (error != EEXIST)
                    return posix::failure(error);
            }
        }
        if (nextName.empty())
            return posix::failure(EEXIST);
    }
    if (mustBeNew) {
        if (::renameat2(folder.get(), nextName.c_str(), folder.get(), name.c_str(), RENAME_NOREPLACE) != 0)
            return errno == EEXIST ? Status{Status::Changed, "another program made the file meanwhile"}
                                   : posix::failure(errno);
    } else if (::renameat(folder.get(), nextName.c_str(), folder.get(), name.c_str()) != 0) {
        return posix::failure(errno);
    }
    nextName.clear();
    committed = true;
    if (::fsync(folder.get()) != 0)
        return Status::failed("the new file is in place, but its folder could not be synced: " +
                              std::string(std::strerror(errno)));
    return {};
}

namespace {

Status appendTrailer(int fd, const CopyTrailer& trailer)
{
    const auto bytes = trailer.encode();
    if (posix::retryInterrupted([&] { return ::pwrite(fd, bytes.data(), bytes.size(), off_t(trailer.length)); }) !=
        ssize_t(bytes.size()))
        return posix::failure(errno == 0 ? EIO : errno);
    return ::fsync(fd) == 0 ? Status{} : posix::failure(errno);
}

} // namespace

// Both copies are whole and synced beside the target, each ending in a
// trailer that names the file and what the copy holds, before the file is
// marked as being written; the mark, on the file itself, says where they are,
// so an open through any of its names finishes the write. The file is cut to
// its new length first: a program that appends meanwhile writes past it,
// which the length after the write shows. A failure puts the old content
// back.
Status ReplacementFile::Impl::writeInPlace()
{
    const std::string stem = nextName.substr(0, nextName.size() - kPartialSuffix.size());
    const std::string newName = stem + std::string(kNewCopySuffix);
    const std::string partialOldName = stem + std::string(kOldCopySuffix) + std::string(kPartialSuffix);
    const std::string oldName = stem + std::string(kOldCopySuffix);
    struct stat targetStatus {};
    if (::fstat(target.get(), &targetStatus) != 0)
        return posix::failure(errno);
    CopyTrailer trailer;
    trailer.file = std::uint64_t(targetStatus.st_ino);
    trailer.generation = posix::generationOf(target.get());
    trailer.length = nextLength;
    trailer.checksum = nextSum.value();
    if (Status ended = appendTrailer(next.get(), trailer); !ended.ok())
        return ended;
    if (::renameat(folder.get(), nextName.c_str(), folder.get(), newName.c_str()) != 0)
        return posix::failure(errno);
    nextName = newName;
    posix::Descriptor old(
        ::openat(folder.get(), partialOldName.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!old.valid())
        return posix::failure(errno);
    Checksum oldSum;
    Status copied = ::flock(old.get(), LOCK_EX) == 0 ? posix::copyContent(target.get(), old.get(), UINT64_MAX, &oldSum)
                                                      : posix::failure(errno);
    struct stat oldStatus {};
    if (copied.ok() && ::fstat(old.get(), &oldStatus) != 0)
        copied = posix::failure(errno);
    const std::uint64_t oldLength = std::uint64_t(oldStatus.st_size);
    if (copied.ok()) {
        CopyTrailer oldTrailer = trailer;
        oldTrailer.role = CopyTrailer::Role::Old;
        oldTrailer.length = oldLength;
        oldTrailer.checksum = oldSum.value();
        copied = appendTrailer(old.get(), oldTrailer);
    }
    if (copied.ok() && ::renameat(folder.get(), partialOldName.c_str(), folder.get(), oldName.c_str()) != 0)
        copied = posix::failure(errno);
    if (copied.ok() && ::fsync(folder.get()) != 0)
        copied = posix::failure(errno);
    if (!copied.ok()) {
        ::unlinkat(folder.get(), partialOldName.c_str(), 0);
        ::unlinkat(folder.get(), oldName.c_str(), 0);
        return copied;
    }
    const auto dropOld = [&] { ::unlinkat(folder.get(), oldName.c_str(), 0); };
    // Backs out before the file is cut, or once its old content is back. A
    // mark whose copies are gone would refuse every later load, so the mark
    // goes before the old copy; the new copy goes first, so that a mark that
    // stays leads to the old copy alone, which the next open settles.
    const auto backOut = [&] {
        discardNext();
        if (posix::removeCutMark(target.get()))
            dropOld();
        else
            keepCopies = true;
    };
    // The mark must lead to the copies from any folder.
    if (!resolved.is_absolute()) {
        dropOld();
        return posix::failure(ENAMETOOLONG);
    }
    // Without marks (a file system that keeps no user attributes) the two
    // copies beside the name stand for one.
    const Status marked = posix::setCutMark(target.get(), (resolved.parent_path() / stem).string());
    if (!marked.ok() && errno != ENOTSUP && errno != EOPNOTSUPP) {
        backOut();  // the attribute may be set although its sync failed
        return marked;
    }
    const auto restoreOld = [&](const Status& failed) {
        posix::Descriptor oldAgain(::openat(folder.get(), oldName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!oldAgain.valid() || !posix::copyContent(oldAgain.get(), target.get(), oldLength).ok() ||
            ::fsync(target.get()) != 0) {
            keepCopies = true;
            return Status::failed(failed.reason + "; the old content is whole in " +
                                  (resolved.parent_path() / oldName).string() + ", the new in " +
                                  (resolved.parent_path() / newName).string());
        }
        posix::applyAfterContent(target.get(), kept);  // the old content is back; its bits too, where they can be
        backOut();
        return failed;
    };
    // The copies and the mark took a while: a program that does not lock may
    // have written to the file since it was read, and writing over it would
    // lose that. Looked at last thing before the file is cut; by its size
    // and content's time, as the mark moved its change time.
    struct stat now {};
    const auto unchanged = [&] {
        const FileIdentity seen = posix::identityFrom(now);
        return seen.file == expected->file && seen.size == expected->size && seen.modified == expected->modified;
    };
    if (expected && (::fstat(target.get(), &now) != 0 || !unchanged())) {
        backOut();
        return {Status::Changed, "the file was changed by another program"};
    }
    Status written = posix::retryInterrupted([&] { return ::ftruncate(target.get(), off_t(nextLength)); }) == 0
                         ? posix::copyContent(next.get(), target.get(), nextLength, nullptr, false)
                         : posix::failure(errno);
    if (written.ok() && ::fsync(target.get()) != 0)
        written = posix::failure(errno);
    if (!written.ok())
        return restoreOld(written);
    committed = true;
    const Status restored = posix::applyAfterContent(target.get(), kept);
    struct stat after {};
    if (::fstat(target.get(), &after) == 0 && std::uint64_t(after.st_size) != nextLength) {
        // Another program wrote while this save did: the file is neither
        // version. The old one stays, as a plain copy, for the player.
        const std::string keptName = stem + std::string(kKeptCopySuffix);
        const bool keptCopy = ::ftruncate(old.get(), off_t(oldLength)) == 0 && ::fsync(old.get()) == 0 &&
                              ::renameat(folder.get(), oldName.c_str(), folder.get(), keptName.c_str()) == 0 &&
                              ::fsync(folder.get()) == 0;
        posix::removeCutMark(target.get());
        discardNext();
        return {Status::WrittenMeanwhile, keptCopy ? (resolved.parent_path() / keptName).string() : std::string()};
    }
    const auto inPlaceBut = [&restored](const std::string& also) {
        return restored.ok() && also.empty() ? Status{}
                                             : Status::failed("the new content is in place, but " +
                                                              (restored.ok() ? also : restored.reason));
    };
    // The old copy first, and on disk before the mark and the new one go: the
    // new one alone marks a finished write.
    if (::unlinkat(folder.get(), oldName.c_str(), 0) != 0)
        return inPlaceBut({});
    if (::fsync(folder.get()) != 0)
        return inPlaceBut("its folder could not be synced: " + std::string(std::strerror(errno)));
    // The new copy stays while the mark may: the next open finds the two
    // agree and removes both.
    if (posix::removeCutMark(target.get()))
        discardNext();
    return inPlaceBut({});
}

ReplacementFile::ReplacementFile() : impl_(std::make_unique<Impl>()) {}

ReplacementFile::~ReplacementFile()
{
    if (!impl_->committed && !impl_->keepCopies)
        impl_->discardNext();
}

Status ReplacementFile::open(const Path& target)
{
    Impl& d = *impl_;
    if (Status resolved = posix::resolve(target, d.resolved); !resolved.ok())
        return resolved;
    d.name = d.resolved.filename().string();
    d.folder = posix::Descriptor(::open(d.resolved.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!d.folder.valid())
        return posix::failure(errno);
    struct stat status {};
    if (::fstatat(d.folder.get(), d.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(status.st_mode))
            return posix::notRegular();
        // Replacing needs only the folder's permission; a file that this
        // user may not write stays as it is all the same.
        if (::faccessat(d.folder.get(), d.name.c_str(), W_OK, AT_EACCESS) != 0)
            return posix::failure(errno);
        d.existing = status;
    } else if (errno != ENOENT) {
        return posix::failure(errno);
    }
    if (Status created = d.createNext(true); !created.ok())
        return created;
    return d.keepMetadata();
}

Status ReplacementFile::write(std::string_view bytes)
{
    Impl& d = *impl_;
    if (d.inPlace) {
        d.nextSum.add(bytes);
        d.nextLength += bytes.size();
    }
    return posix::writeAll(d.next.get(), bytes);
}

Status ReplacementFile::commit(const std::optional<FileIdentity>& expected)
{
    Impl& d = *impl_;
    if (!d.inPlace) {
        if (Status restored = posix::applyAfterContent(d.next.get(), d.kept); !restored.ok())
            return restored;
    }
    // A copy for a write in place is synced once its trailer is on.
    if (!d.inPlace && ::fsync(d.next.get()) != 0)
        return posix::failure(errno);
    if (expected) {
        if (!d.inPlace) {
            if (Status alone = d.awaitWritersGone(); !alone.ok())
                return alone;
        }
        struct stat now {};
        const bool exists = ::fstatat(d.folder.get(), d.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
        if (!exists && errno != ENOENT)
            return posix::failure(errno);
        if (!exists || posix::identityFrom(now) != *expected)
            return {Status::Changed, "the file was changed by another program"};
    }
    d.expected = expected;
    return d.inPlace ? d.writeInPlace() : d.replaceTarget();
}

Status ReplacementFile::commitNew()
{
    Impl& d = *impl_;
    if (d.existing)
        return {Status::Changed, "another program made the file meanwhile"};
    if (::fsync(d.next.get()) != 0)
        return posix::failure(errno);
    d.mustBeNew = true;
    return d.replaceTarget();
}

InputFile ReplacementFile::takeNewVersion()
{
    Impl& d = *impl_;
    InputFile held;
    struct stat status {};
    if (!d.committed || d.inPlace || !d.nextLock.valid() || ::fstat(d.nextLock.get(), &status) != 0)
        return held;
    d.next = posix::Descriptor();
    held.impl_->file = std::move(d.nextLock);
    held.impl_->identity = posix::identityFrom(status);
    return held;
}

} // namespace hueloom::os
