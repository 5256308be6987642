#include "files/os/posix/beside_target.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace hueloom::os::posix {
namespace {

constexpr std::size_t kBlock = std::size_t(1) << 20;

std::string hex8(std::uint32_t value)
{
    std::array<char, 9> text{};
    std::snprintf(text.data(), text.size(), "%08x", value);
    return text.data();
}

Descriptor openIn(int folder, const std::string& name, int flags)
{
    return Descriptor(retryInterrupted(
        [&] { return ::openat(folder, name.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC); }));
}

// Only a copy this user, the file's owner or root made, that no one else
// may change and that has no other name, is taken at its word.
CopyFacts factsOf(const struct stat& copy, const struct stat& target)
{
    CopyFacts facts;
    facts.regular = S_ISREG(copy.st_mode);
    facts.links = copy.st_nlink;
    facts.othersMayWrite = (copy.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    facts.trustedOwner = copy.st_uid == ::geteuid() || copy.st_uid == target.st_uid || copy.st_uid == 0;
    return facts;
}

class PosixReadable : public CutSaveSite::Readable {
public:
    explicit PosixReadable(Descriptor fd) : fd_(std::move(fd)) {}
    std::optional<std::size_t> readAt(std::uint64_t at, char* into, std::size_t size) override
    {
        const ssize_t got = retryInterrupted([&] { return ::pread(fd_.get(), into, size, off_t(at)); });
        return got < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(got));
    }
    int fd() const { return fd_.get(); }

private:
    Descriptor fd_;
};

// The file held, by a descriptor of its own: the recovery's reads move no
// position of the one held.
class PosixSite : public CutSaveSite {
public:
    PosixSite(int target, Path folderPath, std::string name)
        : folderPath_(std::move(folderPath)), name_(std::move(name)),
          file_(Descriptor(::fcntl(target, F_DUPFD_CLOEXEC, 0)))
    {
        ::fstat(target, &target_);
        generation_ = generationOf(target);
    }

    Mark readMark(std::string& stemPath) override { return readCutMark(file_.fd(), stemPath); }
    bool removeMark() override { return removeCutMark(file_.fd()); }
    std::uint64_t fileNumber() override { return std::uint64_t(target_.st_ino); }
    std::uint64_t generation() override { return generation_; }
    Readable& file() override { return file_; }
    std::uint64_t fileSize() override
    {
        struct stat now {};
        return ::fstat(file_.fd(), &now) == 0 ? std::uint64_t(now.st_size) : UINT64_MAX;
    }
    Path ourPrefixBeside() override { return folderPath_ / ourPrefixFor(name_); }

