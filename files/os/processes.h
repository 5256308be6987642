#pragma once

// Running another program and waiting for everything it starts, and the
// user's interrupt. Each platform implements it in files/os/<platform>/.

#include "files/os/file_system.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hueloom::os {

// A command and every process it starts, and those they start in turn, also
// once the command itself has ended: a launcher often starts the game and
// exits at once. On Linux this program is their subreaper; on Windows they
// run in a job object. They are left running when this program ends.
class ProcessTree {
public:
    ProcessTree();
    ~ProcessTree();
    ProcessTree(const ProcessTree&) = delete;
    ProcessTree& operator=(const ProcessTree&) = delete;

    // The first word names the program, looked for on the PATH as a shell
    // does; each word reaches it as given (UTF-8).
    Status start(const std::vector<std::string>& command);
    // Waits at most `timeout` (less on an interrupt) for them to end; true
    // once all have ended.
    bool awaitEnd(std::chrono::milliseconds timeout);
    // The command's own exit status once it has ended: its exit code, or on
    // POSIX 128 and the number of the signal that ended it.
    std::optional<int> commandStatus() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// From the call on, the user's interrupt (Ctrl+C; SIGINT or SIGTERM) is
// noted instead of ending the program, and cuts a wait of awaitEnd short.
void noteInterrupts();
bool interrupted();

} // namespace hueloom::os
