#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hueloom::cli {

// Runs one hueloom-cli command line (without the program name) and returns
// its exit code: 0 success, 1 the command failed, 2 a usage error.
// noColourAsked: the environment asks for no colour (noColourAsked() in
// cli/command_line.h).
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool outIsTerminal,
           bool noColourAsked = false);

} // namespace hueloom::cli
