#pragma once

// The player's own small files, the preferences: made for this user alone,
// never in place of another version.
// Written once over the seam of files/os/system_folder.h.

#include "files/os/file_system.h"

#include <string>
#include <string_view>

namespace hueloom::os {

// Creates `path` holding `bytes`, for this user alone (mode 0600 on POSIX;
// on Windows the access list the folder hands down, in %APPDATA% the
// user's). It gets its name once whole and synced, and only where no file
// has it: Changed when one does, so that the caller edits that one instead.
Status createPrivateFile(const Path& path, std::string_view bytes);

} // namespace hueloom::os
