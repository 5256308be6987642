#pragma once

// Who holds the locks on a file, as /proc/locks and /proc tell on Linux.

#include "files/os/file_system.h"

#include <sys/stat.h>
#include <vector>

namespace hueloom::os::posix {

// Holders of a whole-file lock (flock) on `file`, shared or not, whose
// process may write it: a save, or a load by someone who may save. Anyone
// who may only read a file may lock it too, and is none of them. `listed`
// tells whether anyone at all holds it. False where the system does not tell.
bool writersHoldingLock(const struct stat& file, std::vector<LockHolder>& writers, bool& listed);

} // namespace hueloom::os::posix
