#include "cli/cli.h"

#include "cli/command_line.h"
#include "cli/name_commands.h"
#include "cli/set_show.h"
#include "core/markup.h"
#include "core/utf8.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <ostream>
#include <string_view>

namespace hueloom::cli {
namespace {

// What the commands do, the markup and examples: the part of --help that
// the parser's own lists of commands and options do not say.
constexpr std::string_view kHelpDetails = R"(The commands:
  encode [--end-colour C] [--raw] [--strict] MARKUP
      Encodes MARKUP, the content of the preview box, into the game's bytes
      and prints them as upper-case hex separated by spaces (an empty line for
      an empty name). With --raw, writes the name line text ("name=" and the
      encoded name) and nothing else.
  preview [--end-colour C] [--strict] MARKUP
      MARKUP is what is typed into the entry box; its first 11 characters are
      kept. Prints the part that fits the game, as canonical markup.
  set [--strict] [--color WHEN] FILE MARKUP
      Does what the window does from typing MARKUP into an empty entry box
      to Save: keeps the first 11 characters and the part that fits the
      game, encodes it and writes it as the name line of the game settings
      file FILE (the last line containing "name=", whatever its key: a key
      other than name, such as servername=, gets a warning on stderr; a
      file without one gets it as a new last line, and a note on stderr).
      Every other line is kept byte for byte, line breaks become CR LF, and
      the file is replaced only once the new one is whole on disk. Prints
      the name as written, like show; the characters cut by the length
      budget or by the limit of 11 characters are named on stderr.
      Hueloom.INI is neither read nor written.
  show [--color WHEN] FILE
      Prints the name held by the last line of FILE that contains "name=":
      as canonical markup, or in colour when the output is a terminal.
  COMMAND --help prints the command's options.

encode, preview and set name on stderr each letter the game shows as
another (it reads the bytes as code page 437): "€ shows as Ç in the game",
"😀 can't be written: the game shows ?".

Markup (UTF-8):
  {yellow} {black} {gray} {grey} {red} {white}
                 set the colour of the text that follows
  {auto}         the automatic colour (not a name colour)
  {#rrggbb}      any colour as red, green, blue hex; {#ffff00} is yellow
  {{             a literal "{"
  Tags are case-insensitive. Text before any tag is yellow. Control
  characters (line breaks, tabs, ...) are refused.
  Printed markup is canonical: a lower-case tag at the start of every colour
  run, the first included; "{" is printed as "{{".

The commands' options:
  --end-colour C  for encode and preview: the colour the box reports past
                  its last character: a colour name, auto or #rrggbb.
                  Default: the colour of the last character; for an empty
                  entry box yellow, for an empty preview box auto.
  --raw           for encode: the name line text instead of hex
  --strict        for encode, preview and set: a letter the game shows as
                  another is a failure (exit 1); nothing is printed or
                  written
  --color WHEN    for set and show: auto (the default: in colour on a
                  terminal unless NO_COLOR is set and not empty), always
                  or never

Examples:
  hueloom-cli preview 'B{yellow}ob'        prints {yellow}Bob
  hueloom-cli encode '{red}B{yellow}ob'    prints 03 42 01 6F 62
  hueloom-cli set game.cfg '{red}B{yellow}ob'
                                           writes name=, 03 42 01 6F 62
  hueloom-cli show game.cfg | cat          prints {red}B{yellow}ob

Exit codes: 0 success, 1 the command failed, 2 a usage error.)";

constexpr std::string_view kMarkupHelp = "the name, with {colour} tags";

std::string checkColourName(std::string& value)
{
    return parseColourName(value) ? std::string() : "unknown colour '" + value + "'";
}

std::string checkWhen(std::string& value)
{
    return value == "auto" || value == "always" || value == "never"
               ? std::string()
               : "takes auto, always or never, not '" + value + "'";
}

// An option of the commands. One with a value names it in the help, and the
// parser checks the value itself, so that every bad command line is refused
// before a command runs, with the parser's other errors.
struct Option {
    std::string_view name;
    std::string_view help;
    std::string_view valueName;  // empty for a flag
    std::string (*check)(std::string& value) = nullptr;
};

constexpr Option kRaw{"--raw", "the name line text (\"name=\" and the encoded name) instead of hex", {}, nullptr};
constexpr Option kStrict{"--strict", "a letter the game shows as another is a failure (exit 1)", {}, nullptr};
constexpr Option kEndColour{"--end-colour",
                            "the colour the box reports past its last character: a colour name, auto or #rrggbb "
                            "(default: the last character's)",
                            "C", checkColourName};
constexpr Option kColor{"--color", "auto (in colour on a terminal unless NO_COLOR is set), always or never", "WHEN",
                        checkWhen};

struct Command {
    std::string_view name;
    std::string_view summary;
    std::vector<std::string_view> operands;
    std::vector<const Option*> options;
    int (*run)(const ParsedArgs&, const CommandIo&);
};

const Command kCommands[]{
    {"encode", "prints the game's bytes of MARKUP, the preview box's content", {"MARKUP"},
     {&kRaw, &kStrict, &kEndColour}, runEncode},
    {"preview", "prints the part of MARKUP, typed into the entry box, that fits the game", {"MARKUP"},
     {&kStrict, &kEndColour}, runPreview},
    {"set", "writes MARKUP, as the window saves it, as the name line of FILE", {"FILE", "MARKUP"},
     {&kStrict, &kColor}, runSet},
    {"show", "prints the name held by FILE", {"FILE"}, {&kColor}, runShow},
};

std::string checkMarkup(std::string& markup)
{
    return parseMarkup(markup).error;
}

// The parser's own words for a bad command line, on one line.
std::string oneLine(std::string text)
{
    std::ranges::replace(text, '\n', ' ');
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool outIsTerminal,
           bool noColorAsked)
{
    const CommandIo io{out, err, outIsTerminal, noColorAsked};
    CLI::App app("Encodes coloured player names and writes them into the game's settings file.", "hueloom-cli");
    app.set_help_flag("-h,--help", "this text");
    app.set_version_flag("--version", "hueloom-cli " HUELOOM_VERSION, "the version of hueloom-cli");
    app.require_subcommand(1);
    const auto formatter = app.get_formatter();
    formatter->label("SUBCOMMAND", "COMMAND");
    formatter->column_width(24);

    ParsedArgs parsed;
    // The operands are bound in place: the vector must not move after.
    parsed.positional.resize(2);
    const Command* chosen = nullptr;
    for (const Command& command : kCommands) {
        CLI::App* sub = app.add_subcommand(std::string(command.name), std::string(command.summary));
        sub->set_help_flag("-h,--help", "the options of " + std::string(command.name));
        sub->group("Commands");
        sub->fallthrough();  // --version after the command
        sub->callback([&chosen, &command] { chosen = &command; });
        for (const Option* option : command.options) {
            const std::string name(option->name);
            if (option->valueName.empty()) {
                sub->add_flag_callback(name, [&parsed, name] { parsed.flags.insert(name); }, std::string(option->help));
                continue;
            }
            // No description of the check: the help shows the value's name.
            sub->add_option_function<std::string>(
                   name, [&parsed, name](const std::string& value) { parsed.values[name] = value; },
                   std::string(option->help))
                ->type_name(std::string(option->valueName))
                ->check(CLI::Validator(option->check, ""));
        }
        for (std::size_t i = 0; i < command.operands.size(); ++i) {
            const bool isFile = command.operands[i] == "FILE";
            CLI::Option* operand = sub->add_option(std::string(command.operands[i]), parsed.positional[i],
                                                   isFile ? "the game's settings file" : std::string(kMarkupHelp));
            operand->required()->type_name("");
            if (!isFile)
                operand->check(CLI::Validator(checkMarkup, ""));
        }
    }

    // After the commands, which would take it over.
    app.footer(std::string(kHelpDetails));

    if (args.empty()) {
        err << "hueloom-cli: missing command (try --help)\n";
        return 2;
    }
    // The parser takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // A command's --help prints that command's options; the program's, everything.
        const auto selected = app.get_subcommands();
        out << (selected.empty() ? app.help() : selected.front()->help("hueloom-cli"));
        return 0;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        const bool unknownCommand = app.get_subcommands().empty() && !args[0].starts_with('-');
        err << "hueloom-cli: "
            << printableText(unknownCommand ? "unknown command '" + args[0] + "' (try --help)"
                                            : oneLine(e.what()) + " (try --help)")
            << '\n';
        return 2;
    }
    parsed.positional.resize(chosen->operands.size());
    return chosen->run(parsed, io);
}

} // namespace hueloom::cli
