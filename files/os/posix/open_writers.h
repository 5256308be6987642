#pragma once

#include "files/os/file_system.h"

namespace hueloom::os::posix {

// Whether a program other than us has the file of `readOnlyFd` open for
// writing, waiting a few seconds at most for it to close it.
Writers awaitWritersGone(int readOnlyFd);
// The same question answered at once, for a caller that must not wait.
Writers writersNow(int readOnlyFd);

} // namespace hueloom::os::posix
