#pragma once

// The names of the files a save keeps beside its target, the same on every
// platform, so that a copy left by a cut save reads the same everywhere.

#include <string_view>

namespace hueloom::os {

// Named ".~hueloom-TAG-RANDOM" plus a suffix: short whatever the target's
// name, and tied to it by TAG (FNV-1a of the target's name), so that a later
// open of that file finds them.
inline constexpr std::string_view kOurPrefix = ".~hueloom-";
// Not whole yet: a new version before its rename, or a copy being made.
inline constexpr std::string_view kPartialSuffix = ".tmp";
// A write in place keeps both versions, whole and synced, beside the target
// while it writes into it; the two together mark the target as possibly torn.
inline constexpr std::string_view kNewCopySuffix = ".new";
inline constexpr std::string_view kOldCopySuffix = ".old";

} // namespace hueloom::os
