#pragma once

// Names shared as a plain text file, one markup line each (Names > Import
// and Export, and their counterparts on the command line).

#include "core/name_library.h"
#include "files/file_result.h"
#include "files/os/file_system.h"

#include <string>

namespace hueloom {

// Fails as CannotOpen or TooLarge, `lines` then unchanged.
FileResult readNameLinesFile(const os::Path& path, NameLines& lines);

// Written as a settings file is, whole or not at all, replacing what the
// file held. Fails as CannotCreate and the like.
FileResult writeNameLinesFile(const os::Path& path, const std::string& text);

} // namespace hueloom
