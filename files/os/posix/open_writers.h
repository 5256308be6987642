#pragma once

#include "files/os/file_system.h"

namespace hueloom::os::posix {

// Whether a program other than us has the file of `readOnlyFd` open for
// writing at this instant.
Writers writersNow(int readOnlyFd);

} // namespace hueloom::os::posix
