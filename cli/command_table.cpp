/*
 * Holds the table of commands and answers questions about it. Options and operands are single
 * objects that the command rows point to, so one description serves several commands, and the
 * lookups compare addresses, not texts. The checks attached to them return an empty string to
 * accept a value, else the error's words. The lookups walk the rows in order, so the order of rows
 * and options shows in their results.
 */
#include "cli/command_table.h"

#include "cli/command_line.h"
#include "cli/keep_command.h"
#include "cli/kept_name_commands.h"
#include "cli/name_commands.h"
#include "cli/set_show.h"
#include "core/markup.h"
#include "words/name_words.h"

#include <algorithm>

namespace hueloom::cli {
namespace {

std::string checkColourName(std::string& value)
{
    return parseColourName(value) ? std::string() : "unknown colour '" + value + "'";
}

std::string checkWhen(std::string& value)
{
    // The accepted words are read from kColor itself, so check and completion share one list;
    // "blue" gives: takes auto, always or never, not 'blue'.
    if (std::ranges::find(kColor.values, value) != kColor.values.end())
        return {};
    const std::vector<std::string> choices(kColor.values.begin(), kColor.values.end());
    return "takes " + listOfWords(choices, "or") + ", not '" + value + "'";
}

std::string checkMarkup(std::string& markup)
{
    return words::markupErrorText(parseMarkup(markup).error, words::english());
}

std::string checkNumber(std::string& value)
{
    return isNumberWord(value) ? std::string() : "takes a kept name's number, not '" + value + "'";
}

// A word of digits is a number: a name of digits alone is given as markup
// with a tag ("{yellow}2024").
std::string checkNumberOrMarkup(std::string& value)
{
    return isNumberWord(value) ? std::string() : checkMarkup(value);
}

} // namespace

const Option kHelp{"--help", {}, "the help, of the program or of the command it follows", {}, nullptr, "-h"};
const Option kVersion{"--version", {}, "the version of hueloom-cli"};

const Option kEndColour{"--end-colour", "C",
                        "the colour the box reports past its last character: a colour name, auto or #rrggbb "
                        "(default: the last character's; for an empty entry box yellow, for an empty preview box "
                        "auto)",
                        colourNames(), checkColourName};
const Option kRaw{"--raw", {}, "writes the name line text, name= and the encoded name, instead of hex"};
const Option kStrict{"--strict", {},
                     "a letter the game shows as another is a failure (exit 1), and nothing is printed or written"};
// colourWanted compares against these same words and takes auto when the option is missing; a word
// added here alone would pass the check and mean no colour.
const Option kColor{"--color", "WHEN",
                    "auto (the default: in colour on a terminal, unless NO_COLOR is set and not empty or TERM is "
                    "dumb), always or never",
                    {"auto", "always", "never"}, checkWhen};
const Option kForce{"--force", {},
                    "writes into a file that holds a NUL byte, as no text settings file does; without it, set "
                    "leaves such a file as it is (exit 1)"};
// insteadOf ties this to kMarkup, so a row that lists it needs kMarkup among its operands;
// otherwise commandUsage leaves the option out of the usage line.
const Option kKept{.name = "--kept",
                   .valueName = "N",
                   .help = "writes the kept name numbered N (see names) instead of MARKUP",
                   .check = checkNumber,
                   .insteadOf = &kMarkup,
                   .offered = Offered::KeptNumbers};

const Operand kFile{"FILE", "the game's settings file", nullptr, Offered::Files};
const Operand kMarkup{"MARKUP", "the name, with {colour} tags", checkMarkup};
const Operand kNumberOrMarkup{"N|MARKUP", "a kept name: its number, or its markup", checkNumberOrMarkup,
                              Offered::KeptNumbers};

namespace {

// An action's name is its command's name, a space and its own word, which is how parentOf pairs
// the two. A new action goes below its command's row, the order commands() promises.
const Command kCommands[]{
    {"encode", "prints the game's bytes of MARKUP, the preview box's content, as upper-case hex separated by spaces",
     {&kEndColour, &kRaw, &kStrict}, {&kMarkup}, runEncode},
    {"preview",
     "prints the part of MARKUP, typed into the entry box (its first 11 characters), that fits the game, as "
     "canonical markup",
     {&kEndColour, &kStrict}, {&kMarkup}, runPreview},
    {"set",
     "writes MARKUP, typed into the entry box, as the window saves it: as the name line of FILE, the last line that "
     "contains \"name=\"; prints the name written, like show",
     {&kStrict, &kForce, &kColor, &kKept}, {&kFile, &kMarkup}, runSet},
    {"keep",
     "writes MARKUP as set does, runs COMMAND (the game, or its launcher) and waits until it and every program it "
     "started have ended and FILE has stayed unchanged for a moment, then writes the name again if the name line "
     "changed meanwhile; every other line the game wrote stays. Exits with COMMAND's status, or 1 when the name "
     "cannot be written again. Without COMMAND it watches FILE and writes the name again after each change, until "
     "interrupted",
     {&kStrict, &kColor, &kKept}, {&kFile, &kMarkup}, runKeep, "COMMAND [ARGS...]"},
    {"show",
     "prints the name held by the last line of FILE that contains \"name=\": as canonical markup, or in colour on a "
     "terminal",
     {&kColor}, {&kFile}, runShow},
    {"names",
     "prints the kept names, newest first: on each line a number, a tab and the name, as canonical markup or in "
     "colour on a terminal; a number stays with its name",
     {&kColor}, {}, runNames},
    {"names add", "keeps the name that set writes for MARKUP, unless it is kept already, and prints its number",
     {&kStrict}, {&kMarkup}, runNamesAdd},
    {"names remove", "removes a kept name, given by its number (digits alone) or its markup", {},
     {&kNumberOrMarkup}, runNamesRemove},
};

} // namespace

std::span<const Command> commands()
{
    return kCommands;
}

std::vector<const Command*> actionsOf(const Command& command)
{
    // Rows are compared by address, so command has to be a row of the table; a copy has no
    // actions.
    std::vector<const Command*> actions;
    for (const Command& row : kCommands)
        if (parentOf(row) == &command)
            actions.push_back(&row);
    return actions;
}

const Command* parentOf(const Command& action)
{
    // In "names add" the space is at 5, so the row named by the first five characters, "names", is
    // the parent. A front part that matches no row also gives null.
    const std::size_t space = action.name.rfind(' ');
    if (space == std::string_view::npos)
        return nullptr;
    const auto found = std::ranges::find(kCommands, action.name.substr(0, space), &Command::name);
    return found == std::end(kCommands) ? nullptr : &*found;
}

std::string_view lastWord(const Command& command)
{
    // Without a space rfind gives npos, and npos + 1 wraps to 0, so "show" comes back whole;
    // "names add" is cut from 6 on.
    return command.name.substr(command.name.rfind(' ') + 1);
}

std::vector<const Option*> commandOptions()
{
    // Searching what is already collected drops repeats and keeps the order of first appearance,
    // which a set of pointers would lose: --end-colour, --raw and --strict from encode, then
    // --force, --color and --kept from set.
    std::vector<const Option*> options;
    for (const Command& command : kCommands)
        for (const Option* option : command.options)
            if (std::ranges::find(options, option) == options.end())
                options.push_back(option);
    return options;
}

std::vector<const Command*> commandsTaking(const Option& option)
{
    std::vector<const Command*> taking;
    for (const Command& command : kCommands)
        if (std::ranges::find(command.options, &option) != command.options.end())
            taking.push_back(&command);
    return taking;
}

std::string optionUsage(const Option& option)
{
    std::string usage(option.name);
    if (!option.valueName.empty())
        usage.append(" ").append(option.valueName);
    return usage;
}

std::string commandUsage(const Command& command)
{
    std::string usage;
    // An option that stands for an operand is held back here and written beside that operand
    // below. Each piece ends with a space, so the next can simply follow.
    for (const Option* option : command.options)
        if (!option->insteadOf)
            usage.append("[").append(optionUsage(*option)).append("] ");
    for (const Operand* operand : command.operands) {
        if (const Option* instead = optionInsteadOf(command, *operand))
            usage.append("(").append(operand->name).append(" | ").append(optionUsage(*instead)).append(") ");
        else
            usage.append(operand->name).append(" ");
    }
    if (!command.commandAfter.empty())
        usage.append("[-- ").append(command.commandAfter).append("] ");
    // Drops the last piece's space. A command with nothing to show leaves usage empty, and
    // pop_back on an empty string is undefined.
    if (!usage.empty())
        usage.pop_back();
    return usage;
}

const Option* optionInsteadOf(const Command& command, const Operand& operand)
{
    // The projection reads insteadOf through each pointer in the list; the first option that names
    // this very operand object is taken.
    const auto found = std::ranges::find(command.options, &operand, &Option::insteadOf);
    return found == command.options.end() ? nullptr : *found;
}

std::string listOfWords(const std::vector<std::string>& words, std::string_view conjunction)
{
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The conjunction takes the comma's place before the last word: two words give "set and
        // keep", one stands alone, and an empty list gives an empty string.
        if (i > 0)
            list.append(i + 1 == words.size() ? " " + std::string(conjunction) + " " : ", ");
        list += words[i];
    }
    return list;
}

} // namespace hueloom::cli
