#include "cli/cli.h"

#include "cli/command_line.h"
#include "cli/command_table.h"
#include "core/markup.h"
#include "core/utf8.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string_view>

namespace hueloom::cli {
namespace {

constexpr int kUsageError = 2;

// "{yellow} {black} {gray} {grey} {red} {white}": the tags of the name
// colours.
std::string colourTags()
{
    std::string tags;
    for (const std::string_view name : gameColourNames())
        tags.append(tags.empty() ? "" : " ").append("{").append(name).append("}");
    return tags;
}

// The part of --help that the table does not say: the markup, after the
// colour tags, examples and exit codes.
constexpr std::string_view kHelpFooterAfterTags = R"(
                 set the colour of the text that follows
  {auto}         the automatic colour (not a name colour)
  {#rrggbb}      any colour as red, green, blue hex; {#ffff00} is yellow
  {{             a literal "{"
  Tags are case-insensitive. Text before any tag is yellow. Control
  characters (line breaks, tabs, ...) are refused.
  Printed markup is canonical: a lower-case tag at the start of every colour
  run, the first included; "{" is printed as "{{".
  The game reads the bytes as code page 437: encode, preview, set and names
  add name on stderr each letter it shows as another, "€ shows as Ç in the
  game", "😀 can't be written: the game shows ?".

Kept names live in "Hueloom Names.txt" beside the window's Hueloom.INI,
numbered; a name keeps its number, so scripts can hold on to it.

Examples:
  hueloom-cli preview 'B{yellow}ob'        prints {yellow}Bob
  hueloom-cli encode '{red}B{yellow}ob'    prints 03 42 01 6F 62
  hueloom-cli set game.cfg '{red}B{yellow}ob'
                                           writes name=, 03 42 01 6F 62
  hueloom-cli show game.cfg | cat          prints {red}B{yellow}ob
  hueloom-cli names add '{red}B{yellow}ob' keeps the name, prints its number
  hueloom-cli set game.cfg --kept 1        writes kept name 1
  hueloom-cli keep game.cfg --kept 1 -- ./game
                                           writes kept name 1, runs the game,
                                           writes the name again if the game
                                           put its old one back
  hueloom-cli names | cut -f1              prints the kept names' numbers

Exit codes: 0 success, 1 the command failed, 2 a usage error; keep with a
COMMAND exits with that command's status.)";

// The width of a terminal that has not been widened, and where descriptions
// begin.
constexpr std::size_t kHelpWidth = 79;
constexpr std::size_t kHelpColumn = 24;

std::string wrapped(std::string_view text, std::size_t width)
{
    std::string lines;
    std::size_t lineStart = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        if (lines.size() > lineStart && lines.size() - lineStart + 1 + word.size() > width) {
            lines += '\n';
            lineStart = lines.size();
        } else if (lines.size() > lineStart) {
            lines += ' ';
        }
        lines += word;
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    }
    return lines;
}

// "  --color WHEN          auto (the default: ..."; a name that reaches the
// column puts the description on the next line.
std::string helpRow(const std::string& name, std::string_view description)
{
    std::string row = "  " + name;
    row += row.size() < kHelpColumn ? std::string(kHelpColumn - row.size(), ' ') : '\n' + std::string(kHelpColumn, ' ');
    for (const char c : wrapped(description, kHelpWidth - kHelpColumn)) {
        row += c;
        if (c == '\n')
            row += std::string(kHelpColumn, ' ');
    }
    return row + '\n';
}

// The row of a command's or an action's parser: "names add" for add under
// names. None for the program's.
const Command* commandOf(const CLI::App* app)
{
    if (app == nullptr || app->get_parent() == nullptr)
        return nullptr;
    std::string name = app->get_name();
    for (const CLI::App* up = app->get_parent(); up->get_parent() != nullptr; up = up->get_parent())
        name = up->get_name() + ' ' + name;
    const std::span<const Command> all = commands();
    const auto found = std::ranges::find(all, name, &Command::name);
    return found == all.end() ? nullptr : &*found;
}

// The command the parser chose, down to its action.
const CLI::App* chosenCommand(const CLI::App& app)
{
    const CLI::App* chosen = &app;
    while (!chosen->get_subcommands().empty())
        chosen = chosen->get_subcommands().front();
    return chosen;
}

// The parser's help, its rows and usage lines made from the table: each
// command with its usage line, and after the commands each of their options.
class HelpFormatter final : public CLI::Formatter {
public:
    std::string make_description(const CLI::App* app) const override
    {
        return wrapped(app->get_description(), kHelpWidth) + '\n';
    }

    std::string make_usage(const CLI::App* app, std::string name) const override
    {
        const Command* command = commandOf(app);
        if (!command)
            return CLI::Formatter::make_usage(app, name);
        return get_label("Usage") + ": " + name + ' ' + commandUsage(*command) + '\n';
    }

    // A command's row, followed by those of its actions.
    std::string make_subcommand(const CLI::App* sub) const override
    {
        const Command* command = commandOf(sub);
        std::string rows = helpRow(std::string(command->name) + ' ' + commandUsage(*command), command->help);
        for (const CLI::App* action : sub->get_subcommands({}))
            rows += make_subcommand(action);
        return rows;
    }

    std::string make_subcommands(const CLI::App* app, CLI::AppFormatMode mode) const override
    {
        std::string text = CLI::Formatter::make_subcommands(app, mode);
        if (app->get_parent() != nullptr)
            return text;
        text += "\nThe commands' options:\n";
        for (const Option* option : commandOptions()) {
            std::vector<std::string> names;
            for (const Command* command : commandsTaking(*option))
                names.emplace_back(command->name);
            text += helpRow(optionUsage(*option), "for " + listOfWords(names) + ": " + std::string(option->help));
        }
        return text;
    }

    std::string make_option(const CLI::Option* opt, bool isPositional) const override
    {
        return helpRow(make_option_name(opt, isPositional) + make_option_opts(opt), opt->get_description());
    }
};

// What the parser could not place, in the order given, told apart as the
// parser tells them: the options it does not know, and the operands no
// command takes. Every command falls through to the program for an option
// it lacks, so all of them are left with the program. A word is an operand
// after "--", and where it does not start with "-" or is a number.
struct LeftOver {
    std::vector<std::string> unknownOptions;
    std::vector<std::string> strayOperands;
};

LeftOver leftOver(const CLI::App& app, const std::vector<std::string>& args)
{
    LeftOver left;
    const auto mark = std::ranges::find(args, "--");
    auto at = args.begin();
    for (const std::string& word : app.remaining()) {
        at = std::find(at, args.end(), word);
        const bool afterMark = at != args.end() && mark != args.end() && at > mark;
        if (at != args.end())
            ++at;
        if (word == "--" && !afterMark)
            continue;
        const bool number = word.size() > 1 && word[1] >= '0' && word[1] <= '9';
        if (!afterMark && word.size() > 1 && word.front() == '-' && !number)
            // An option is named without the value given with it.
            left.unknownOptions.push_back(word.starts_with("--") ? word.substr(0, word.find('=')) : word);
        else
            left.strayOperands.push_back(word);
    }
    return left;
}

std::string quotedList(const std::vector<std::string>& words)
{
    std::vector<std::string> quoted;
    for (const std::string& word : words)
        quoted.push_back('\'' + word + '\'');
    return listOfWords(quoted);
}

// "unknown option '-x'", "unknown options '-x' and '-y'"
std::string named(std::string_view what, const std::vector<std::string>& words)
{
    return std::string(what) + (words.size() > 1 ? "s " : " ") + quotedList(words);
}

// The parser's own words for a bad command line, on one line.
std::string oneLine(std::string text)
{
    std::ranges::replace(text, '\n', ' ');
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The options given to the command that the chosen action belongs to:
// "names --color=never add" gives add an option it does not take, which the
// parser, falling through to names, would take.
std::vector<std::string> optionsAbove(const CLI::App& sub)
{
    std::vector<std::string> given;
    for (const CLI::App* up = sub.get_parent(); up && up->get_parent(); up = up->get_parent())
        for (const Option* option : commandOf(up)->options)
            if (up->get_option(std::string(option->name))->count() > 0)
                given.emplace_back(option->name);
    return given;
}

// An operand and the option that stands for it are one choice: exactly one
// of them is given.
std::string choiceFault(const CLI::App& sub, const Command& command)
{
    for (const Operand* operand : command.operands) {
        const Option* instead = optionInsteadOf(command, *operand);
        if (!instead)
            continue;
        const std::string either = std::string(operand->name) + " or " + optionUsage(*instead);
        const bool operandGiven = sub.get_option(std::string(operand->name))->count() > 0;
        const bool optionGiven = sub.get_option(std::string(instead->name))->count() > 0;
        if (operandGiven && optionGiven)
            return "give " + either + ", not both";
        if (!operandGiven && !optionGiven)
            return "missing " + either;
    }
    return {};
}

// "hueloom-cli: missing FILE (try --help)"
std::string usageLine(const std::string& fault)
{
    return "hueloom-cli: " + printableText(fault) + " (try --help)\n";
}

// What is wrong with a command line that the parser refused, in the words
// of the program's other messages. The parser stops at the first fault it
// checks, which need not be the first one made: an option it does not know
// is named before an operand that went missing, whose place it may have
// taken.
std::string usageFault(const CLI::App& app, const std::vector<std::string>& args, const CLI::Error& error)
{
    LeftOver left = leftOver(app, args);
    const std::vector<std::string>& stray = left.strayOperands;
    const bool chosen = !app.get_subcommands().empty();
    if (!chosen && !stray.empty())
        return "unknown command '" + stray.front() + "'";
    std::vector<std::string>& unknown = left.unknownOptions;
    if (chosen)
        std::ranges::copy(optionsAbove(*chosenCommand(app)), std::back_inserter(unknown));
    if (!unknown.empty())
        return named("unknown option", unknown);
    if (!chosen)
        return "missing command";
    const CLI::App& sub = *chosenCommand(app);
    const Command& command = *commandOf(&sub);

    // A command with actions takes no operand: the word names no action.
    if (!stray.empty() && !actionsOf(command).empty())
        return "unknown command '" + std::string(command.name) + ' ' + stray.front() + "'";
    if (!stray.empty())
        return named("unexpected operand", stray);
    if (dynamic_cast<const CLI::RequiredError*>(&error)) {
        for (const Operand* operand : command.operands)
            if (!optionInsteadOf(command, *operand) && sub.get_option(std::string(operand->name))->count() == 0)
                return "missing " + std::string(operand->name);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        // The value is missing where the arguments ran out.
        for (const Option* option : command.options)
            if (!args.empty() && (args.back() == option->name || args.back() == std::string(option->name) + '='))
                return "missing " + std::string(option->valueName) + " after " + std::string(option->name);
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error)) {
        // A flag given a value that is not a yes or a no (--strict=maybe).
        for (const Option* option : command.options) {
            const CLI::Option* flag = sub.get_option(std::string(option->name));
            if (!option->valueName.empty() || flag->count() == 0)
                continue;
            try {
                flag->as<bool>();
            } catch (const CLI::ConversionError&) {
                return std::string(option->name) + ": takes no value, not '" + flag->results().front() + "'";
            }
        }
    }
    // A value that a check refused, which the parser words as the name and
    // what the check said: "--end-colour: unknown colour 'purple'".
    return oneLine(error.what());
}

// The words after the first "--" of a command that runs another are that
// other command's, whatever they look like; the parser gets the rest, with
// the "--" itself left at its end when nothing follows it.
std::vector<std::string> withoutCommandAfter(const std::vector<std::string>& args, std::vector<std::string>& after)
{
    const auto commandWord = std::ranges::find_if(args, [](const std::string& word) { return !word.starts_with('-'); });
    if (commandWord == args.end())
        return args;
    const std::span<const Command> all = commands();
    const auto row = std::ranges::find(all, *commandWord, &Command::name);
    if (row == all.end() || row->commandAfter.empty())
        return args;
    const auto dashes = std::find(commandWord, args.end(), "--");
    if (dashes == args.end() || dashes + 1 == args.end())
        return args;
    after.assign(dashes + 1, args.end());
    return {args.begin(), dashes};
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool outIsTerminal,
           bool noColourAsked)
{
    const CommandIo io{out, err, outIsTerminal, noColourAsked};
    ParsedArgs parsed;
    const std::vector<std::string> words = withoutCommandAfter(args, parsed.commandAfter);
    CLI::App app("Encodes coloured player names and writes them into the game's settings file.", "hueloom-cli");
    // Before the commands, which take the program's formatter.
    const auto formatter = std::make_shared<HelpFormatter>();
    formatter->label("SUBCOMMAND", "COMMAND");
    app.formatter(formatter);
    const std::string helpFlag = std::string(kHelp.shortName) + ',' + std::string(kHelp.name);
    app.set_help_flag(helpFlag, std::string(kHelp.help));
    app.set_version_flag(std::string(kVersion.name), "hueloom-cli " HUELOOM_VERSION, std::string(kVersion.help));
    app.require_subcommand(1);
    app.failure_message([&app, &words](const CLI::App*, const CLI::Error& error) {
        return usageLine(usageFault(app, words, error));
    });

    // The operands are bound in place: the vector must not move after.
    parsed.positional.resize(2);
    // Each command's parser, under which its actions' go.
    std::map<const Command*, CLI::App*> parsers;
    for (const Command& command : commands()) {
        const Command* parent = parentOf(command);
        CLI::App* above = parent ? parsers.at(parent) : &app;
        CLI::App* sub = above->add_subcommand(std::string(lastWord(command)), std::string(command.help));
        parsers[&command] = sub;
        sub->set_help_flag(helpFlag, std::string(kHelp.help));
        sub->group(parent ? "Actions" : "Commands");
        sub->fallthrough();  // --version and unknown options go to the program
        if (!actionsOf(command).empty())
            sub->require_subcommand(0, 1);
        for (const Option* option : command.options) {
            if (option->valueName.empty()) {
                sub->add_flag_callback(std::string(option->name), [&parsed, option] { parsed.flags.insert(option); },
                                       std::string(option->help));
                continue;
            }
            // No description of the check: the help shows the value's name.
            CLI::Option* added = sub->add_option_function<std::string>(
                std::string(option->name), [&parsed, option](const std::string& value) { parsed.values[option] = value; },
                std::string(option->help));
            added->type_name(std::string(option->valueName));
            if (option->check)
                added->check(CLI::Validator(option->check, ""));
        }
        for (std::size_t i = 0; i < command.operands.size(); ++i) {
            const Operand& operand = *command.operands[i];
            CLI::Option* added = sub->add_option(std::string(operand.name), parsed.positional[i], std::string(operand.help));
            added->type_name("");
            // An operand that an option can stand for is checked after the parse.
            if (!optionInsteadOf(command, operand))
                added->required();
            if (operand.check)
                added->check(CLI::Validator(operand.check, ""));
        }
    }

    // After the commands, which would take it over.
    app.footer("Markup (UTF-8):\n  " + colourTags() + std::string(kHelpFooterAfterTags));

    // The parser takes the arguments last first.
    std::vector<std::string> reversed(words.rbegin(), words.rend());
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
        app.exit(e, out, err);
        return kUsageError;
    }
    const CLI::App& sub = *chosenCommand(app);
    const Command& chosen = *commandOf(&sub);
    const std::vector<std::string> above = optionsAbove(sub);
    if (const std::string fault = above.empty() ? choiceFault(sub, chosen) : named("unknown option", above);
        !fault.empty()) {
        err << usageLine(fault);
        return kUsageError;
    }
    if (!words.empty() && words.back() == "--" && !chosen.commandAfter.empty()) {
        err << usageLine("missing " + std::string(chosen.commandAfter.substr(0, chosen.commandAfter.find(' ')))
                         + " after --");
        return kUsageError;
    }
    parsed.positional.resize(chosen.operands.size());
    return chosen.run(parsed, io);
}

} // namespace hueloom::cli
