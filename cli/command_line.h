#pragma once

#include "cli/command_table.h"
#include "core/colour.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::cli {

struct CommandIo {
    std::ostream& out;
    std::ostream& err;
    bool outIsTerminal;
    bool noColourAsked;  // see noColourAsked()
};

// One command's options and operands as the parser read them and checked
// them: the flags given, the options given with their values and the
// operands in order. An option is known by its entry in the table.
struct ParsedArgs {
    std::set<const Option*> flags;
    std::map<const Option*, std::string> values;
    std::vector<std::string> positional;
    std::vector<std::string> commandAfter;  // the words after "--", where the command takes them

    bool given(const Option& flag) const { return flags.contains(&flag); }
    std::optional<std::string> valueOf(const Option& option) const;
};

// Whether a word is a number, as --kept and names remove take one: digits
// alone.
bool isNumberWord(std::string_view word);

// The --end-colour option, if given.
std::optional<Colour> endColourOption(const ParsedArgs& parsed);

// Whether the environment asks --color=auto for plain text: NO_COLOR is set
// and not empty, or TERM is "dumb", a terminal that takes no escape codes.
// Either may be null, for a variable that is not set.
bool noColourAsked(const char* noColor, const char* term);

// Whether a name is printed in colour: --color=always|never, else (auto) on
// a terminal unless the environment asks for none.
bool colourWanted(const ParsedArgs& parsed, const CommandIo& io);

} // namespace hueloom::cli
