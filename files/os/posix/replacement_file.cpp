#include "files/os/file_system.h"
#include "files/os/posix/file_metadata.h"
#include "files/os/posix/posix_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>

#include <array>
#include <cstdio>
#include <random>
#include <set>
#include <vector>

namespace hueloom::os {
namespace {

// Our files beside a target are named ".~hueloom-TAG-RANDOM" plus a suffix:
// short whatever the target's name, and tied to it by TAG, so that the next
// save of that file can tell its own leftovers.
constexpr std::string_view kOurPrefix = ".~hueloom-";
constexpr std::string_view kNewVersionSuffix = ".tmp";  // renamed over the target
// An in-place write keeps both versions beside the target until it is done.
constexpr std::string_view kNewCopySuffix = ".new";
constexpr std::string_view kOldCopySuffix = ".old";

std::string hex8(std::uint32_t value)
{
    std::array<char, 9> text{};
    std::snprintf(text.data(), text.size(), "%08x", value);
    return text.data();
}

std::string tagOf(const std::string& name)
{
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return hex8(hash);
}

std::string randomPart()
{
    static std::mt19937 random{std::random_device{}()};
    return hex8(std::uint32_t(random()));
}

std::string ourName(const std::string& tag, const std::string& random, std::string_view suffix)
{
    return std::string(kOurPrefix) + tag + '-' + random + std::string(suffix);
}

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Through the kernel: links, "..", links to folders, all as an open would
// see them. A target that does not exist yet needs an existing folder.
Status resolve(const Path& target, Path& resolved)
{
    if (target.empty())
        return posix::failure(ENOENT);
    if (char* real = ::realpath(target.c_str(), nullptr)) {
        resolved = real;
        std::free(real);
        return {};
    }
    if (errno != ENOENT)
        return posix::failure(errno);
    struct stat link {};
    if (::lstat(target.c_str(), &link) == 0)
        return posix::failure(ENOENT);  // a link to nothing
    const Path parent = target.has_parent_path() ? target.parent_path() : Path(".");
    char* real = ::realpath(parent.c_str(), nullptr);
    if (!real)
        return posix::failure(errno);
    resolved = Path(real) / target.filename();
    std::free(real);
    return {};
}

Status writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t wrote = posix::retryInterrupted([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (wrote < 0)
            return posix::failure(errno);
        bytes.remove_prefix(std::size_t(wrote));
    }
    return {};
}

bool sameContent(int a, int b)
{
    std::vector<char> left(1 << 16), right(1 << 16);
    for (off_t at = 0;; at += off_t(left.size())) {
        const ssize_t l = posix::retryInterrupted([&] { return ::pread(a, left.data(), left.size(), at); });
        const ssize_t r = posix::retryInterrupted([&] { return ::pread(b, right.data(), right.size(), at); });
        if (l < 0 || l != r || std::memcmp(left.data(), right.data(), std::size_t(l)) != 0)
            return false;
        if (l == 0)
            return true;
    }
}

// The whole of `from` into `to`, synced; 0 or the errno of the failure.
int copyContent(int from, int to)
{
    std::vector<char> block(1 << 20);
    off_t at = 0;
    while (true) {
        const ssize_t got = posix::retryInterrupted([&] { return ::pread(from, block.data(), block.size(), at); });
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t wrote = posix::retryInterrupted(
                [&] { return ::pwrite(to, block.data() + done, std::size_t(got - done), at + done); });
            if (wrote < 0)
                return errno;
            done += wrote;
        }
        at += got;
    }
    if (posix::retryInterrupted([&] { return ::ftruncate(to, at); }) != 0 || ::fsync(to) != 0)
        return errno;
    return 0;
}

} // namespace

struct ReplacementFile::Impl {
    Path resolved;
    std::string name;  // of the target within its folder
    std::string tag;
    posix::Descriptor folder;
    std::optional<struct stat> existing;
    posix::KeptMetadata kept;  // of the existing target

    posix::Descriptor next;  // the new version, or its copy for an in-place write
    std::string nextName;    // empty while the new version has no name
    bool unnamed = false;
    bool inPlace = false;
    posix::Descriptor target;  // for an in-place write
    bool committed = false;
    bool keepCopies = false;  // the only whole versions left after a failure

