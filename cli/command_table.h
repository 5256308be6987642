#pragma once

// The commands of hueloom-cli, their operands and options, each described
// once. The parser, --help, the manual page and the bash completion all say
// what this table says; the last two are written from it as the build runs
// (cli/write_docs.cpp). A command's actions are rows of their own, named by
// the command and the action ("names add").

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::cli {

struct CommandIo;
struct ParsedArgs;

// A check of a value the parser reads: empty when it takes the value, else
// what is wrong with it. The parser refuses a bad value before any command
// runs, with its other errors.
using ValueCheck = std::string (*)(std::string& value);

// What the completion offers for a value, beyond an option's words.
enum class Offered {
    Nothing,      // the user's to type, as markup is
    Files,
    KeptNumbers,  // the numbers of the kept names
};

struct Operand;

struct Option {
    std::string_view name;       // "--strict"
    std::string_view valueName;  // "WHEN"; empty for a flag
    std::string_view help;       // reads after "for encode and preview: "
    std::vector<std::string_view> values = {};  // the words it takes, as the completion offers them
    ValueCheck check = nullptr;
    std::string_view shortName = {};  // "-h"
    // Given, it stands for this operand, which is then not given: "--kept N"
    // for MARKUP. The usage line shows the two as a choice.
    const Operand* insteadOf = nullptr;
    Offered offered = Offered::Nothing;
};

struct Operand {
    std::string_view name;  // "MARKUP"
    std::string_view help;
    ValueCheck check = nullptr;
    Offered offered = Offered::Nothing;
};

struct Command {
    std::string_view name;  // "show"; "names add" for the action add of names
    std::string_view help;
    std::vector<const Option*> options;  // in the order the usage line lists them
    std::vector<const Operand*> operands;
    int (*run)(const ParsedArgs&, const CommandIo&);
    // What may follow "--": the words of another command the command runs,
    // "COMMAND [ARGS...]"; empty where nothing may.
    std::string_view commandAfter = {};
};

// The program's own options, which stand before the command.
extern const Option kHelp;
extern const Option kVersion;

// The commands' options.
extern const Option kEndColour;
extern const Option kRaw;
extern const Option kStrict;
extern const Option kColor;
extern const Option kForce;
extern const Option kKept;

extern const Operand kFile;
extern const Operand kMarkup;
extern const Operand kNumberOrMarkup;

// Every command and action, each command before its actions.
std::span<const Command> commands();

// The rows that are actions of `command`: "names add" and "names remove" of
// "names".
std::vector<const Command*> actionsOf(const Command& command);

// The command an action belongs to; none for a command.
const Command* parentOf(const Command& action);

// The last word of the name: "add" for "names add".
std::string_view lastWord(const Command& command);

// Every option of the commands once, in the order they first appear.
std::vector<const Option*> commandOptions();

// The commands that take the option, in the table's order.
std::vector<const Command*> commandsTaking(const Option& option);

// "--color WHEN"
std::string optionUsage(const Option& option);

// What follows the command's name on its usage line:
// "[--end-colour C] [--raw] [--strict] MARKUP";
// "[--strict] [--color WHEN] FILE (MARKUP | --kept N)";
// "FILE (MARKUP | --kept N) [-- COMMAND [ARGS...]]".
std::string commandUsage(const Command& command);

// The command's option that stands for the operand; none where it has none.
const Option* optionInsteadOf(const Command& command, const Operand& operand);

// "encode, preview and set"; "auto, always or never"
std::string listOfWords(const std::vector<std::string>& words, std::string_view conjunction = "and");

} // namespace hueloom::cli
