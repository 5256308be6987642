// Writes what the command table describes into the bash completion and the
// manual page, at build time, so that neither is kept by hand beside it:
//   hueloom-cli-docs completion OUT
//   hueloom-cli-docs man TEMPLATE OUT
// The page's template holds the words the table does not: each
// "@command NAME" and "@option NAME" line becomes the entry's heading, an
// option's followed by what the table says of it, "@synopsis" becomes a
// usage line for each command, and "@colours" the tags of the name colours.
// Every command and option must have its entry, in the table's order.

#include "cli/command_table.h"
#include "core/markup.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace hueloom::cli;

// "'a b c'"; the words hold no quote.
std::string wordList(const std::vector<std::string>& words)
{
    // The single quotes make the list one argument of compgen -W, which splits it at the spaces
    // itself.
    std::string list;
    for (const std::string& word : words)
        list += (list.empty() ? "" : " ") + word;
    return "'" + list + "'";
}

// A command's name as a case pattern: 'names add' quoted.
std::string pattern(const Command& command)
{
    // An unquoted space would break the case branch. The same text also serves as the right side
    // of == inside [[ ]], where the quotes work alike.
    const std::string name(command.name);
    return name.find(' ') == std::string::npos ? name : "'" + name + "'";
}

std::string patterns(const std::vector<const Command*>& commands)
{
    std::string joined;
    for (const Command* command : commands)
        joined += (joined.empty() ? "" : " | ") + pattern(*command);
    return joined;
}

// What fills COMPREPLY for a value of this kind; empty for none.
std::string offer(Offered offered, const std::vector<std::string_view>& values = {})
{
    // Fixed values win over the kind: with values given, offered is not looked at.
    if (!values.empty())
        return "COMPREPLY=($(compgen -W " + wordList({values.begin(), values.end()}) + " -- \"$cur\"))";
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (offered) {
    case Offered::Nothing:
        return {};
    case Offered::Files:
        return "_filedir";
    case Offered::KeptNumbers:
        // In a completion function $1 is the command being completed, so the program asked for the
        // numbers is the one the user typed.
        return "COMPREPLY=($(compgen -W \"$(_hueloom_cli_kept_numbers \"$1\")\" -- \"$cur\"))";
    }
    return {};
}

