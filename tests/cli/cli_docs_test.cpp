// --help says what the table of commands and options says, and the bash
// completion written from it offers, in bash, what the table holds.

#include "cli/cli.h"

#include "cli/command_table.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace hueloom::cli {
namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs of spaces and line breaks as one space, as a reader takes wrapped text.
std::string collapsed(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t';
        if (!space)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

// "names add" as the words of a command line.
std::vector<std::string> wordsOf(const Command& command)
{
    std::vector<std::string> words;
    std::istringstream in{std::string(command.name)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::vector<std::string> commandNames(const std::vector<const Command*>& list)
{
    std::vector<std::string> names;
    for (const Command* command : list)
        names.emplace_back(command->name);
    return names;
}

TEST(CliHelp, SaysWhatTheTableSays)
{
    const auto help = [](std::vector<std::string> args) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runCli(args, out, err, false), 0) << err.str();
        return collapsed(out.str());
    };
    const std::string program = help({"--help"});
    for (const Command& command : commands()) {
        const std::string name(command.name);
        EXPECT_NE(program.find(" " + name + " " + commandUsage(command) + " " + std::string(command.help)),
                  std::string::npos)
            << name;
        std::vector<std::string> args = wordsOf(command);
        args.emplace_back(kHelp.name);
        const std::string own = help(args);
        EXPECT_NE(own.find("Usage: hueloom-cli " + name + " " + commandUsage(command)), std::string::npos) << name;
        for (const Option* option : command.options)
            EXPECT_NE(own.find(" " + optionUsage(*option) + " " + std::string(option->help)), std::string::npos)
                << name << " " << option->name;
        // An operand that an option stands for is not required.
        for (const Operand* operand : command.operands)
            EXPECT_NE(own.find(" " + std::string(operand->name) +
                               (optionInsteadOf(command, *operand) ? " " : " REQUIRED ") + std::string(operand->help)),
                      std::string::npos)
                << name << " " << operand->name;
        // A command's help lists its actions.
        for (const Command* action : actionsOf(command))
            EXPECT_NE(own.find(" " + std::string(action->name) + " " + commandUsage(*action) + " " +
                               std::string(action->help)),
                      std::string::npos)
                << name << ": " << action->name;
    }
    for (const Option* option : commandOptions()) {
        const std::string lead = "for " + listOfWords(commandNames(commandsTaking(*option))) + ": ";
        EXPECT_NE(program.find(" " + optionUsage(*option) + " " + lead + std::string(option->help)), std::string::npos)
            << option->name;
    }
    for (const Option* option : {&kHelp, &kVersion})
        EXPECT_NE(program.find(std::string(option->name) + " " + std::string(option->help)), std::string::npos)
            << option->name;
}

// Every word the completion offers for an option's value is one the parser
// takes.
TEST(CliBashCompletion, ValuesOfferedAreTaken)
{
    for (const Option* option : commandOptions())
        for (const std::string_view word : option->values) {
            std::string value(word);
            EXPECT_EQ(option->check(value), "") << option->name << " " << value;
        }
}

std::string quotedForShell(const std::string& word)
{
    return "'" + word + "'";  // the words here hold no quote
}

std::string sortedWords(std::vector<std::string> words)
{
    std::ranges::sort(words);
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + word;
    return line;
}

// The numbers of the kept names in the completion test's folder.
constexpr const char* kKeptNames = "next\t4\n3\t{red}Ann\n1\tBob\n";
constexpr const char* kKeptNumbers = "1 3";

// What the completion offers for a value of the kind the table names.
std::string offersFor(Offered offered)
{
    switch (offered) {
    case Offered::Nothing:
        return "";
    case Offered::Files:
        return "game.cfg";
    case Offered::KeptNumbers:
        return kKeptNumbers;
    }
    return "";
}

// Tab after each line of words, as bash with bash-completion does it, in a
// folder that holds game.cfg, with the kept names above and hueloom-cli on
// the PATH.
TEST(CliBashCompletion, OffersWhatTheTableHolds)
{
    struct Case {
        std::vector<std::string> words;  // the last one is completed
        std::string offers;              // sorted, separated by spaces
    };
    std::vector<Case> cases;
    std::vector<std::string> first{std::string(kHelp.name), std::string(kVersion.name)};
    for (const Command& command : commands())
        if (!parentOf(command))
            first.emplace_back(command.name);
    cases.push_back({{""}, sortedWords(first)});
    for (const Command& command : commands()) {
        const auto typed = [&command](std::vector<std::string> more) {
            std::vector<std::string> words = wordsOf(command);
            words.insert(words.end(), more.begin(), more.end());
            return words;
        };
        std::vector<std::string> options{std::string(kHelp.name)};
        for (const Option* option : command.options)
            options.emplace_back(option->name);
        cases.push_back({typed({"-"}), sortedWords(options)});
        // The first operand as the table describes it; a command's actions
        // stand right after it, before any option.
        std::vector<std::string> actions;
        for (const Command* action : actionsOf(command))
            actions.emplace_back(lastWord(*action));
        const std::string firstOperand = command.operands.empty() ? "" : offersFor(command.operands.front()->offered);
        cases.push_back({typed({""}), actions.empty() ? firstOperand : sortedWords(actions)});
        for (const Option* option : command.options) {
            if (option->valueName.empty()) {
                cases.push_back({typed({std::string(option->name), ""}), firstOperand});
                continue;
            }
            std::vector<std::string> values(option->values.begin(), option->values.end());
            cases.push_back({typed({std::string(option->name), ""}),
                             values.empty() ? offersFor(option->offered) : sortedWords(values)});
            // Its value is no operand.
            const std::string value = values.empty() ? "1" : values.front();
            cases.push_back({typed({std::string(option->name), value, ""}), firstOperand});
        }
        // After "--" the words are a command of their own: the programs on the PATH.
        if (!command.commandAfter.empty())
            cases.push_back({typed({"game.cfg", "Bob", "--", "hueloom-cli-doc"}), "hueloom-cli-docs"});
    }

    // The script beside the folder, where the completion would offer it.
    const QTemporaryDir dir;
    const std::string folder = dir.filePath("work").toStdString();
    ASSERT_TRUE(QDir().mkdir(dir.filePath("work")));
    std::ofstream(folder + "/game.cfg") << "name=A\r\n";
    ASSERT_TRUE(QDir().mkdir(dir.filePath("config")));
    std::ofstream(dir.filePath("config/Hueloom Names.txt").toStdString()) << kKeptNames;
    const std::string program = HUELOOM_CLI;
    std::string script = "export XDG_CONFIG_HOME='" + dir.filePath("config").toStdString() + "'\n" +
                         "PATH='" + program.substr(0, program.rfind('/')) + "':$PATH\n" +
                         "source /usr/share/bash-completion/bash_completion\n"
                         "source " HUELOOM_CLI_BASH_COMPLETION "\n"
                         "function=$(complete -p hueloom-cli | sed -n 's/.*-F \\([^ ]*\\) .*/\\1/p')\n"
                         "offers() {\n"
                         "  COMP_WORDS=(hueloom-cli \"$@\"); COMP_CWORD=$#\n"
                         "  COMP_LINE=\"hueloom-cli $*\"; COMP_POINT=${#COMP_LINE}; COMPREPLY=()\n"
                         "  \"$function\" hueloom-cli \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD - 1]}\"\n"
                         "  printf '%s\\n' \"${COMPREPLY[@]}\" | sort | paste -sd' ' -\n"
                         "}\n";
    for (const Case& c : cases) {
        script += "offers";
        for (const std::string& word : c.words)
            script += " " + quotedForShell(word);
        script += "\n";
    }
    const std::string scriptPath = dir.filePath("offers.sh").toStdString();
    std::ofstream(scriptPath) << script;

    FILE* bash = popen(("cd '" + folder + "' && LC_ALL=C bash '" + scriptPath + "'").c_str(), "r");
    ASSERT_NE(bash, nullptr);
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, bash)) > 0;)
        output.append(buffer, n);
    ASSERT_EQ(pclose(bash), 0) << output;

    const std::vector<std::string> offered = linesOf(output);
    ASSERT_EQ(offered.size(), cases.size()) << output;
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(offered[i], cases[i].offers) << "hueloom-cli " << testing::PrintToString(cases[i].words) << "<Tab>";
}

} // namespace
} // namespace hueloom::cli
