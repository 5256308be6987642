#pragma once

#include "core/colour.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hueloom::cli {

struct CommandIo {
    std::ostream& out;
    std::ostream& err;
    bool outIsTerminal;
    bool noColorAsked;  // NO_COLOR is set and not empty
};

// One command's options and operands as the parser read them and checked
// them: the flags given ("--strict"), the options given with their values
// ("--color" → "never") and the operands in order.
struct ParsedArgs {
    std::set<std::string> flags;
    std::map<std::string, std::string> values;
    std::vector<std::string> positional;
};

// The --end-colour option, if given.
std::optional<Colour> endColourOption(const ParsedArgs& parsed);

// Whether a name is printed in colour: --color=always|never, else (auto) on
// a terminal unless NO_COLOR asks for none.
bool colourWanted(const ParsedArgs& parsed, const CommandIo& io);

} // namespace hueloom::cli