    Status createNext(bool mayBeUnnamed, std::string_view suffix);
    Status createNamed(std::string_view suffix, posix::Descriptor& file, std::string& fileName);
    Status keepMetadata();
    Status replaceTarget();
    Status writeInPlace();
    void removeLeftovers();
    void discardNext();
};

Status ReplacementFile::Impl::createNamed(std::string_view suffix, posix::Descriptor& file, std::string& fileName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        fileName = ourName(tag, randomPart(), suffix);
        file = posix::Descriptor(::openat(folder.get(), fileName.c_str(),
                                          O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.valid())
            break;
        fileName.clear();
        if (errno != EEXIST)
            return posix::failure(errno);
    }
    if (!file.valid())
        return posix::failure(EEXIST);
    // Held until the process ends: a lock that can be taken marks a leftover.
    if (::flock(file.get(), LOCK_EX) != 0)
        return posix::failure(errno);
    return {};
}

Status ReplacementFile::Impl::createNext(bool mayBeUnnamed, std::string_view suffix)
{
    if (mayBeUnnamed && ::access("/proc/self/fd", X_OK) == 0) {
        // Unnamed until linked just before the rename: a kill leaves nothing.
        next = posix::Descriptor(::openat(folder.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
        unnamed = next.valid();
        if (unnamed && ::flock(next.get(), LOCK_EX) != 0)
            return posix::failure(errno);
    }
    return unnamed ? Status{} : createNamed(suffix, next, nextName);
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
    if (kept.status.st_ino != old.st_ino || kept.status.st_dev != old.st_dev)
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
    if (!S_ISREG(now.st_mode) || now.st_ino != old.st_ino || now.st_dev != old.st_dev)
        return {Status::Changed, "the file was replaced while it was opened"};
    discardNext();
    return createNext(false, kNewCopySuffix);
}

void ReplacementFile::Impl::discardNext()
{
    if (!nextName.empty())
        ::unlinkat(folder.get(), nextName.c_str(), 0);
    nextName.clear();
    next = posix::Descriptor();
    unnamed = false;
}

Status ReplacementFile::Impl::replaceTarget()
{
    if (unnamed) {
        const std::string self = "/proc/self/fd/" + std::to_string(next.get());
        for (int attempt = 0; nextName.empty() && attempt < 100; ++attempt) {
            nextName = ourName(tag, randomPart(), kNewVersionSuffix);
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
    if (::renameat(folder.get(), nextName.c_str(), folder.get(), name.c_str()) != 0)
        return posix::failure(errno);
    nextName.clear();
    committed = true;
    if (::fsync(folder.get()) != 0)
        return Status::failed("the new file is in place, but its folder could not be synced: " +
                              std::string(std::strerror(errno)));
    return {};
}

// The new version is whole and synced beside the target. A synced copy of
// the old one joins it, under its final name only once whole, before the
// target is touched: a crash then leaves both whole, and a failure puts the
// old one back.
Status ReplacementFile::Impl::writeInPlace()
{
    const std::string stem = nextName.substr(0, nextName.size() - kNewCopySuffix.size());
    const std::string partialName = stem + std::string(kOldCopySuffix) + std::string(kNewVersionSuffix);
    const std::string oldName = stem + std::string(kOldCopySuffix);
    posix::Descriptor old(
        ::openat(folder.get(), partialName.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!old.valid())
        return posix::failure(errno);
    int error = ::flock(old.get(), LOCK_EX) == 0 ? copyContent(target.get(), old.get()) : errno;
    if (error == 0 && ::renameat(folder.get(), partialName.c_str(), folder.get(), oldName.c_str()) != 0)
        error = errno;
    if (error == 0 && ::fsync(folder.get()) != 0)
        error = errno;
    if (error != 0) {
        ::unlinkat(folder.get(), partialName.c_str(), 0);
        ::unlinkat(folder.get(), oldName.c_str(), 0);
        return posix::failure(error);
    }
    if ((error = copyContent(next.get(), target.get())) != 0) {
        if (copyContent(old.get(), target.get()) != 0) {
            keepCopies = true;
            return Status::failed(std::string(std::strerror(error)) + "; the old content is whole in " +
                                  (resolved.parent_path() / oldName).string() + ", the new in " +
                                  (resolved.parent_path() / nextName).string());
        }
        posix::applyAfterContent(target.get(), kept);  // the old content is back; its bits too, where they can be
        ::unlinkat(folder.get(), oldName.c_str(), 0);
        return posix::failure(error);
    }
    committed = true;
    const Status restored = posix::applyAfterContent(target.get(), kept);
    // A copy whose removal fails or does not survive a crash is removed by
    // the next save.
    ::unlinkat(folder.get(), oldName.c_str(), 0);
    discardNext();
    if (!restored.ok())
        return Status::failed("the new content is in place, but " + restored.reason);
    return {};
}

// What earlier saves of this file left (killed, or a removal failed). Taken
// only when no running save holds it:
// - a ".tmp" file: a new version or a copy not yet whole;
// - a ".new" copy alone: the in-place write never began, or ended;
// - an ".old" copy alone: the in-place write ended;
// - both: the target may be half-written; they go once it is whole again
//   (equal to one of them), else they are the versions to recover from.
void ReplacementFile::Impl::removeLeftovers()
{
    DIR* listing = ::fdopendir(::dup(folder.get()));
    if (!listing)
        return;
    const std::string ours = std::string(kOurPrefix) + tag + '-';
    std::set<std::string> names;
    while (const dirent* entry = ::readdir(listing))
        if (std::string_view(entry->d_name).starts_with(ours))
            names.insert(entry->d_name);
    ::closedir(listing);

    const auto openUnheld = [this](const std::string& leftover) {
        posix::Descriptor file(
            ::openat(folder.get(), leftover.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        if (file.valid() && ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            return posix::Descriptor();
        return file;
    };
    const auto remove = [this](const std::string& leftover) { ::unlinkat(folder.get(), leftover.c_str(), 0); };
    const posix::Descriptor current(
        ::openat(folder.get(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    for (const std::string& leftover : names) {
        const bool isNew = endsWith(leftover, kNewCopySuffix);
        const bool isOld = endsWith(leftover, kOldCopySuffix);
        const posix::Descriptor file = openUnheld(leftover);
        if (!file.valid()) {
            continue;
        } else if (endsWith(leftover, kNewVersionSuffix)) {
            remove(leftover);
        } else if (isNew || isOld) {
            const std::string stem = leftover.substr(0, leftover.size() - (isNew ? kNewCopySuffix : kOldCopySuffix).size());
            const std::string partner = stem + std::string(isNew ? kOldCopySuffix : kNewCopySuffix);
            const posix::Descriptor other = openUnheld(partner);
            const bool alone = !names.contains(partner);
            const bool whole = current.valid() && (sameContent(file.get(), current.get()) ||
                                                   (other.valid() && sameContent(other.get(), current.get())));
            if (alone || whole) {
                remove(leftover);
                if (!alone)
                    remove(partner);
            }
        }
    }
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
    if (Status resolved = resolve(target, d.resolved); !resolved.ok())
        return resolved;
    d.name = d.resolved.filename().string();
    d.tag = tagOf(d.name);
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
    if (Status created = d.createNext(true, kNewVersionSuffix); !created.ok())
        return created;
    return d.keepMetadata();
}

Status ReplacementFile::write(std::string_view bytes)
{
    return writeAll(impl_->next.get(), bytes);
}

Status ReplacementFile::commit(const std::optional<FileIdentity>& expected)
{
    Impl& d = *impl_;
    if (!d.inPlace) {
        if (Status restored = posix::applyAfterContent(d.next.get(), d.kept); !restored.ok())
            return restored;
    }
    if (::fsync(d.next.get()) != 0)
        return posix::failure(errno);
    if (expected) {
        struct stat now {};
        const bool exists = ::fstatat(d.folder.get(), d.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
        if (!exists && errno != ENOENT)
            return posix::failure(errno);
        if (!exists || posix::identityFrom(now) != *expected)
            return {Status::Changed, "the file was changed by another program"};
    }
    const Status replaced = d.inPlace ? d.writeInPlace() : d.replaceTarget();
    if (d.committed)
        d.removeLeftovers();
    return replaced;
}

} // namespace hueloom::os
