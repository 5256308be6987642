#pragma once

#include "core/colour.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace hueloom::cli {

// A command line that cannot be run as given: exit code 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CommandIo {
    std::ostream& out;
    std::ostream& err;
    bool outIsTerminal;
    bool noColorAsked;  // NO_COLOR is set and not empty
};

struct ParsedArgs {
    std::set<std::string> flags;
    std::map<std::string, std::string> values;
    std::vector<std::string> positional;
};

// Splits a command's arguments into known flags, options with a value (as
// "--name value" or "--name=value") and exactly `positionalCount` operands;
// "--" ends the options.
ParsedArgs parseArgs(std::span<const std::string> args, const std::set<std::string>& knownFlags,
                     const std::set<std::string>& knownValueOptions, std::size_t positionalCount);

// The --end-colour option, if given.
std::optional<Colour> endColourOption(const ParsedArgs& parsed);

// Whether a name is printed in colour: --color=always|never, else (auto) on
// a terminal unless NO_COLOR asks for none.
bool colourWanted(const ParsedArgs& parsed, const CommandIo& io);

} // namespace hueloom::cli
