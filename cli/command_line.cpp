#include "cli/command_line.h"

#include "core/markup.h"

namespace hueloom::cli {

std::optional<Colour> endColourOption(const ParsedArgs& parsed)
{
    const auto it = parsed.values.find("--end-colour");
    if (it == parsed.values.end())
        return std::nullopt;
    const std::optional<Colour> colour = parseColourName(it->second);
    if (!colour)
        throw UsageError("unknown colour '" + it->second + "' for --end-colour");
    return colour;
}

bool colourWanted(const ParsedArgs& parsed, const CommandIo& io)
{
    const auto it = parsed.values.find("--color");
    const std::string choice = it == parsed.values.end() ? "auto" : it->second;
    if (choice == "always")
        return true;
    if (choice == "never")
        return false;
    if (choice == "auto")
        return io.outIsTerminal && !io.noColorAsked;
    throw UsageError("--color takes auto, always or never, not '" + choice + "'");
}

} // namespace hueloom::cli
