/*
 * Linux calls behind a save's work beside its target: fresh stems for its files, the target's real
 * path, its inode generation and the mark kept in an extended attribute. The mark functions work
 * on an open descriptor, so a rename does not mislead them.
 */
#include "files/os/posix/beside_target.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace hueloom::os::posix {
namespace {

std::string hex8(std::uint32_t value)
{
    // Eight digits and the terminator: 42 becomes "0000002a".
    std::array<char, 9> text{};
    std::snprintf(text.data(), text.size(), "%08x", value);
    return text.data();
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
    if (errno == ENAMETOOLONG) {
        // Longer in full than the system's limit, but it opens as given:
        // the kernel resolves the folder when it is opened by that text,
        // and the file itself must not be a link, which would lead elsewhere.
        struct stat file {};
        if (::lstat(target.c_str(), &file) != 0 || S_ISLNK(file.st_mode))
            return failure(ENAMETOOLONG);
        // A bare name gets a folder part, "a.txt" becoming "./a.txt", so that parent_path is not
        // empty later.
        resolved = target.has_parent_path() ? target : Path(".") / target;
        return {};
    }
    if (errno != ENOENT)
        return failure(errno);
    struct stat link {};
    if (::lstat(target.c_str(), &link) == 0)
        return failure(ENOENT);  // a link to nothing
    // The target does not exist yet, so only its folder is resolved and the name is appended as
    // given.
    const Path parent = target.has_parent_path() ? target.parent_path() : Path(".");
    char* real = ::realpath(parent.c_str(), nullptr);
    if (!real)
        return failure(errno);
    resolved = Path(real) / target.filename();
    std::free(real);
    return {};
}

std::uint64_t generationOf(int fd)
{
    int generation = 0;
    // Through unsigned first, so that a negative value is not sign-extended: -1 becomes
    // 4294967295.
    return ::ioctl(fd, FS_IOC_GETVERSION, &generation) == 0 ? std::uint64_t(unsigned(generation)) : 0;
}

Mark readCutMark(int fd, std::string& stemPath)
{
    std::array<char, 4096> value{};
    const ssize_t length = ::fgetxattr(fd, kCutMarkAttribute, value.data(), value.size());
    // ERANGE means a value longer than the buffer: the mark is there, but stemPath is left as it
    // was.
    if (length < 0)
        return errno == ENODATA ? Mark::Absent : errno == ERANGE ? Mark::Present : Mark::Unsupported;
    stemPath.assign(value.data(), std::size_t(length));
    return Mark::Present;
}

Status removeCutMark(int fd)
{
    if (::fremovexattr(fd, kCutMarkAttribute) == 0 || errno == ENODATA)
        return {};
    Status failed = failure(errno);
    if (errno == ENOTSUP || errno == EOPNOTSUPP)
        failed.code = Status::Unsupported;
    return failed;
}

} // namespace hueloom::os::posix