// Builds the script in the order bash runs it: the first word, the action joined to its command,
// an option's value, the count of operands, the options, and last the first operand. The stages
// that recognise their case return, so the later ones can take it as ruled out. Moving a stage
// changes what the following ones may assume.
std::string completion()
{
    std::ostringstream out;
    out << R"(# bash completion for hueloom-cli                          -*- shell-script -*-
# Written from the command table (cli/command_table.cpp) at build time.

# The numbers of the kept names: the first column of what names lists.
_hueloom_cli_kept_numbers()
{
    "$1" names --color=never 2>/dev/null | cut -f1
}

_hueloom_cli()
{
    local cur prev words cword
    _init_completion || return

)";
    // Only commands without a parent can be the first word; an action is offered after its parent,
    // further down.
    std::vector<std::string> first;
    for (const Command& command : commands())
        if (!parentOf(command))
            first.emplace_back(command.name);
    first.emplace_back(kHelp.name);
    first.emplace_back(kVersion.name);
    out << "    if ((cword == 1)); then\n"
        << "        COMPREPLY=($(compgen -W " << wordList(first) << " -- \"$cur\"))\n"
        << "        return\n"
        << "    fi\n\n";

    // The shell variable first is the index where options and operands begin: 2 after "names", but
    // 3 after "names add".
    out << "    # An action stands right after its command, and is completed as a\n"
        << "    # command of its own: \"names add\".\n"
        << "    local command=${words[1]} first=2\n";
    for (const Command& command : commands()) {
        const std::vector<const Command*> actions = actionsOf(command);
        if (actions.empty())
            continue;
        // The words offered and the words matched both come from lastWord, so an action that is
        // offered is also recognised. Actions add and remove give the pattern "add | remove", and
        // typing add turns command into "names add", the key used by the later case branches.
        std::vector<std::string> words;
        std::string wordPatterns;
        for (const Command* action : actions) {
            words.emplace_back(lastWord(*action));
            wordPatterns += (wordPatterns.empty() ? "" : " | ") + std::string(lastWord(*action));
        }
        // A word starting with a dash is let through, because the parent command can be used
        // without an action and take options itself.
        out << "    if [[ $command == " << command.name << " ]]; then\n"
            << "        if ((cword == 2)) && [[ $cur != -* ]]; then\n"
            << "            COMPREPLY=($(compgen -W " << wordList(words) << " -- \"$cur\"))\n"
            << "            return\n"
            << "        fi\n"
            << "        case ${words[2]} in\n"
            << "            " << wordPatterns << ") command+=\" ${words[2]}\" first=3 ;;\n"
            << "        esac\n"
            << "    fi\n";
    }
    out << "\n";

    // Gathers the names of the options that take a value, joined by "|", for the pattern in the
    // operand loop below.
    std::string valued;
    for (const Option* option : commandOptions()) {
        if (option->valueName.empty())
            continue;
        valued += (valued.empty() ? "" : "|") + std::string(option->name);
        out << "    if [[ $prev == " << option->name << " ]]; then\n";
        const std::string what = offer(option->offered, option->values);
        // With nothing to offer, the case is left out, since a branch without a command would be
        // useless.
        if (!what.empty())
            out << "        case $command in\n"
                << "            " << patterns(commandsTaking(*option)) << ") " << what << " ;;\n"
                << "        esac\n";
        // Written even when nothing is offered: the word is this option's value, so neither
        // options nor operands may be suggested for it.
        out << "        return\n"
            << "    fi\n";
    }

    // The loop stops before cword, so the word being completed is not counted. The test -?* asks
    // for a character after the dash, which makes a lone "-" an operand.
    out << R"(
    # Operands so far: the words after the command that are neither options
    # nor an option's value; "--" ends the options.
    local operands=0 options_ended= i
    for ((i = first; i < cword; i++)); do
        if [[ $options_ended ]]; then
            ((operands++))
)";
    std::vector<const Command*> running;
    for (const Command& command : commands())
        if (!command.commandAfter.empty())
            running.push_back(&command);
    // Becomes a condition such as "$command == keep || $command == 'names add'" when more than one
    // command runs another.
    std::string runsOne;
    for (const Command* command : running)
        runsOne += (runsOne.empty() ? "" : " || ") + std::string("$command == ") + pattern(*command);
    // Must stand before the general "--" branch, because the first match wins. The offset i + 1 is
    // the word after "--", where the other command starts.
    if (!running.empty())
        out << "        elif [[ ${words[i]} == -- ]] && [[ " << runsOne << " ]]; then\n"
            << "            # What follows is the command it runs, completed as its own.\n"
            << "            _command_offset $((i + 1))\n"
            << "            return\n";
    out << R"(        elif [[ ${words[i]} == -- ]]; then
            options_ended=1
)";
    // Skips the value so that it is not taken for an operand. In "set --color never game.cfg", i
    // goes from 2 to 3 here and the loop moves it to 4, so only the file is counted. With no such
    // options the branch is left out, as its pattern would be empty.
    if (!valued.empty())
        out << "        elif [[ ${words[i]} == @(" << valued << ") ]]; then\n"
            << "            ((i++))\n";
    out << R"(        elif [[ ${words[i]} != -?* ]]; then
            ((operands++))
        fi
    done

    if [[ ! $options_ended && $cur == -* ]]; then
        case $command in
)";
    for (const Command& command : commands()) {
        std::vector<std::string> options;
        for (const Option* option : command.options)
            options.emplace_back(option->name);
        // Help is not among a command's own options in the table, so it is added for each one.
        options.emplace_back(kHelp.name);
        out << "            " << pattern(command) << ") COMPREPLY=($(compgen -W " << wordList(options)
            << " -- \"$cur\")) ;;\n";
    }
    out << R"(        esac
        return
    fi

    # The first operand as the table offers it; markup is the user's to type.
    ((operands == 0)) || return
    case $command in
)";
    // Commands offered alike share a case: "set | show) _filedir ;;".
    std::vector<std::pair<std::string, std::vector<const Command*>>> offers;
    for (const Command& command : commands()) {
        // Only the first operand is looked at, in line with the operands == 0 test written above;
        // a command without operands gives an empty text and no branch.
        const std::string what = command.operands.empty() ? "" : offer(command.operands.front()->offered);
        if (what.empty())
            continue;
        // A linear search in a vector keeps the offers in the order they first appear in the
        // table, so the script comes out the same on each build.
        const auto same = std::ranges::find(offers, what, &decltype(offers)::value_type::first);
        if (same == offers.end())
            offers.push_back({what, {&command}});
        else
            same->second.push_back(&command);
    }
    for (const auto& [what, alike] : offers)
        out << "        " << patterns(alike) << ") " << what << " ;;\n";
    // The && registers the completion only once the function has been defined.
    out << R"(    esac
} &&
    complete -F _hueloom_cli hueloom-cli
)";
    return out.str();
}

