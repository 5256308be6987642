#pragma once

// The files a save keeps beside its target, the mark it leaves on the target
// while it writes into it, and what a later open does with what a cut-off
// save left. Linux: the mark is an extended attribute, the generation an
// inode ioctl.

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

// The first `length` bytes of `from` (all, when it is shorter) into `to`,
// which is cut to them unless `cut` is false; `sum`, when given, takes every
// byte copied. Not synced: the caller syncs once it has added what goes with
// them.
Status copyContent(int from, int to, std::uint64_t length = UINT64_MAX, Checksum* sum = nullptr, bool cut = true);

// The inode's generation, where the file system keeps one; else 0.
std::uint64_t generationOf(int fd);

// The mark on a file written in place: the full path of the stem of its
// copies. Unsupported where the file system keeps no user attributes.
using Mark = CutSaveSite::Mark;
Mark readCutMark(int fd, std::string& stemPath);
// False where the mark may still be there.
bool removeCutMark(int fd);
inline constexpr const char* kCutMarkAttribute = "user.hueloom.cut";

// With the target locked (`target`, its descriptor, opened through
// `folderPath`/`name`): the recovery of cut_save.h on this platform.
Status tidyBeside(int target, const Path& folderPath, const std::string& name, CutSave& did,
                  std::vector<IgnoredCopy>& ignored);
// Whether a save may have left anything for tidyBeside; reads only.
bool cutSaveLeftBeside(int target, const Path& folderPath, const std::string& name);

} // namespace hueloom::os::posix
