#include "files/os/file_system.h"
#include "files/os/posix/posix_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>

#include <array>
#include <cstdio>
#include <random>
#include <vector>

namespace hueloom::os {
namespace {

// Our files beside a target are named ".~hueloom-TAG-RANDOM" plus a suffix:
// short whatever the target's name, and tied to it by TAG, so that the next
// save of that file can tell its own leftovers.
constexpr std::string_view kOurPrefix = ".~hueloom-";
constexpr std::string_view kNewVersionSuffix = ".tmp";  // renamed over the target
constexpr std::string_view kCopySuffix = ".new";        // the synced copy of an in-place write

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

std::string ourName(const std::string& tag, std::string_view suffix)
{
    static std::mt19937 random{std::random_device{}()};
    return std::string(kOurPrefix) + tag + '-' + hex8(std::uint32_t(random())) + std::string(suffix);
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

// Every extended attribute of `from`, ACLs among them, onto `to`.
Status copyAttributes(const Path& from, int to)
{
    std::vector<char> names;
    ssize_t size = 0;
    do {
        size = ::llistxattr(from.c_str(), nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? Status{} : posix::failure(errno);
        names.resize(std::size_t(size));
        size = ::llistxattr(from.c_str(), names.data(), names.size());
    } while (size < 0 && errno == ERANGE);
    if (size < 0)
        return posix::failure(errno);
    std::vector<char> value;
    for (const char* name = names.data(); name < names.data() + size; name += std::strlen(name) + 1) {
        ssize_t length = 0;
        do {
            length = ::lgetxattr(from.c_str(), name, nullptr, 0);
            if (length < 0)
                return posix::failure(errno);
            value.resize(std::size_t(length));
            length = ::lgetxattr(from.c_str(), name, value.data(), value.size());
        } while (length < 0 && errno == ERANGE);
        if (length < 0 || ::fsetxattr(to, name, value.data(), std::size_t(length), 0) != 0)
            return posix::failure(errno);
    }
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

} // namespace

struct ReplacementFile::Impl {
    Path resolved;
    std::string name;  // of the target within its folder
    std::string tag;
    posix::Descriptor folder;
    std::optional<struct stat> existing;

    posix::Descriptor next;  // the new version, or the copy for an in-place write
    std::string nextName;    // empty while the new version has no name
    bool unnamed = false;
    bool inPlace = false;
    posix::Descriptor target;  // for an in-place write
    bool writingInPlace = false;
    bool committed = false;

    Status createNext(bool mayBeUnnamed, std::string_view suffix);
    Status keepMetadata();
    Status replaceTarget();
    Status writeInPlace();
    void removeLeftovers();
    void discardNext();
};

Status ReplacementFile::Impl::createNext(bool mayBeUnnamed, std::string_view suffix)
{
    const mode_t privateMode = 0600;
    if (mayBeUnnamed && ::access("/proc/self/fd", X_OK) == 0) {
        // Unnamed until linked just before the rename: a kill leaves nothing.
        next = posix::Descriptor(::openat(folder.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, privateMode));
        unnamed = next.valid();
    }
    for (int attempt = 0; !next.valid() && attempt < 100; ++attempt) {
        nextName = ourName(tag, suffix);
        next = posix::Descriptor(::openat(folder.get(), nextName.c_str(),
                                          O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, privateMode));
        if (!next.valid()) {
            nextName.clear();
            if (errno != EEXIST)
                return posix::failure(errno);
        }
    }
    if (!next.valid())
        return posix::failure(EEXIST);
    // Held until the process ends: a lock that can be taken marks a leftover.
    if (::flock(next.get(), LOCK_EX) != 0)
        return posix::failure(errno);
    return {};
}

// The new version takes the target's owner, group, attributes and mode, or,
// where it cannot, the content is written in place instead.
Status ReplacementFile::Impl::keepMetadata()
{
    if (!existing) {
        if (::fchmod(next.get(), 0666 & ~currentUmask()) != 0)
            return posix::failure(errno);
        return {};
    }
    const struct stat& old = *existing;
    const mode_t mode = old.st_mode & 07777;
    bool kept = old.st_nlink == 1;
    // The owner first: a change of owner clears the set-id bits.
    kept = kept && ::fchown(next.get(), old.st_uid, old.st_gid) == 0;
    kept = kept && copyAttributes(resolved, next.get()).ok();
    kept = kept && ::fchmod(next.get(), mode) == 0;
    struct stat now {};
    kept = kept && ::fstat(next.get(), &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == mode;
    if (kept)
        return {};

    inPlace = true;
    target = posix::Descriptor(::openat(folder.get(), name.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!target.valid())
        return posix::failure(errno);
    if (::fstat(target.get(), &now) != 0)
        return posix::failure(errno);
    if (!S_ISREG(now.st_mode) || now.st_ino != old.st_ino || now.st_dev != old.st_dev)
        return {Status::Changed, "the file was replaced while it was opened"};
    discardNext();
    return createNext(false, kCopySuffix);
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
            nextName = ourName(tag, kNewVersionSuffix);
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

// The copy beside the target is whole and synced; from here on it is the one
// whole version until the target is, so a failure keeps it.
Status ReplacementFile::Impl::writeInPlace()
{
    writingInPlace = true;
    const auto keptCopy = [this](int error) {
        return Status::failed(std::string(std::strerror(error)) + "; the new content is whole in " +
                              (resolved.parent_path() / nextName).string());
    };
    std::vector<char> block(1 << 20);
    off_t at = 0;
    while (true) {
        const ssize_t got = posix::retryInterrupted([&] { return ::pread(next.get(), block.data(), block.size(), at); });
        if (got < 0)
            return keptCopy(errno);
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t wrote = posix::retryInterrupted(
                [&] { return ::pwrite(target.get(), block.data() + done, std::size_t(got - done), at + done); });
            if (wrote < 0)
                return keptCopy(errno);
            done += wrote;
        }
        at += got;
    }
    if (posix::retryInterrupted([&] { return ::ftruncate(target.get(), at); }) != 0 || ::fsync(target.get()) != 0)
        return keptCopy(errno);
    committed = true;
    ::unlinkat(folder.get(), nextName.c_str(), 0);
    nextName.clear();
    // Should the removal not survive a crash, the next save removes the copy.
    ::fsync(folder.get());
    return {};
}

// What killed saves of this file left: a new version nobody holds, or the
// copy of an in-place write that did finish.
void ReplacementFile::Impl::removeLeftovers()
{
    DIR* listing = ::fdopendir(::dup(folder.get()));
    if (!listing)
        return;
    const std::string ours = std::string(kOurPrefix) + tag + '-';
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view entryName = entry->d_name;
        const bool newVersion = endsWith(entryName, kNewVersionSuffix);
        if (!entryName.starts_with(ours) || !(newVersion || endsWith(entryName, kCopySuffix)))
            continue;
        const posix::Descriptor leftover(
            ::openat(folder.get(), entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        if (!leftover.valid() || ::flock(leftover.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        const posix::Descriptor current(
            ::openat(folder.get(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        if (newVersion || (current.valid() && sameContent(leftover.get(), current.get())))
            ::unlinkat(folder.get(), entry->d_name, 0);
    }
    ::closedir(listing);
}

ReplacementFile::ReplacementFile() : impl_(std::make_unique<Impl>()) {}

ReplacementFile::~ReplacementFile()
{
    if (!impl_->committed && !impl_->writingInPlace)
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

const Path& ReplacementFile::resolvedTarget() const
{
    return impl_->resolved;
}

std::optional<FileIdentity> ReplacementFile::targetIdentity() const
{
    if (!impl_->existing)
        return std::nullopt;
    return posix::identityFrom(*impl_->existing);
}

} // namespace hueloom::os
