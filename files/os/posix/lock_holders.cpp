#include "files/os/posix/lock_holders.h"

#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace hueloom::os::posix {
namespace {

std::string programOf(pid_t pid)
{
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string program;
    std::getline(comm, program);
    return program;
}

// btrfs lists a file under its superblock's device, where stat gives the
// subvolume's: there the holder is known by having the file open.
bool hasOpen(pid_t pid, const struct stat& file)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        struct stat opened {};
        if (::stat(entry.path().c_str(), &opened) == 0 && opened.st_dev == file.st_dev &&
            opened.st_ino == file.st_ino)
            return true;
    }
    return false;
}

} // namespace

// A line of /proc/locks: "1: FLOCK  ADVISORY  WRITE 1234 08:02:131 0 EOF".
LockHolder lockHolderOf(const struct stat& file)
{
    std::ifstream locks("/proc/locks");
    std::ostringstream device;
    device << std::hex;
    device.fill('0');
    device.width(2);
    device << major(file.st_dev) << ':';
    device.width(2);
    device << minor(file.st_dev) << ':';
    const std::string wantedDevice = device.str();
    const std::string wantedInode = ':' + std::to_string(file.st_ino);
    LockHolder elsewhere;
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, where;
        pid_t pid = 0;
        if (!(fields >> number >> kind) || kind == "->")
            continue;  // a waiter, not a holder
        if (!(fields >> advisory >> mode >> pid >> where) || kind != "FLOCK" || pid <= 0 ||
            !where.ends_with(wantedInode))
            continue;
        if (where == wantedDevice + std::to_string(file.st_ino))
            return {pid, programOf(pid)};
        if (elsewhere.pid == 0 && hasOpen(pid, file))
            elsewhere = {pid, programOf(pid)};
    }
    return elsewhere;
}

} // namespace hueloom::os::posix
