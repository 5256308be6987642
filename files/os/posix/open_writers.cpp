#include "files/os/posix/open_writers.h"

#include <fcntl.h>
#include <signal.h>

#include <cerrno>

namespace hueloom::os::posix {

// The kernel grants a read lease only while no one has the file open for
// writing, so taking one and letting it go at once answers the question.
// Whoever opens the file for writing in between breaks the lease, and the
// kernel tells the lease holder by a signal: SIGIO by default, which would end
// the program, so the signal is one that is ignored unless handled.
Writers writersNow(int readOnlyFd)
{
    if (::fcntl(readOnlyFd, F_SETSIG, SIGURG) != 0)
        return Writers::CannotTell;
    if (::fcntl(readOnlyFd, F_SETLEASE, F_RDLCK) != 0)
        return errno == EAGAIN || errno == EINTR ? Writers::StillOpen : Writers::CannotTell;
    ::fcntl(readOnlyFd, F_SETLEASE, F_UNLCK);
    return Writers::Gone;
}

} // namespace hueloom::os::posix
