#include "cli/command_line.h"

#include "core/markup.h"

namespace hueloom::cli {

ParsedArgs parseArgs(std::span<const std::string> args, const std::set<std::string>& knownFlags,
                     const std::set<std::string>& knownValueOptions, std::size_t positionalCount)
{
    ParsedArgs parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::size_t equals = arg.find('=');
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
        } else if (arg.starts_with("--") && equals != std::string::npos
                   && knownValueOptions.contains(arg.substr(0, equals))) {
            parsed.values[arg.substr(0, equals)] = arg.substr(equals + 1);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (knownFlags.contains(arg)) {
            parsed.flags.insert(arg);
        } else if (knownValueOptions.contains(arg)) {
            if (i + 1 == args.size())
                throw UsageError("option " + arg + " needs a value");
            parsed.values[arg] = args[++i];
        } else {
            throw UsageError("unknown option " + arg);
        }
    }
    if (parsed.positional.size() < positionalCount)
        throw UsageError("missing argument");
    if (parsed.positional.size() > positionalCount)
        throw UsageError("unexpected argument '" + parsed.positional[positionalCount] + "'");
    return parsed;
}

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
