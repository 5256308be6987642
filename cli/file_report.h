#pragma once

#include "cli/command_line.h"
#include "files/file_result.h"

namespace hueloom::cli {

// Prints the notices and the warning on stderr, then the failure if any, in
// plain English ("Cannot open file game.cfg: No such file or directory");
// false on failure.
bool report(const FileResult& result, const CommandIo& io);

} // namespace hueloom::cli
