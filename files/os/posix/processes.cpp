#include "files/os/processes.h"

#include "files/os/posix/posix_support.h"

#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <ctime>

extern char** environ;

namespace hueloom::os {
namespace {

volatile std::sig_atomic_t interruptSeen = 0;

void noteInterrupt(int)
{
    interruptSeen = 1;
}

} // namespace

struct ProcessTree::Impl {
    pid_t command = -1;
    std::optional<int> status;

    // Collects every process that has ended; true once none is left.
    bool reapEnded()
    {
        for (;;) {
            int state = 0;
            const pid_t ended = ::waitpid(-1, &state, WNOHANG);
            if (ended == 0)
                return false;
            if (ended < 0)
                return errno != EINTR;  // ECHILD: none left
            if (ended == command)
                status = WIFEXITED(state) ? WEXITSTATUS(state) : 128 + WTERMSIG(state);
        }
    }
};

ProcessTree::ProcessTree() : impl_(std::make_unique<Impl>()) {}
ProcessTree::~ProcessTree() = default;

// Orphans of the command are given to us, not to init, so that their end
// can be waited for.
Status ProcessTree::start(const std::vector<std::string>& command)
{
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0)
        return posix::failure(errno);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    if (const int error = ::posix_spawnp(&impl_->command, argv[0], nullptr, nullptr, argv.data(), environ))
        return posix::failure(error);
    return {};
}

bool ProcessTree::awaitEnd(std::chrono::milliseconds timeout)
{
    if (impl_->reapEnded())
        return true;
    // An interrupt cuts the pause short.
    const timespec pause{time_t(timeout.count() / 1000), long(timeout.count() % 1000) * 1000000};
    ::nanosleep(&pause, nullptr);
    return impl_->reapEnded();
}

std::optional<int> ProcessTree::commandStatus() const
{
    return impl_->status;
}

// Without SA_RESTART, so that a pause is cut short.
void noteInterrupts()
{
    struct sigaction action {};
    action.sa_handler = noteInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

bool interrupted()
{
    return interruptSeen != 0;
}

} // namespace hueloom::os
