#pragma once

// An open file as the system gives it: one system call per method, no loop,
// wait or decision. Each platform implements it in
// files/os/<platform>/system_file.cpp; the protocols built from it (opening
// and locking with a deadline, the writer wait) are written once above it.

#include "files/os/file_system.h"

#include <memory>
#include <vector>

namespace hueloom::os {

enum class LockKind { Shared, Exclusive };

class SystemFile {
public:
    virtual ~SystemFile() = default;

    // Opens `path` to read. It is looked at first, as opening a device can
    // rewind a tape; opening never blocks on a FIFO; anything but a regular
    // file is refused. An own file is never reached through a link and is
    // refused when it is not the player's own.
    static Status open(const Path& path, Reach reach, std::unique_ptr<SystemFile>& opened);

    // One try at the lock every save of the file takes, never waiting:
    // ok with `taken` false while another holds it.
    virtual Status tryLock(LockKind kind, bool& taken) = 0;
    // Lets go of the lock this file holds, if any.
    virtual void unlock() = 0;
    // Who holds its lock, where the system tells.
    virtual LockHolder lockHolder() = 0;
    // Whether `path` still names this file.
    virtual bool isNamedBy(const Path& path, Reach reach) = 0;
    // `path` through every link to the name the file has in its folder.
    virtual Status resolve(const Path& path, Path& resolved) = 0;
    // Whether a save of it may have left anything beside `resolved`; reads only.
    virtual bool cutSaveLeftBeside(const Path& resolved) = 0;
    // With the file locked whole: the recovery of cut_save.h.
    virtual Status tidyBeside(const Path& resolved, CutSave& did, std::vector<IgnoredCopy>& left) = 0;
    virtual Status identify(FileIdentity& identity) = 0;
    // Whether another program has it open for writing at this instant.
    virtual Writers writersNow() = 0;
    virtual Status rewind() = 0;
    // Reads into `into`; `got` says how many bytes, 0 at the end.
    virtual Status read(char* into, std::size_t capacity, std::size_t& got) = 0;
    // Reads at most `size` bytes from offset `at`; `got` says how many, 0
    // past the end.
    virtual Status readAt(std::uint64_t at, char* into, std::size_t size, std::size_t& got) = 0;
};

} // namespace hueloom::os
