#pragma once

// The files a save keeps beside its target, and what a later open does with
// those a cut-off save left.

#include "files/os/beside_names.h"
#include "files/os/file_system.h"
#include "files/os/posix/posix_support.h"

#include <string>
#include <string_view>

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

// The whole of `from` into `to`, truncated and synced.
Status copyContent(int from, int to);

// With the target locked (`target`, its descriptor): finishes or undoes a
// write in place that was cut off, and removes what else earlier saves left.
// Fails, naming the copies, where it cannot tell which version is whole.
Status tidyBeside(int folder, const Path& folderPath, const std::string& name, int target, CutSave& did);

} // namespace hueloom::os::posix
