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
#include <map>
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

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

Descriptor openIn(int folder, const std::string& name, int flags)
{
    return Descriptor(retryInterrupted(
        [&] { return ::openat(folder, name.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC); }));
}

bool isHeldByLiveSave(int folder, const std::string& name)
{
    const Descriptor file = openIn(folder, name, O_RDONLY);
    return file.valid() && ::flock(file.get(), LOCK_EX | LOCK_NB) != 0;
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

Status checksumOf(int fd, std::uint64_t length, Checksum& sum)
{
    std::vector<char> block(kBlock);
    for (std::uint64_t at = 0; at < length;) {
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(block.size(), length - at));
        const ssize_t got = retryInterrupted([&] { return ::pread(fd, block.data(), wanted, off_t(at)); });
        if (got < 0)
            return failure(errno);
        if (got == 0)
            return failure(EIO);  // shorter than it said
        sum.add(std::string_view(block.data(), std::size_t(got)));
        at += std::uint64_t(got);
    }
    return {};
}

struct Copy {
    std::string name;
    Path path;
    bool present = false;
    Descriptor fd;
    CopyFault fault = CopyFault::None;
    std::uint64_t length = 0;  // of the content before the trailer
    std::uint64_t checksum = 0;
};

Copy inspect(int folder, const Path& folderPath, std::string name, CopyTrailer::Role role,
             const struct stat& target, std::uint64_t generation)
{
    Copy copy;
    copy.path = folderPath / name;
    copy.name = std::move(name);
    struct stat entry {};
    if (::fstatat(folder, copy.name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        copy.fault = CopyFault::Missing;
        return copy;
    }
    copy.present = true;
    if (S_ISREG(entry.st_mode)) {
        copy.fd = openIn(folder, copy.name, O_RDONLY);
        if (!copy.fd.valid() || ::fstat(copy.fd.get(), &entry) != 0) {
            copy.fault = CopyFault::Unreadable;
            return copy;
        }
    }
    if (copy.fault = faultOf(factsOf(entry, target)); copy.fault != CopyFault::None)
        return copy;
    const std::uint64_t size = std::uint64_t(entry.st_size);
    if (size < CopyTrailer::kSize) {
        copy.fault = CopyFault::ForAnotherFile;
        return copy;
    }
    copy.length = size - CopyTrailer::kSize;
    std::array<char, CopyTrailer::kSize> bytes{};
    Checksum sum;
    if (retryInterrupted([&] { return ::pread(copy.fd.get(), bytes.data(), bytes.size(), off_t(copy.length)); }) !=
            ssize_t(bytes.size()) ||
        !checksumOf(copy.fd.get(), copy.length, sum).ok()) {
        copy.fault = CopyFault::Unreadable;
        return copy;
    }
    copy.checksum = sum.value();
    copy.fault = faultOf(CopyTrailer::decode(std::string_view(bytes.data(), bytes.size())), role,
                         std::uint64_t(target.st_ino), generation, copy.length, copy.checksum);
    return copy;
}

// The file's own content takes the copy's. Written through a descriptor of
// its own on the very file held, whichever name led to it.
Status writeFromCopy(int target, const Copy& copy)
{
    Descriptor writable(::open(("/proc/self/fd/" + std::to_string(target)).c_str(), O_RDWR | O_CLOEXEC));
    if (!writable.valid())
        return failure(errno);
    struct stat a {}, b {};
    if (::fstat(writable.get(), &a) != 0 || ::fstat(target, &b) != 0 || !sameFile(a, b))
        return failure(ESTALE);
    if (Status copied = copyContent(copy.fd.get(), writable.get(), copy.length); !copied.ok())
        return copied;
    return ::fsync(writable.get()) == 0 ? Status{} : failure(errno);
}

bool holds(int target, const Copy& copy)
{
    struct stat status {};
    Checksum sum;
    return ::fstat(target, &status) == 0 && std::uint64_t(status.st_size) == copy.length &&
           checksumOf(target, copy.length, sum).ok() && sum.value() == copy.checksum;
}

// The copies of one save: beside the name opened, or where the mark says.
struct Stem {
    int folder = -1;
    Path folderPath;
    std::string stem;
    bool hasNew = false;
    bool hasOld = false;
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

Status setCutMark(int fd, const std::string& stemPath)
{
    if (::fsetxattr(fd, kCutMarkAttribute, stemPath.data(), stemPath.size(), 0) != 0)
        return failure(errno);
    return ::fsync(fd) == 0 ? Status{} : failure(errno);
}

void removeCutMark(int fd)
{
    if (::fremovexattr(fd, kCutMarkAttribute) == 0)
        ::fsync(fd);
}

// What each copy is for the decision is in cut_save.cpp; here they are found
// and acted on. The mark names the copies of a write in place wherever the
// file was opened from; without marks (a file system that keeps none), both
// copies beside the name stand for it. Copies of a save that never marked
// the file, or finished, are leftovers. The old copy goes first, and on disk
// before the mark and then the new copy go.
Status tidyBeside(int folder, const Path& folderPath, const std::string& name, int target, CutSave& did,
                  std::vector<IgnoredCopy>& ignored)
{
    did = CutSave::None;
    struct stat targetStatus {};
    if (::fstat(target, &targetStatus) != 0)
        return failure(errno);
    const std::uint64_t generation = generationOf(target);

    std::string markedStem;
    const Mark mark = readCutMark(target, markedStem);
    std::vector<Stem> stems;
    Descriptor markedFolder;
    if (mark == Mark::Present) {
        const Path marked(markedStem);
        if (!marked.is_absolute() || !marked.filename().string().starts_with(kOurPrefix))
            return Status::failed("a save of it was cut off, and the mark it left names no copies of ours: " +
                                  markedStem);
        markedFolder = Descriptor(::open(marked.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!markedFolder.valid())
            return Status::failed("a save of it was cut off, and the folder of its copies cannot be opened: " +
                                  marked.parent_path().string() + ": " + std::strerror(errno));
        stems.push_back({markedFolder.get(), marked.parent_path(), marked.filename().string(), true, true});
    }

    std::vector<std::string> partial;
    if (DIR* listing = ::fdopendir(::dup(folder))) {
        ::rewinddir(listing);  // a duplicate shares where the last listing ended
        const std::string ours = ourPrefixFor(name);
        std::map<std::string, Stem> beside;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string_view found = entry->d_name;
            if (!found.starts_with(ours))
                continue;
            const auto stemOf = [&](std::string_view suffix) -> Stem& {
                const std::string stem(found.substr(0, found.size() - suffix.size()));
                Stem& s = beside[stem];
                s.folder = folder;
                s.folderPath = folderPath;
                s.stem = stem;
                return s;
            };
            if (endsWith(found, kPartialSuffix))
                partial.emplace_back(found);
            else if (endsWith(found, kNewCopySuffix))
                stemOf(kNewCopySuffix).hasNew = true;
            else if (endsWith(found, kOldCopySuffix))
                stemOf(kOldCopySuffix).hasOld = true;
        }
        ::closedir(listing);
        for (auto& [stem, found] : beside)
            if (stems.empty() || stems.front().folderPath != folderPath || stems.front().stem != stem)
                stems.push_back(std::move(found));
    }

    const auto ignore = [&ignored](const Copy& copy) {
        if (copy.present && copy.fault != CopyFault::None)
            ignored.push_back({copy.path, copy.fault});
    };
    for (const std::string& leftover : partial) {
        if (isHeldByLiveSave(folder, leftover))
            continue;
        struct stat status {};
        if (::fstatat(folder, leftover.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (const CopyFault fault = faultOf(factsOf(status, targetStatus)); fault == CopyFault::None)
            ::unlinkat(folder, leftover.c_str(), 0);
        else
            ignored.push_back({folderPath / leftover, fault});
    }

    for (const Stem& s : stems) {
        const std::string newName = s.stem + std::string(kNewCopySuffix);
        const std::string oldName = s.stem + std::string(kOldCopySuffix);
        if ((s.hasNew && isHeldByLiveSave(s.folder, newName)) || (s.hasOld && isHeldByLiveSave(s.folder, oldName)))
            continue;
        const bool byMark = mark == Mark::Present && s.folder == markedFolder.get();
        const Copy next = inspect(s.folder, s.folderPath, newName, CopyTrailer::Role::New, targetStatus, generation);
        const Copy old = inspect(s.folder, s.folderPath, oldName, CopyTrailer::Role::Old, targetStatus, generation);
        const bool cut = byMark || (mark == Mark::Unsupported && next.present && old.present);
        CutAction action = decideCutSave(cut, next.fault, old.fault);
        if (action == CutAction::TakeNew && !holds(target, next)) {
            if (writeFromCopy(target, next).ok())
                did = CutSave::Finished;
            else
                action = decideCutSave(cut, CopyFault::Unreadable, old.fault);
        }
        if (action == CutAction::TakeOld && !holds(target, old)) {
            if (const Status undone = writeFromCopy(target, old); !undone.ok())
                return Status::failed("a save of it was cut off and could not be undone (" + undone.reason +
                                      "); its old version is whole in " + old.path.string());
            did = CutSave::Undone;
        }
        ignore(next);
        ignore(old);
        if (action == CutAction::Refuse)
            return Status::failed("a save of it was cut off, and no copy it kept can be trusted: " +
                                  next.path.string() + ", " + old.path.string());
        if (old.present && old.fault == CopyFault::None &&
            (::unlinkat(s.folder, oldName.c_str(), 0) != 0 || ::fsync(s.folder) != 0))
            continue;
        if (byMark)
            removeCutMark(target);
        if (next.present && next.fault == CopyFault::None)
            ::unlinkat(s.folder, newName.c_str(), 0);
    }
    return {};
}

} // namespace hueloom::os::posix
