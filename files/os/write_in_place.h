#pragma once

// A file with several names keeps them only if its content is rewritten in
// place. The order of that write's steps, and what a failure at each one
// undoes, is the same on every platform and lives here; the seam gives the
// steps themselves.

#include "files/os/cut_save.h"
#include "files/os/file_system.h"

#include <cstdint>
#include <optional>

namespace hueloom::os {

enum class InPlaceCopy { New, Old };

// One system step each; a Status that is not ok carries the system's reason.
class InPlaceSite {
public:
    virtual ~InPlaceSite() = default;

    // The target's number and generation, for the copies' trailers.
    virtual Status identifyTarget(CopyTrailer& trailer) = 0;
    // The new content's copy: its trailer after it, synced, under its name.
    virtual Status sealNewCopy(const CopyTrailer& trailer) = 0;
    // A fresh copy of the target's whole content, under a name that marks it
    // unfinished: what it holds and how long that is.
    virtual Status copyTargetToOld(Checksum& sum, std::uint64_t& length) = 0;
    // The old copy: its trailer after it, synced, under its name, the folder synced.
    virtual Status sealOldCopy(const CopyTrailer& trailer) = 0;
    // Marks the target as being written, on the target itself, saying where
    // the copies are; ok where the file system keeps no mark.
    virtual Status markTarget() = 0;
    virtual bool unmarkTarget() = 0;
    // Whether the target is still the version the new content came from.
    virtual bool targetIs(const FileIdentity& expected) = 0;
    // The target cut to `length` first, so that a program appending meanwhile
    // writes past it, then filled with that much of a copy's content, synced.
    virtual Status fillTarget(InPlaceCopy from, std::uint64_t length) = 0;
    // The bits a write clears (set-id), back on the target; ok where none.
    virtual Status restoreTargetBits() = 0;
    // nullopt where the system cannot tell.
    virtual std::optional<std::uint64_t> targetSize() = 0;
    // The old copy without its trailer, synced, under the name of a plain
    // copy for the player; its path, or empty where that failed.
    virtual Path keepOldCopy(std::uint64_t length) = 0;
    virtual bool removeCopy(InPlaceCopy copy) = 0;
    virtual Status syncFolder() = 0;
    virtual Path copyPath(InPlaceCopy copy) = 0;
};

struct InPlaceEnd {
    bool written = false;     // the new content reached the target
    bool keepCopies = false;  // the copies are the only whole versions left
};

// Writes the new copy's content into the target: both copies whole and
// synced beside it first, then the mark, a last look for another program's
// change, the write, and the copies removed old first. A failure before the
// write leaves the target as it was; one during it puts the old content
// back. The new copy, `newLength` bytes summing to `newSum`, is written.
Status writeInPlace(InPlaceSite& site, std::uint64_t newLength, std::uint64_t newSum,
                    const std::optional<FileIdentity>& expected, InPlaceEnd& end);

} // namespace hueloom::os
