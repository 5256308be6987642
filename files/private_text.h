#pragma once

// The player's own small text files beside each other in the configuration
// folder (Hueloom.INI, the kept names): read without waiting on readers,
// edited under the lock, crash-safe, created for this user alone, and never
// reached through a link: a link, a file with other names or another user's
// file in their place is refused, and nothing is written anywhere.

#include "files/file_result.h"
#include "files/os/file_system.h"

#include <functional>
#include <optional>
#include <string>

namespace hueloom {

// Read under a lock shared with other readers: a program that only reads
// the file (a backup, a sync tool) keeps no window from appearing. A save
// that was cut off in the middle is finished first. Fails as CannotOpen
// (missing too) or TooLarge; `text` is then unchanged.
FileResult readPrivateText(const os::Path& path, std::string& text);

// Replaces the file by what `edit` makes of its text, empty while there is
// no file: crash-safe, and read and edited again when another copy of the
// program wrote it meanwhile, so that both changes stay. Where there is none
// yet, it is created for this user alone, and only if no other copy created
// it meanwhile (then that one is edited). `edit` may be called more than
// once; where it gives none, nothing is written (NothingWritten). Fails as
// PreferencesUnwritable with the reason; the file then stays as it was.
using TextEdit = std::function<std::optional<std::string>(const std::string& text)>;
FileResult editPrivateText(const os::Path& path, const TextEdit& edit);

} // namespace hueloom
