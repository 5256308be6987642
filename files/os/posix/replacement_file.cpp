#include "files/os/file_system.h"
#include "files/os/posix/beside_target.h"
#include "files/os/posix/file_metadata.h"
#include "files/os/posix/open_writers.h"
#include "files/os/posix/posix_support.h"
#include "files/os/lock_wait.h"
#include "files/os/write_in_place.h"

#include <fcntl.h>
#include <sys/file.h>

#include <functional>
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
    Status nameNext(const std::function<bool()>& make);
    Status lockNext(const char* path, int at);
    Status keepMetadata();
    Status awaitWritersGone();
    Status replaceTarget();
    Status removeExchanged();
    Status writeInPlace();
    void discardNext();

    class InPlace;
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
    const Status created = nameNext([&] {
        next = posix::Descriptor(::openat(folder.get(), nextName.c_str(),
                                          O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600));
        return next.valid();
    });
    if (!created.ok())
        return created;
    return lockNext(nextName.c_str(), folder.get());
}

// Gives the new version a fresh partial name beside the target: `make`
// makes `nextName` and says whether it did, leaving errno where it did not.
Status ReplacementFile::Impl::nameNext(const std::function<bool()>& make)
{
    return underFreshName([&](bool& nameInUse) {
        nextName = posix::newStem(name) + std::string(kPartialSuffix);
        if (make())
            return Status{};
        const int error = errno;
        nameInUse = error == EEXIST;
        nextName.clear();
        return posix::failure(error);
    });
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
        return Status::of(Status::Changed);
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
        return Status::of(Status::Changed);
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
    if (os::awaitWritersGone([&] { return posix::writersNow(old.get()); }) == Writers::StillOpen)
        return Status::of(Status::KeptOpenForWriting);
    return {};
}

// The exchange put our version in the file's place and the one it replaced
// under our name: that must be the version this save read. Another one,
// renamed over the file meanwhile, is put back, and the save starts again
// from it.
Status ReplacementFile::Impl::removeExchanged()
{
    struct stat out {};
    const bool looked = ::fstatat(folder.get(), nextName.c_str(), &out, AT_SYMLINK_NOFOLLOW) == 0;
    if (!looked || (expected && !sameVersion(posix::identityFrom(out), *expected))) {
        if (::renameat2(folder.get(), nextName.c_str(), folder.get(), name.c_str(), RENAME_EXCHANGE) != 0) {
            // Ours stays in place; theirs keeps our name, and nothing of
            // this save may remove it.
            Status stuck = Status::because(Status::TheirsKept, std::strerror(errno));
            stuck.path = resolved.parent_path() / nextName;
            stuck.written = true;
            nextName.clear();
            committed = true;
            return stuck;
        }
        return Status::of(Status::Changed);
    }
    if (::unlinkat(folder.get(), nextName.c_str(), 0) != 0 && errno != ENOENT) {
        // Ours is in place; what it replaced is a leftover for the next open.
        Status left = Status::of(Status::CleanUpLeft, resolved.parent_path() / nextName);
        left.written = true;
        nextName.clear();
        committed = true;
        return left;
    }
    return {};
}

Status ReplacementFile::Impl::replaceTarget()
{
    if (unnamed) {
        const std::string self = "/proc/self/fd/" + std::to_string(next.get());
        const Status linked = nameNext([&] {
            return ::linkat(AT_FDCWD, self.c_str(), folder.get(), nextName.c_str(), AT_SYMLINK_FOLLOW) == 0;
        });
        if (!linked.ok())
            return linked;
    }
    if (mustBeNew) {
        if (::renameat2(folder.get(), nextName.c_str(), folder.get(), name.c_str(), RENAME_NOREPLACE) != 0)
            return errno == EEXIST ? Status::of(Status::Changed) : posix::failure(errno);
    } else if (::renameat2(folder.get(), nextName.c_str(), folder.get(), name.c_str(), RENAME_EXCHANGE) == 0) {
        if (Status out = removeExchanged(); !out.ok())
            return out;
    } else if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != ENOENT) {
        return posix::failure(errno);
    } else if (::renameat(folder.get(), nextName.c_str(), folder.get(), name.c_str()) != 0) {
        // No file to exchange with, or no exchange on this file system:
        // there a version renamed over the file at this instant is
        // replaced unseen.
        return posix::failure(errno);
    }
    nextName.clear();
    committed = true;
    if (::fsync(folder.get()) != 0)
        return posix::folderNotSynced(errno);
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