    std::vector<Path> entriesStartingWith(const Path& prefix) override
    {
        std::vector<Path> found;
        const Descriptor folder(::open(prefix.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        DIR* listing = folder.valid() ? ::fdopendir(::dup(folder.get())) : nullptr;
        if (!listing)
            return found;  // a folder that cannot be listed holds nothing we can find
        const std::string start = prefix.filename().string();
        while (const dirent* entry = ::readdir(listing))
            if (std::string_view(entry->d_name).starts_with(start))
                found.push_back(prefix.parent_path() / entry->d_name);
        ::closedir(listing);
        return found;
    }

    bool heldByLiveSave(const Path& copy) override
    {
        const Descriptor file = openIn(AT_FDCWD, copy.string(), O_RDONLY);
        return file.valid() && ::flock(file.get(), LOCK_EX | LOCK_NB) != 0;
    }

    Found find(const Path& copy) override
    {
        Found found;
        struct stat entry {};
        if (::lstat(copy.c_str(), &entry) != 0)
            return found;
        found.present = true;
        if (S_ISREG(entry.st_mode)) {
            Descriptor fd = openIn(AT_FDCWD, copy.string(), O_RDONLY);
            if (fd.valid() && ::fstat(fd.get(), &entry) == 0)
                found.file = std::make_unique<PosixReadable>(std::move(fd));
        }
        found.facts = factsOf(entry, target_);
        found.size = std::uint64_t(entry.st_size);
        return found;
    }

    // Written through a descriptor of its own on the very file held,
    // whichever name led to it.
    Status takeContent(Readable& copy, std::uint64_t length) override
    {
        Descriptor writable(::open(("/proc/self/fd/" + std::to_string(file_.fd())).c_str(), O_RDWR | O_CLOEXEC));
        if (!writable.valid())
            return failure(errno);
        struct stat now {};
        if (::fstat(writable.get(), &now) != 0 || !sameFile(now, target_))
            return failure(ESTALE);
        if (Status copied = copyContent(static_cast<PosixReadable&>(copy).fd(), writable.get(), length); !copied.ok())
            return copied;
        return ::fsync(writable.get()) == 0 ? Status{} : failure(errno);
    }

    bool remove(const Path& copy) override { return ::unlink(copy.c_str()) == 0; }

    bool syncFolderOf(const Path& copy) override
    {
        const Descriptor folder(::open(copy.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        return folder.valid() && ::fsync(folder.get()) == 0;
    }

private:
    Path folderPath_;
    std::string name_;
    PosixReadable file_;
    struct stat target_ {};
    std::uint64_t generation_ = 0;
};

} // namespace

std::string newStem(const std::string& targetName)
{
    static std::mt19937 random{std::random_device{}()};
    return ourPrefixFor(targetName) + hex8(std::uint32_t(random()));
}

Status resolve(const Path& target, Path& resolved)
{
    if (target.empty())
        return failure(ENOENT);
    if (char* real = ::realpath(target.c_str(), nullptr)) {
        resolved = real;
        std::free(real);
        return {};
    }
    if (errno == ENAMETOOLONG) {
        // Longer in full than the system's limit, but it opens as given:
        // the kernel resolves the folder when it is opened by that text,
        // and the file itself must not be a link, which would lead elsewhere.
        struct stat file {};
        if (::lstat(target.c_str(), &file) != 0 || S_ISLNK(file.st_mode))
            return failure(ENAMETOOLONG);
        resolved = target.has_parent_path() ? target : Path(".") / target;
        return {};
    }
    if (errno != ENOENT)
        return failure(errno);
    struct stat link {};
    if (::lstat(target.c_str(), &link) == 0)
        return failure(ENOENT);  // a link to nothing
    const Path parent = target.has_parent_path() ? target.parent_path() : Path(".");
    char* real = ::realpath(parent.c_str(), nullptr);
    if (!real)
        return failure(errno);
    resolved = Path(real) / target.filename();
    std::free(real);
    return {};
}

Status copyContent(int from, int to, std::uint64_t length, Checksum* sum, bool cut)
{
    std::vector<char> block(kBlock);
    std::uint64_t at = 0;
    while (at < length) {
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(block.size(), length - at));
        const ssize_t got = retryInterrupted([&] { return ::pread(from, block.data(), wanted, off_t(at)); });
        if (got < 0)
            return failure(errno);
        if (got == 0)
            break;
        if (sum)
            sum->add(std::string_view(block.data(), std::size_t(got)));
        for (ssize_t done = 0; done < got;) {
            const ssize_t wrote = retryInterrupted(
                [&] { return ::pwrite(to, block.data() + done, std::size_t(got - done), off_t(at) + done); });
            if (wrote < 0)
                return failure(errno);
            done += wrote;
        }
        at += std::uint64_t(got);
    }
    if (cut && retryInterrupted([&] { return ::ftruncate(to, off_t(at)); }) != 0)
        return failure(errno);
    return {};
}

std::uint64_t generationOf(int fd)
{
    int generation = 0;
    return ::ioctl(fd, FS_IOC_GETVERSION, &generation) == 0 ? std::uint64_t(unsigned(generation)) : 0;
}

Mark readCutMark(int fd, std::string& stemPath)
{
    std::array<char, 4096> value{};
    const ssize_t length = ::fgetxattr(fd, kCutMarkAttribute, value.data(), value.size());
    if (length < 0)
        return errno == ENODATA ? Mark::Absent : errno == ERANGE ? Mark::Present : Mark::Unsupported;
    stemPath.assign(value.data(), std::size_t(length));
    return Mark::Present;
}

bool removeCutMark(int fd)
{
    return (::fremovexattr(fd, kCutMarkAttribute) == 0 || errno == ENODATA) && ::fsync(fd) == 0;
}

Status tidyBeside(int target, const Path& folderPath, const std::string& name, CutSave& did,
                  std::vector<IgnoredCopy>& ignored)
{
    PosixSite site(target, folderPath, name);
    return recoverCutSave(site, did, ignored);
}

bool cutSaveLeftBeside(int target, const Path& folderPath, const std::string& name)
{
    PosixSite site(target, folderPath, name);
    return cutSaveLeftBehind(site);
}

} // namespace hueloom::os::posix
