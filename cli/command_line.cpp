#include "cli/command_line.h"

#include "core/markup.h"

namespace hueloom::cli {

std::optional<Colour> endColourOption(const ParsedArgs& parsed)
{
    const auto it = parsed.values.find("--end-colour");
    return it == parsed.values.end() ? std::nullopt : parseColourName(it->second);
}

bool colourWanted(const ParsedArgs& parsed, const CommandIo& io)
{
    const auto it = parsed.values.find("--color");
    const std::string choice = it == parsed.values.end() ? "auto" : it->second;
    return choice == "always" || (choice == "auto" && io.outIsTerminal && !io.noColorAsked);
}

} // namespace hueloom::cli
