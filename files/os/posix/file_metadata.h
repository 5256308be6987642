#pragma once

// What a save keeps of the file it replaces, and when it is given. Most of it
// goes onto the new file before any content, so that the file is never open
// to more users than the old one; what the kernel clears on a write (set-id
// bits, file capabilities) only after the last write.

#include "files/os/file_system.h"

#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace hueloom::os::posix {

struct KeptMetadata {
    struct stat status {};
    // Every extended attribute this process can see, ACLs among them, but
    // the capability; by name.
    std::map<std::string, std::string> attributes;
    std::optional<std::string> capability;
    // The inode flags that are copied; none where the file system has none.
    std::optional<int> flags;
    // False when an attribute or the flags could not be read: only a write
    // in place keeps what is unknown.
    bool complete = true;
};

Status readMetadata(int oldFd, KeptMetadata& kept);

// Refuses, before anything is written, a save that would clear what this
// process cannot give back: set-id bits of a file it may not change the mode
// of, or capabilities it may not set.
Status checkRestorable(const KeptMetadata& kept);

// Owner, group, exactly the old extended attributes (an ACL inherited from
// the folder is removed), inode flags, and the mode without set-id bits.
// Fails where any of them does not hold, or `kept` is not complete.
Status applyBeforeContent(int newFd, const KeptMetadata& kept);

// Set-id bits and capabilities, synced; nothing when the file has neither.
Status applyAfterContent(int fd, const KeptMetadata& kept);

} // namespace hueloom::os::posix
