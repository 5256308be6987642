#include "cli/cli.h"

#include "cli/command_line.h"
#include "cli/name_commands.h"
#include "cli/set_show.h"
#include "core/utf8.h"

#include <array>
#include <ostream>
#include <string_view>

namespace hueloom::cli {
namespace {

constexpr std::string_view kHelp = R"(Usage: hueloom-cli COMMAND [OPTIONS] ARGUMENTS

Commands:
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

Options:
  --end-colour C  the colour the box reports past its last character: a
                  colour name, auto or #rrggbb. Default: the colour of the
                  last character; for an empty entry box yellow, for an
                  empty preview box auto.
  --strict        for encode, preview and set: a letter the game shows as
                  another is a failure (exit 1); nothing is printed or
                  written
  --color WHEN    for set and show: auto (the default: in colour on a
                  terminal unless NO_COLOR is set and not empty), always
                  or never
  --help          this text
  --version       the version of hueloom-cli

Examples:
  hueloom-cli preview 'B{yellow}ob'        prints {yellow}Bob
  hueloom-cli encode '{red}B{yellow}ob'    prints 03 42 01 6F 62
  hueloom-cli set game.cfg '{red}B{yellow}ob'
                                           writes name=, 03 42 01 6F 62
  hueloom-cli show game.cfg | cat          prints {red}B{yellow}ob

Exit codes: 0 success, 1 the command failed, 2 a usage error.
)";

struct Command {
    std::string_view name;
    int (*run)(std::span<const std::string>, const CommandIo&);
};

constexpr std::array kCommands{
    Command{"encode", runEncode},
    Command{"preview", runPreview},
    Command{"set", runSet},
    Command{"show", runShow},
};

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool outIsTerminal,
           bool noColorAsked)
{
    const CommandIo io{out, err, outIsTerminal, noColorAsked};
    try {
        if (args.empty())
            throw UsageError("missing command (try --help)");
        for (const std::string& arg : args) {
            if (arg == "--")
                break;
            if (arg == "--help" || arg == "-h") {
                out << kHelp;
                return 0;
            }
            if (arg == "--version") {
                out << "hueloom-cli " HUELOOM_VERSION "\n";
                return 0;
            }
        }
        for (const Command& command : kCommands)
            if (command.name == args[0])
                return command.run(std::span(args).subspan(1), io);
        throw UsageError("unknown command '" + args[0] + "' (try --help)");
    } catch (const UsageError& e) {
        err << "hueloom-cli: " << printableText(e.what()) << '\n';
        return 2;
    }
}

} // namespace hueloom::cli
