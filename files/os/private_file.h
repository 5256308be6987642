#pragma once

// The player's own small files, the preferences: made for this user alone,
// never in place of another version, and read without waiting on readers.
// Each platform in files/os/<platform>/private_file.cpp.

#include "files/os/file_system.h"

#include <string>
#include <string_view>

namespace hueloom::os {

// Creates `path` holding `bytes`, for this user alone (mode 0600 on POSIX;
// on Windows the access list the folder hands down, in %APPDATA% the
// user's). It gets its name once whole and synced, and only where no file
// has it: Changed when one does, so that the caller edits that one instead.
Status createPrivateFile(const Path& path, std::string_view bytes);

// The whole of `path` into `bytes`. Waits a moment for a save of it that
// holds its lock, never for a reader's shared lock, and reads all the same
// once the moment has passed: a save replaces the file whole.
Status readPrivateFile(const Path& path, std::string& bytes);

// Whether copies that a save cut off while it wrote into `path` itself lie
// beside it: then only an open that finishes that save reads it whole.
bool hasCutSaveCopies(const Path& path);

// Removes the partial files (".tmp") that a killed save or creation of
// `path` left beside it, but only those provably ours: a regular file of
// this user with one link, that no live save holds.
void removeLeftovers(const Path& path);

} // namespace hueloom::os
