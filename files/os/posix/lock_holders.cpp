#include "files/os/posix/lock_holders.h"

#include <sys/sysmacros.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace hueloom::os::posix {
namespace {

struct Credentials {
    uid_t uid = 0;
    std::vector<gid_t> groups;
};

// The effective user and every group of a process; false once it is gone.
bool credentialsOf(pid_t pid, Credentials& credentials)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    if (!status)
        return false;
    bool found = false;
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line.substr(line.find(':') + 1));
        if (line.starts_with("Uid:")) {
            uid_t real = 0;
            found = bool(fields >> real >> credentials.uid);
        } else if (line.starts_with("Gid:")) {
            gid_t real = 0, effective = 0;
            if (fields >> real >> effective)
                credentials.groups.push_back(effective);
        } else if (line.starts_with("Groups:")) {
            for (gid_t group = 0; fields >> group;)
                credentials.groups.push_back(group);
        }
    }
    return found;
}

bool mayWrite(const Credentials& who, const struct stat& file)
{
    if (who.uid == 0)
        return true;
    if (who.uid == file.st_uid)
        return (file.st_mode & S_IWUSR) != 0;
    if (std::ranges::find(who.groups, file.st_gid) != who.groups.end())
        return (file.st_mode & S_IWGRP) != 0;
    return (file.st_mode & S_IWOTH) != 0;
}

std::string programOf(pid_t pid)
{
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string program;
    std::getline(comm, program);
    return program;
}

} // namespace

// A line of /proc/locks: "1: FLOCK  ADVISORY  WRITE 1234 08:02:131 0 EOF".
bool writersHoldingLock(const struct stat& file, std::vector<LockHolder>& writers, bool& listed)
{
    listed = false;
    std::ifstream locks("/proc/locks");
    if (!locks)
        return false;
    std::ostringstream device;
    device << std::hex;
    device.fill('0');
    device.width(2);
    device << major(file.st_dev) << ':';
    device.width(2);
    device << minor(file.st_dev) << ':' << std::dec << file.st_ino;
    const std::string wanted = device.str();
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, where;
        pid_t pid = 0;
        if (!(fields >> number >> kind) || kind == "->")
            continue;  // a waiter, not a holder
        if (!(fields >> advisory >> mode >> pid >> where) || kind != "FLOCK" || where != wanted)
            continue;
        listed = true;
        Credentials credentials;
        if (!credentialsOf(pid, credentials) || !mayWrite(credentials, file))
            continue;
        writers.push_back({pid, programOf(pid)});
    }
    return true;
}

} // namespace hueloom::os::posix
