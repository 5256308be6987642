#pragma once

// The names of the files a save keeps beside its target, and the mark it
// leaves on the target while it writes into it. Linux: the mark is an
// extended attribute, the generation an inode ioctl.

#include "files/os/beside_names.h"
#include "files/os/cut_save.h"
#include "files/os/file_system.h"
#include "files/os/posix/posix_support.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::os::posix {

using os::kNewCopySuffix;
using os::kOldCopySuffix;
using os::kPartialSuffix;

using os::ourPrefixFor;
// ".~hueloom-TAG-RANDOM", a fresh stem for a save's files.
std::string newStem(const std::string& targetName);

// The target through the kernel: links, "..", links to folders, all as an
// open would see them. A target that does not exist yet needs an existing
// folder; a link to nothing is refused.
Status resolve(const Path& target, Path& resolved);

// The inode's generation, where the file system keeps one; else 0.
std::uint64_t generationOf(int fd);

// The mark on a file written in place: the full path of the stem of its
// copies. Unsupported where the file system keeps no user attributes.
using Mark = CutSaveSite::Mark;
Mark readCutMark(int fd, std::string& stemPath);
// Ok where there is none by now; Unsupported where the file system keeps
// no marks; not synced.
Status removeCutMark(int fd);
inline constexpr const char* kCutMarkAttribute = "user.hueloom.cut";

} // namespace hueloom::os::posix
