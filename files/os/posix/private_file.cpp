#include "files/os/private_file.h"

#include "files/os/beside_names.h"
#include "files/os/posix/posix_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

namespace hueloom::os {
namespace {

// A save of the preferences takes milliseconds; a lock held longer is stuck,
// and the window must not wait on it to appear.
constexpr auto kSaveWait = std::chrono::seconds(2);
constexpr auto kLockPoll = std::chrono::milliseconds(5);

struct Place {
    posix::Descriptor folder;
    std::string name;
};

Status placeOf(const Path& path, Place& place)
{
    const Path parent = path.has_parent_path() ? path.parent_path() : Path(".");
    place.folder = posix::Descriptor(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!place.folder.valid())
        return posix::failure(errno);
    place.name = path.filename().string();
    return {};
}

std::vector<std::string> namesBeside(const Place& place, std::string_view suffix)
{
    std::vector<std::string> names;
    DIR* listing = ::fdopendir(::dup(place.folder.get()));
    if (!listing)
        return names;
    const std::string ours = ourPrefixFor(place.name);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view found = entry->d_name;
        if (found.starts_with(ours) && found.ends_with(suffix))
            names.emplace_back(found);
    }
    ::closedir(listing);
    return names;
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

// Locked at once, so that removeLeftovers sees a live creation as one.
posix::Descriptor createNamed(const Place& place, std::string& partialName)
{
    static std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::array<char, 9> tag{};
        std::snprintf(tag.data(), tag.size(), "%08x", std::uint32_t(random()));
        partialName = ourPrefixFor(place.name) + tag.data() + std::string(kPartialSuffix);
        posix::Descriptor file(::openat(place.folder.get(), partialName.c_str(),
                                        O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.valid() && ::flock(file.get(), LOCK_EX) == 0)
            return file;
        if (file.valid()) {
            const int error = errno;
            ::unlinkat(place.folder.get(), partialName.c_str(), 0);
            errno = error;
            break;
        }
        if (errno != EEXIST)
            break;
    }
    partialName.clear();
    return {};
}

} // namespace

Status createPrivateFile(const Path& path, std::string_view bytes)
{
    Place place;
    if (Status found = placeOf(path, place); !found.ok())
        return found;
    // Unnamed until linked whole: a kill leaves nothing behind.
    std::string partialName;
    posix::Descriptor file;
    if (::access("/proc/self/fd", X_OK) == 0)
        file = posix::Descriptor(::openat(place.folder.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (!file.valid())
        file = createNamed(place, partialName);
    if (!file.valid())
        return posix::failure(errno);
    Status made = writeAll(file.get(), bytes);
    if (made.ok() && ::fsync(file.get()) != 0)
        made = posix::failure(errno);
    // A link never replaces a name that exists, which a rename would.
    if (made.ok()) {
        const int linked =
            partialName.empty()
                ? ::linkat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(file.get())).c_str(), place.folder.get(),
                           place.name.c_str(), AT_SYMLINK_FOLLOW)
                : ::linkat(place.folder.get(), partialName.c_str(), place.folder.get(), place.name.c_str(), 0);
        // A file system without hard links (FAT) may still rename without
        // replacing.
        if (linked != 0 && !partialName.empty() && (errno == EPERM || errno == EOPNOTSUPP) &&
            ::renameat2(place.folder.get(), partialName.c_str(), place.folder.get(), place.name.c_str(),
                        RENAME_NOREPLACE) == 0)
            partialName.clear();
        else if (linked != 0)
            made = errno == EEXIST ? Status{Status::Changed, "it exists"} : posix::failure(errno);
    }
    if (!partialName.empty())
        ::unlinkat(place.folder.get(), partialName.c_str(), 0);
    if (made.ok() && ::fsync(place.folder.get()) != 0)
        made = Status::failed("it is in place, but its folder could not be synced: " +
                              std::string(std::strerror(errno)));
    return made;
}

Status readPrivateFile(const Path& path, std::string& bytes)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat named {};
        if (::stat(path.c_str(), &named) != 0)
            return posix::failure(errno);
        if (!S_ISREG(named.st_mode))
            return posix::notRegular();
        const posix::Descriptor file(posix::retryInterrupted(
            [&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }));
        if (!file.valid())
            return posix::failure(errno);
        struct stat opened {};
        if (::fstat(file.get(), &opened) != 0)
            return posix::failure(errno);
        if (!S_ISREG(opened.st_mode))
            return posix::notRegular();
        // A shared lock waits for a save that holds the file, and shares it
        // with every reader.
        const auto giveUp = std::chrono::steady_clock::now() + kSaveWait;
        bool locked = false;
        while (!(locked = ::flock(file.get(), LOCK_SH | LOCK_NB) == 0) && (errno == EWOULDBLOCK || errno == EINTR) &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(kLockPoll);
        // The save we waited for put a new version in its place.
        if (locked && (::stat(path.c_str(), &named) != 0 || !posix::sameFile(named, opened)))
            continue;
        std::string read;
        std::array<char, 1 << 16> block{};
        while (true) {
            const ssize_t got = posix::retryInterrupted([&] { return ::read(file.get(), block.data(), block.size()); });
            if (got < 0)
                return posix::failure(errno);
            if (got == 0)
                break;
            read.append(block.data(), std::size_t(got));
        }
        bytes = std::move(read);
        return {};
    }
    return {Status::Changed, "it was replaced again and again while it was read"};
}

bool hasCutSaveCopies(const Path& path)
{
    Place place;
    return placeOf(path, place).ok() &&
           !(namesBeside(place, kNewCopySuffix).empty() && namesBeside(place, kOldCopySuffix).empty());
}

void removeLeftovers(const Path& path)
{
    Place place;
    if (!placeOf(path, place).ok())
        return;
    for (const std::string& name : namesBeside(place, kPartialSuffix)) {
        const posix::Descriptor file(posix::retryInterrupted([&] {
            return ::openat(place.folder.get(), name.c_str(),
                            O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        }));
        struct stat status {}, named {};
        if (!file.valid() || ::fstat(file.get(), &status) != 0)
            continue;
        if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || status.st_nlink != 1)
            continue;
        // A live save holds its partial file locked until it ends.
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::fstatat(place.folder.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            posix::sameFile(named, status))
            ::unlinkat(place.folder.get(), name.c_str(), 0);
    }
}

} // namespace hueloom::os