// "*--color* _WHEN_"
std::string scdocOption(const Option& option)
{
    std::string text = "*" + std::string(option.name) + "*";
    if (!option.valueName.empty())
        text += " _" + std::string(option.valueName) + "_";
    return text;
}

// "COMMAND [ARGS...]" as "_COMMAND_ [_ARGS_...]": each name in capitals
// underlined.
std::string scdocNames(std::string_view text)
{
    std::string names;
    for (std::size_t i = 0; i < text.size();) {
        // A run of capitals that reaches the end of the text gives npos, which min turns into the
        // text's size. In "[ARGS...]" the bracket is copied alone since end == i, ARGS from 1 to 5
        // becomes _ARGS_, and the dots and bracket follow one by one.
        const std::size_t end = std::min(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", i), text.size());
        if (end == i) {
            names += text[i++];
            continue;
        }
        names += "_" + std::string(text.substr(i, end - i)) + "_";
        i = end;
    }
    return names;
}

// "*set* [*--strict*] [*--color* _WHEN_] _FILE_ (_MARKUP_ | *--kept* _N_)"
std::string scdocUsage(const Command& command)
{
    std::string usage = "*" + std::string(command.name) + "*";
    // An option that replaces an operand is left out here, as it is shown beside that operand
    // below; otherwise the usage would list it twice.
    for (const Option* option : command.options)
        if (!option->insteadOf)
            usage += " [" + scdocOption(*option) + "]";
    for (const Operand* operand : command.operands) {
        const std::string name = "_" + std::string(operand->name) + "_";
        const Option* instead = optionInsteadOf(command, *operand);
        usage += " " + (instead ? "(" + name + " | " + scdocOption(*instead) + ")" : name);
    }
    if (!command.commandAfter.empty())
        usage += " [*--* " + scdocNames(command.commandAfter) + "]";
    return usage;
}

// "\tFor *encode* and *preview*: the colour …." after the heading.
std::string scdocOptionEntry(const Option& option)
{
    std::string entry = (option.shortName.empty() ? "" : "*" + std::string(option.shortName) + "*, ")
                        + scdocOption(option) + "\n";
    const std::vector<const Command*> taking = commandsTaking(option);
    // An option that no command lists gets its heading only, and the template supplies the text
    // below it.
    if (taking.empty())
        return entry;
    std::vector<std::string> names;
    for (const Command* command : taking)
        names.push_back("*" + std::string(command->name) + "*");
    // The full stop is added here, so the table's help text has to come without one.
    return entry + "\tFor " + listOfWords(names) + ": " + std::string(option.help) + ".\n";
}

std::string misplaced(const std::string& name, const std::vector<std::string>& table, std::size_t next)
{
    // Tested first, because table[next] would be past the end once each entry has been used.
    if (next == table.size())
        return "the entry of '" + name + "' is one too many";
    return "the entry of '" + name + "' stands where the table has '" + table[next] + "'";
}

// The template with its marks replaced; empty with `fault` set where an
// entry is missing, repeated or out of the table's order.
std::string manPage(std::istream& in, std::string& fault)
{
    std::vector<std::string> commandNames;
    for (const Command& command : commands())
        commandNames.emplace_back(command.name);
    std::vector<const Option*> options = commandOptions();
    // Appended last, so the template must describe these two after the options of the commands.
    // options and optionNames share their indexes from here on.
    options.insert(options.end(), {&kHelp, &kVersion});
    std::vector<std::string> optionNames;
    for (const Option* option : options)
        optionNames.emplace_back(option->name);

    std::ostringstream out;
    // Each counter is both the number of entries seen and the index of the one expected next. With
    // a table of set and show, a template that starts with show fails against set, and a second
    // set fails against show, so one comparison finds gaps, repeats and swaps.
    std::size_t nextCommand = 0;
    std::size_t nextOption = 0;
    for (std::string line; std::getline(in, line);) {
        if (line == "@colours") {
            std::string tags;
            for (const std::string_view name : hueloom::gameColourNames())
                tags.append(tags.empty() ? "" : " ").append("*{").append(name).append("}*");
            out << tags << "\n";
        } else if (line == "@synopsis") {
            for (const Command& command : commands())
                out << "*hueloom-cli* " << scdocUsage(command) << "\n\n";
        } else if (line.starts_with("@command ")) {
            // 9 is the length of "@command " with its space, as 8 is that of "@option " below. The
            // rest of the line is compared whole, so a trailing space makes it a mismatch.
            const std::string name = line.substr(9);
            if (nextCommand == commandNames.size() || commandNames[nextCommand] != name) {
                fault = misplaced(name, commandNames, nextCommand);
                return {};
            }
            out << scdocUsage(commands()[nextCommand++]) << "\n";
        } else if (line.starts_with("@option ")) {
            const std::string name = line.substr(8);
            if (nextOption == optionNames.size() || optionNames[nextOption] != name) {
                fault = misplaced(name, optionNames, nextOption);
                return {};
            }
            out << scdocOptionEntry(*options[nextOption++]);
        } else {
            out << line << "\n";
        }
    }
    // Catches entries missing at the end, which no later mark could reveal. Only the first one is
    // named, and commands come before options.
    if (nextCommand != commandNames.size())
        fault = "'" + commandNames[nextCommand] + "' has no entry";
    else if (nextOption != optionNames.size())
        fault = "'" + optionNames[nextOption] + "' has no entry";
    // A page that is partly built is not handed out along with a fault.
    return fault.empty() ? out.str() : std::string();
}

} // namespace

