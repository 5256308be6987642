#pragma once

#include "cli/command_line.h"
#include "files/file_result.h"

#include <string>

namespace hueloom::cli {

// A failed command on a settings file in plain English: "Cannot open file
// game.cfg: No such file or directory".
std::string failureText(const FileResult& result);

// What the result's notices say, as sentences joined by ". "; empty without
// any. A line replaced although its key is not name is a warning of its own.
std::string noticesText(const FileResult& result);

// Prints the notices and the warning on stderr, then the failure if any;
// false on failure.
bool report(const FileResult& result, const CommandIo& io);

} // namespace hueloom::cli