// The steps of a write in place on Linux: the mark is a user attribute on
// the target, which holds the copies' full path so an open through any of
// the target's names finds them.
class ReplacementFile::Impl::InPlace final : public InPlaceSite {
public:
    explicit InPlace(ReplacementFile::Impl& d);

    Status identifyTarget(CopyTrailer& trailer) override
    {
        struct stat status {};
        if (::fstat(d_.target.get(), &status) != 0)
            return posix::failure(errno);
        trailer.file = std::uint64_t(status.st_ino);
        trailer.generation = posix::generationOf(d_.target.get());
        return {};
    }
    Status sealNewCopy(const CopyTrailer& trailer) override
    {
        if (Status ended = appendTrailer(d_.next.get(), trailer); !ended.ok())
            return ended;
        if (::renameat(d_.folder.get(), d_.nextName.c_str(), d_.folder.get(), newName_.c_str()) != 0)
            return posix::failure(errno);
        d_.nextName = newName_;
        return {};
    }
    Status copyTargetToOld(Checksum& sum, std::uint64_t& length) override
    {
        old_ = posix::Descriptor(::openat(d_.folder.get(), partialOldName_.c_str(),
                                          O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!old_.valid())
            return posix::failure(errno);
        if (::flock(old_.get(), LOCK_EX) != 0)
            return posix::failure(errno);
        if (Status copied = posix::copyContent(d_.target.get(), old_.get(), UINT64_MAX, &sum); !copied.ok())
            return copied;
        struct stat status {};
        if (::fstat(old_.get(), &status) != 0)
            return posix::failure(errno);
        length = std::uint64_t(status.st_size);
        return {};
    }
    Status sealOldCopy(const CopyTrailer& trailer) override
    {
        if (Status ended = appendTrailer(old_.get(), trailer); !ended.ok())
            return ended;
        if (::renameat(d_.folder.get(), partialOldName_.c_str(), d_.folder.get(), oldName_.c_str()) != 0)
            return posix::failure(errno);
        return ::fsync(d_.folder.get()) == 0 ? Status{} : posix::failure(errno);
    }
    Status markTarget() override
    {
        // The mark must lead to the copies from any folder.
        if (!d_.resolved.is_absolute())
            return posix::failure(ENAMETOOLONG);
        const Status marked = posix::setCutMark(d_.target.get(), copyStem().string());
        // Without marks the two copies beside the name stand for one.
        return marked.ok() || errno == ENOTSUP || errno == EOPNOTSUPP ? Status{} : marked;
    }
    bool unmarkTarget() override { return posix::removeCutMark(d_.target.get()); }
    bool targetIs(const FileIdentity& expected) override
    {
        struct stat now {};
        return ::fstat(d_.target.get(), &now) == 0 && sameVersion(posix::identityFrom(now), expected);
    }
    Status fillTarget(InPlaceCopy from, std::uint64_t length) override
    {
        const int source = from == InPlaceCopy::New ? d_.next.get() : old_.get();
        if (posix::retryInterrupted([&] { return ::ftruncate(d_.target.get(), off_t(length)); }) != 0)
            return posix::failure(errno);
        if (Status copied = posix::copyContent(source, d_.target.get(), length, nullptr, false); !copied.ok())
            return copied;
        return ::fsync(d_.target.get()) == 0 ? Status{} : posix::failure(errno);
    }
    Status restoreTargetBits() override { return posix::applyAfterContent(d_.target.get(), d_.kept); }
    std::optional<std::uint64_t> targetSize() override
    {
        struct stat now {};
        if (::fstat(d_.target.get(), &now) != 0)
            return std::nullopt;
        return std::uint64_t(now.st_size);
    }
    Path keepOldCopy(std::uint64_t length) override
    {
        const std::string keptName = stem_ + std::string(kKeptCopySuffix);
        const bool kept = ::ftruncate(old_.get(), off_t(length)) == 0 && ::fsync(old_.get()) == 0 &&
                          ::renameat(d_.folder.get(), oldName_.c_str(), d_.folder.get(), keptName.c_str()) == 0 &&
                          ::fsync(d_.folder.get()) == 0;
        return kept ? d_.resolved.parent_path() / keptName : Path();
    }
    bool removeCopy(InPlaceCopy copy) override
    {
        if (copy == InPlaceCopy::New) {
            d_.discardNext();
            return true;
        }
        ::unlinkat(d_.folder.get(), partialOldName_.c_str(), 0);
        return ::unlinkat(d_.folder.get(), oldName_.c_str(), 0) == 0 || errno == ENOENT;
    }
    Status syncFolder() override
    {
        return ::fsync(d_.folder.get()) == 0 ? Status{} : posix::folderNotSynced(errno);
    }
    Path copyPath(InPlaceCopy copy) override
    {
        return d_.resolved.parent_path() / (copy == InPlaceCopy::New ? newName_ : oldName_);
    }

private:
    ReplacementFile::Impl& d_;
    std::string stem_;
    std::string newName_;
    std::string partialOldName_;
    std::string oldName_;
    posix::Descriptor old_;

    Path copyStem() const { return d_.resolved.parent_path() / stem_; }
};

ReplacementFile::Impl::InPlace::InPlace(ReplacementFile::Impl& d)
    : d_(d), stem_(d.nextName.substr(0, d.nextName.size() - kPartialSuffix.size())),
      newName_(stem_ + std::string(kNewCopySuffix)),
      partialOldName_(stem_ + std::string(kOldCopySuffix) + std::string(kPartialSuffix)),
      oldName_(stem_ + std::string(kOldCopySuffix))
{
}

Status ReplacementFile::Impl::writeInPlace()
{
    InPlace site(*this);
    InPlaceEnd end;
    const Status status = os::writeInPlace(site, nextLength, nextSum.value(), expected, end);
    committed = end.written;
    keepCopies = end.keepCopies;
    return status;
}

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
    if (own) {
        // The name itself, which replaces a link rather than what it leads to.
        std::error_code error;
        d.resolved = std::filesystem::absolute(target, error);
        if (error)
            return posix::failure(error.value());
    } else if (Status resolved = posix::resolve(target, d.resolved); !resolved.ok()) {
        return resolved;
    }
    d.name = d.resolved.filename().string();
    d.folder = posix::Descriptor(::open(d.resolved.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!d.folder.valid())
        return posix::failure(errno);
    struct stat status {};
    if (::fstatat(d.folder.get(), d.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (own) {
            if (Status mine = posix::ownFileFault(status); !mine.ok())
                return mine;
        }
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
            return Status::of(Status::Changed);
    }
    d.expected = expected;
    return d.inPlace ? d.writeInPlace() : d.replaceTarget();
}

Status ReplacementFile::commitNew()
{
    Impl& d = *impl_;
    if (d.existing)
        return Status::of(Status::Changed);
    if (::fsync(d.next.get()) != 0)
        return posix::failure(errno);
    d.mustBeNew = true;
    return d.replaceTarget();
}

InputFile ReplacementFile::takeNewVersion()
{
    Impl& d = *impl_;
    struct stat status {};
    if (!d.committed || d.inPlace || !d.nextLock.valid() || ::fstat(d.nextLock.get(), &status) != 0)
        return {};
    d.next = posix::Descriptor();
    return InputFile::adopt(posix::systemFileOf(std::move(d.nextLock)), posix::identityFrom(status));
}

} // namespace hueloom::os
