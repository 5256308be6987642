#include "files/os/posix/open_writers.h"

#include <fcntl.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace hueloom::os::posix {
namespace {

// A program that appends opens, writes and closes within milliseconds; one
// that keeps the file open longer than this is not about to let go.
constexpr auto kWriterWait = std::chrono::seconds(5);
constexpr auto kWriterPoll = std::chrono::milliseconds(1);

} // namespace

// The kernel grants a read lease only while no one has the file open for
// writing, so taking one and letting it go at once answers the question.
// Whoever opens the file for writing in between breaks the lease, and the
// kernel tells the lease holder by a signal: SIGIO by default, which would end
// the program, so the signal is one that is ignored unless handled.
Writers awaitWritersGone(int readOnlyFd)
{
    if (::fcntl(readOnlyFd, F_SETSIG, SIGURG) != 0)
        return Writers::CannotTell;
    const auto giveUp = std::chrono::steady_clock::now() + kWriterWait;
    while (::fcntl(readOnlyFd, F_SETLEASE, F_RDLCK) != 0) {
        if (errno != EAGAIN && errno != EINTR)
            return Writers::CannotTell;
        if (std::chrono::steady_clock::now() > giveUp)
            return Writers::StillOpen;
        std::this_thread::sleep_for(kWriterPoll);
    }
    ::fcntl(readOnlyFd, F_SETLEASE, F_UNLCK);
    return Writers::Gone;
}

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
