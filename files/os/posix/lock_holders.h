#pragma once

// Who holds the lock on a file, as /proc/locks and /proc tell on Linux. It
// only names the holder for a message; it never decides whether to wait.

#include "files/os/file_system.h"

#include <sys/stat.h>

namespace hueloom::os::posix {

// A process holding a whole-file lock (flock) on `file`; pid 0 where the
// system does not tell (another PID namespace, /proc hidden).
LockHolder lockHolderOf(const struct stat& file);

} // namespace hueloom::os::posix
