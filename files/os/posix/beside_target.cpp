#include "files/os/posix/beside_target.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

namespace hueloom::os::posix {
namespace {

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

struct CopyPair {
    bool hasNew = false;
    bool hasOld = false;
};

bool sameContent(int a, int b)
{
    std::vector<char> left(1 << 16), right(1 << 16);
    for (off_t at = 0;; at += off_t(left.size())) {
        const ssize_t l = retryInterrupted([&] { return ::pread(a, left.data(), left.size(), at); });
        const ssize_t r = retryInterrupted([&] { return ::pread(b, right.data(), right.size(), at); });
        if (l < 0 || l != r || std::memcmp(left.data(), right.data(), std::size_t(l)) != 0)
            return false;
        if (l == 0)
            return true;
    }
}

bool isHeldByLiveSave(int folder, const std::string& name)
{
    const Descriptor file = openIn(folder, name, O_RDONLY);
    return file.valid() && ::flock(file.get(), LOCK_EX | LOCK_NB) != 0;
}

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

Status copyContent(int from, int to)
{
    std::vector<char> block(1 << 20);
    off_t at = 0;
    while (true) {
        const ssize_t got = retryInterrupted([&] { return ::pread(from, block.data(), block.size(), at); });
        if (got < 0)
            return failure(errno);
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t wrote = retryInterrupted(
                [&] { return ::pwrite(to, block.data() + done, std::size_t(got - done), at + done); });
            if (wrote < 0)
                return failure(errno);
            done += wrote;
        }
        at += got;
    }
    if (retryInterrupted([&] { return ::ftruncate(to, at); }) != 0 || ::fsync(to) != 0)
        return failure(errno);
    return {};
}

// The copies of a write in place say where it was cut off:
// - both: the target may be half written. The new copy was whole before the
//   old one got its name, so the target takes the new one (or, if that cannot
//   be read, the old one again);
// - the new one alone: the target was not touched yet, or was finished;
// - the old one alone: never left by a save, which removes it first; it goes
//   only while the target equals it.
Status tidyBeside(int folder, const Path& folderPath, const std::string& name, int target, CutSave& did)
{
    did = CutSave::None;
    DIR* listing = ::fdopendir(::dup(folder));
    if (!listing)
        return {};  // a folder that cannot be listed holds nothing we can find
    const std::string ours = ourPrefixFor(name);
    std::vector<std::string> partial;
    std::map<std::string, CopyPair> pairs;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view found = entry->d_name;
        if (!found.starts_with(ours))
            continue;
        if (endsWith(found, kPartialSuffix))
            partial.emplace_back(found);
        else if (endsWith(found, kNewCopySuffix))
            pairs[std::string(found.substr(0, found.size() - kNewCopySuffix.size()))].hasNew = true;
        else if (endsWith(found, kOldCopySuffix))
            pairs[std::string(found.substr(0, found.size() - kOldCopySuffix.size()))].hasOld = true;
    }
    ::closedir(listing);

    const auto remove = [folder](const std::string& leftover) { ::unlinkat(folder, leftover.c_str(), 0); };
    for (const std::string& leftover : partial)
        if (!isHeldByLiveSave(folder, leftover))
            remove(leftover);

    for (const auto& [stem, pair] : pairs) {
        const std::string newName = stem + std::string(kNewCopySuffix);
        const std::string oldName = stem + std::string(kOldCopySuffix);
        if ((pair.hasNew && isHeldByLiveSave(folder, newName)) || (pair.hasOld && isHeldByLiveSave(folder, oldName)))
            continue;
        const std::string newPath = (folderPath / newName).string();
        const std::string oldPath = (folderPath / oldName).string();
        if (!pair.hasOld) {
            remove(newName);
            continue;
        }
        const Descriptor old = openIn(folder, oldName, O_RDONLY);
        if (!pair.hasNew) {
            if (!old.valid() || !sameContent(old.get(), target))
                return Status::failed("a save of it was cut off, and its old version is kept in " + oldPath +
                                      "; compare the two and remove that copy");
            remove(oldName);
            continue;
        }
        const Descriptor next = openIn(folder, newName, O_RDONLY);
        const Status nextOpened = next.valid() ? Status{} : failure(errno);
        if (!next.valid() || !sameContent(next.get(), target)) {
            // Written through a second descriptor: the one held is read-only.
            const Descriptor writable = openIn(folder, name, O_RDWR);
            struct stat a {}, b {};
            const bool same = writable.valid() && ::fstat(writable.get(), &a) == 0 && ::fstat(target, &b) == 0 &&
                              sameFile(a, b);
            const Status finished = !writable.valid() ? failure(errno)
                                    : !same          ? failure(ESTALE)
                                    : next.valid()   ? copyContent(next.get(), writable.get())
                                                     : nextOpened;
            if (finished.ok())
                did = CutSave::Finished;
            else if (same && old.valid() && copyContent(old.get(), writable.get()).ok())
                did = CutSave::Undone;
            else
                return Status::failed("a save of it was cut off and could not be finished (" + finished.reason +
                                      "); its new version is whole in " + newPath + " and its old one in " +
                                      oldPath);
        }
        // The old copy goes first, and on disk before the new one goes: a
        // new copy alone marks a finished write.
        if (::unlinkat(folder, oldName.c_str(), 0) == 0 && ::fsync(folder) == 0)
            remove(newName);
    }
    return {};
}

} // namespace hueloom::os::posix
