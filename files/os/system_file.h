#pragma once

// An open file as the system gives it: one system call per method, no loop,
// wait or decision. Each platform implements it in
// files/os/<platform>/system_file.cpp; the protocols built from it (opening
// and locking with a deadline, the writer wait, the recovery of a cut save)
// are written once above it.

#include "files/os/file_system.h"

#include <memory>
#include <vector>

namespace hueloom::os {

enum class LockKind { Shared, Exclusive };

class WritableFile;

// What the system says of a file, looked at without following a link.
struct FolderEntry {
    bool exists = false;
    bool link = false;     // a symbolic link, or on Windows a reparse point
    bool regular = false;  // a plain file on a disk
    bool ownedByUser = true;
    bool ownedByRoot = false;
    std::uint64_t owner = 0;  // where the system keeps owners as numbers
    bool othersMayWrite = false;  // group or others, by its mode bits
    std::uint64_t links = 0;
    FileIdentity identity;
};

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
    virtual Status identify(FileIdentity& identity) = 0;
    virtual Status look(FolderEntry& entry) = 0;
    // The inode's generation where the file system keeps one, else 0.
    virtual Status generation(std::uint64_t& generation) = 0;
    // The mark a write in place leaves on its target, naming its copies'
    // stem: NoSuchEntry where there is none, Unsupported where the file
    // system keeps no marks.
    virtual Status readMark(Path& copiesStem) = 0;
    // Ok where there is none; Unsupported where marks are not kept; not synced.
    virtual Status removeMark() = 0;
    virtual Status sync() = 0;
    // This very file opened again to write, `resolved` being its name.
    virtual Status openToWrite(const Path& resolved, std::unique_ptr<WritableFile>& file) = 0;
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
