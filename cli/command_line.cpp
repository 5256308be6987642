/*
 * Answers questions about a parsed command line: an option's value, the form of a word, and
 * whether names are printed in colour.
 */
#include "cli/command_line.h"

#include "core/markup.h"

#include <algorithm>
#include <string_view>

namespace hueloom::cli {

// The map is keyed by address, so pass the table's own entry; a copy of it is not found.
std::optional<std::string> ParsedArgs::valueOf(const Option& option) const
{
    const auto it = values.find(&option);
    return it == values.end() ? std::nullopt : std::optional(it->second);
}

bool isNumberWord(std::string_view word)
{
    return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Colour> endColourOption(const ParsedArgs& parsed)
{
    const std::optional<std::string> name = parsed.valueOf(kEndColour);
    return name ? parseColourName(*name) : std::nullopt;
}

bool noColourAsked(const char* noColor, const char* term)
{
    return (noColor && *noColor) || (term && std::string_view(term) == "dumb");
}

bool colourWanted(const ParsedArgs& parsed, const CommandIo& io)
{
    const std::string choice = parsed.valueOf(kColor).value_or("auto");
    // "always" wins over NO_COLOR, a dumb terminal and output that is no terminal; those count for
    // "auto" alone.
    return choice == "always" || (choice == "auto" && io.outIsTerminal && !io.noColourAsked);
}

} // namespace hueloom::cli
