#pragma once

// Who holds the locks on a file, as /proc/locks and /proc tell on Linux.

#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace hueloom::os::posix {

struct LockHolder {
    pid_t pid = 0;
    std::string program;  // empty where /proc does not say
};

// Holders of an exclusive whole-file lock (flock) on `file` whose process
// may write it: only such a lock can belong to a save. A reader's lock, shared
// or not, is none of them. nullopt where the system does not tell.
bool writersHoldingLock(const struct stat& file, std::vector<LockHolder>& writers);

} // namespace hueloom::os::posix
