#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hueloom::cli {

// Runs one hueloom-cli command line (without the program name) and returns
// its exit code: 0 success, 1 the command failed, 2 a usage error.
// noColorAsked: the NO_COLOR variable is set and not empty.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool outIsTerminal,
           bool noColorAsked = false);

} // namespace hueloom::cli