// Ends with 2 for wrong usage, 1 for a template that cannot be read or does not fit the table, or
// an output that cannot be written, and 0 otherwise. The output is opened only after the text is
// complete, so a fault in the template leaves an existing file as it was.
int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string text;
    if (args.size() == 2 && args[0] == "completion") {
        text = completion();
    } else if (args.size() == 3 && args[0] == "man") {
        std::ifstream in(args[1]);
        if (!in) {
            std::cerr << "hueloom-cli-docs: cannot read " << args[1] << "\n";
            return 1;
        }
        std::string fault;
        text = manPage(in, fault);
        if (!fault.empty()) {
            std::cerr << args[1] << ": " << fault << "\n";
            return 1;
        }
    } else {
        std::cerr << "usage: hueloom-cli-docs completion OUT | man TEMPLATE OUT\n";
        return 2;
    }
    // OUT is the last argument in both forms. Binary mode keeps the line ends as plain "\n" on
    // each platform.
    std::ofstream out(args.back(), std::ios::binary);
    out << text;
    // Closed before the check because buffered text may be written only now; the check then covers
    // a failed open, write and close together.
    out.close();
    if (!out) {
        std::cerr << "hueloom-cli-docs: cannot write " << args.back() << "\n";
        return 1;
    }
    return 0;
}
