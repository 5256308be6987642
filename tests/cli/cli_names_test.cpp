// hueloom-cli names, names add, names remove and set --kept, on kept names in
// a configuration folder of each test's own.

#include "core/markup.h"
#include "files/file_access.h"
#include "files/kept_names.h"

#include "files/files_test_support.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace hueloom {
namespace {

using test::CliRun;
using test::readBytes;
using test::runCli;
using test::writeBytes;

class CliNames : public testing::Test {
protected:
    QString namesPath() const { return config.configFolder() + "/Hueloom Names.txt"; }
    std::string gamePath() const { return (games.path() + "/game.cfg").toStdString(); }

    // Each listed name and its number.
    std::map<std::string, int> listed()
    {
        const CliRun r = runCli({"names"});
        EXPECT_EQ(r.code, 0) << r.err;
        std::map<std::string, int> numbers;
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t tab = line.find('\t');
            numbers[line.substr(tab + 1)] = std::stoi(line.substr(0, tab));
        }
        return numbers;
    }

    test::IsolatedConfig config;
    QTemporaryDir games;
};

// One player's session, step by step: each step's exit code, output and
// messages, on the names the steps before it kept.
TEST_F(CliNames, AddListRemoveAndSetKeptInTurn)
{
    struct Step {
        std::vector<std::string> args;
        int code;
        std::string out;
        std::string err;
    };
    const std::string game = gamePath();
    writeBytes(QString::fromStdString(game), "a=1\r\nname=Old\r\n");
    const std::string euro = "hueloom-cli: warning: € shows as Ç in the game\n";
    const Step steps[] = {
        // No file yet: no names, and no failure.
        {{"names"}, 0, "", ""},
        {{"names", "add", "{red}B{yellow}ob"}, 0, "1\n", ""},
        {{"names", "add", "Ann"}, 0, "2\n", ""},
        // Kept as set writes it: the same name by other markup is kept already.
        {{"names", "add", "{RED}B{#ffff00}ob"}, 0, "1\n",
         "hueloom-cli: {red}B{yellow}ob is kept already, as number 1\n"},
        {{"names", "add", "{red}ABCDEFGHIJKL"}, 0, "3\n",
         "hueloom-cli: the length budget of 11 places (a change of colour takes one) left out {red}K\n"
         "hueloom-cli: the limit of 11 characters left out {red}L\n"},
        {{"names", "add", ""}, 1, "", "hueloom-cli: nothing kept: the name is empty\n"},
        {{"names", "add", "{auto}x"}, 1, "",
         "hueloom-cli: nothing kept: the name written would be empty: no character of {auto}x has a name colour\n"},
        {{"names", "add", "--strict", "€"}, 1, "",
         euro + "hueloom-cli: nothing written: --strict refuses letters the game shows differently\n"},
        // Kept as the game shows it, which is a letter of its own.
        {{"names", "add", "€"}, 0, "4\n", euro},
        {{"names", "add", "Ç"}, 0, "4\n", "hueloom-cli: {yellow}Ç is kept already, as number 4\n"},
        {{"names"}, 0, "4\t{yellow}Ç\n3\t{red}ABCDEFGHIJ\n2\t{yellow}Ann\n1\t{red}B{yellow}ob\n", ""},
        {{"names", "remove", "2"}, 0, "", ""},
        {{"names", "remove", "2"}, 1, "", "hueloom-cli: nothing removed: no kept name is numbered 2\n"},
        {{"names", "remove", "99999999999"}, 1, "",
         "hueloom-cli: nothing removed: no kept name is numbered 99999999999\n"},
        // Markup as the listing shows it, or as it was added.
        {{"names", "remove", "{red}ABCDEFGHIJKL"}, 0, "", ""},
        {{"names", "remove", "{red}Nobody"}, 1, "", "hueloom-cli: nothing removed: no kept name is {red}Nobody\n"},
        // A removed name's number is never given again.
        {{"names", "add", "Ann"}, 0, "5\n", ""},
        {{"names"}, 0, "5\t{yellow}Ann\n4\t{yellow}Ç\n1\t{red}B{yellow}ob\n", ""},
        {{"set", game, "--kept", "2"}, 1, "", "hueloom-cli: nothing written: no kept name is numbered 2\n"},
        {{"set", "--kept=4", "--strict", game}, 0, "{yellow}Ç\n", ""},
        {{"set", game, "--kept", "1"}, 0, "{red}B{yellow}ob\n", ""},
    };
    for (const Step& step : steps) {
        const CliRun r = runCli(step.args);
        EXPECT_EQ(r.code, step.code) << testing::PrintToString(step.args);
        EXPECT_EQ(r.out, step.out) << testing::PrintToString(step.args);
        EXPECT_EQ(r.err, step.err) << testing::PrintToString(step.args);
    }
    EXPECT_EQ(readBytes(QString::fromStdString(game)), "a=1\r\nname=\x03" "B\x01ob\r\n");
    EXPECT_EQ(readBytes(namesPath()), "next\t6\n5\t{yellow}Ann\n4\t{yellow}Ç\n1\t{red}B{yellow}ob\n");
}

// Scripts hold on to numbers: whatever is kept, removed or moved, by this
// program or by hand, each name keeps the number it was first listed with.
TEST_F(CliNames, NumbersStayWithTheirNames)
{
    std::map<std::string, int> first;
    const auto add = [&](const std::string& markup) {
        const CliRun r = runCli({"names", "add", markup});
        ASSERT_EQ(r.code, 0) << r.err;
        first["{yellow}" + markup] = std::stoi(r.out);
    };
    const auto numbersKept = [&](const char* after) {
        for (const auto& [name, number] : listed()) {
            if (!first.contains(name))
                first[name] = number;
            EXPECT_EQ(number, first[name]) << name << " after " << after;
        }
    };
    for (const char* name : {"Ann", "Bob", "Cy", "Dee"})
        add(name);
    ASSERT_EQ(runCli({"names", "remove", "{yellow}Bob"}).code, 0);
    numbersKept("a removal");
    // The window moves a name to the top.
    ASSERT_TRUE(changeKeptNames([&](NameLibrary& names) { return names.move(first["{yellow}Ann"], 0); }).ok());
    numbersKept("a move");
    // A name written in by hand gets the next number, and keeps it once the
    // program writes the file.
    writeBytes(namesPath(), readBytes(namesPath()) + "Eve\n");
    numbersKept("a name written by hand");
    add("Fay");
    ASSERT_EQ(runCli({"names", "remove", "Cy"}).code, 0);
    numbersKept("an add and a removal");
    const std::map<std::string, int> now = listed();
    EXPECT_EQ(now, (std::map<std::string, int>{{"{yellow}Ann", 1}, {"{yellow}Dee", 4}, {"{yellow}Eve", 5},
                                                {"{yellow}Fay", 6}}));
    writeBytes(QString::fromStdString(gamePath()), "name=Old\r\n");
    EXPECT_EQ(runCli({"set", gamePath(), "--kept", "5"}).out, "{yellow}Eve\n");
}

// A line the program cannot read is named with its line number each time
// the names are read, and stays in the file as it is.
TEST_F(CliNames, ADamagedFileIsReportedAndKeptByteForByte)
{
    const std::string damaged =
        "next\t5\r\n4\t{red}Ann\r\n\xff\xfe junk\r\n3\t{purple}x\r\n\r\n2\t{RED}Ann\r\nx\tBob\r\n7\t\r\nCy\r\n";
    writeBytes(namesPath(), damaged);
    const std::string at = "hueloom-cli: warning: " + displayPath(keptNamesFilePath()) + ": ";
    const std::string reported = at + "line 3: markup is not valid UTF-8\n" + at + "line 4: unknown tag {purple}\n" +
                                 at + "line 6: the same name as number 4\n" + at +
                                 "line 7: its number is not a whole number from 1 up\n" + at +
                                 "line 8: it holds no letters\n";

    const CliRun listing = runCli({"names"});
    EXPECT_EQ(listing.code, 0);
    EXPECT_EQ(listing.out, "4\t{red}Ann\n5\t{yellow}Cy\n");
    EXPECT_EQ(listing.err, reported);

    const CliRun add = runCli({"names", "add", "Dee"});
    EXPECT_EQ(add.code, 0);
    EXPECT_EQ(add.out, "6\n");
    EXPECT_EQ(add.err, reported);
    // Line ends become LF; each line it could not read stays where it stood.
    EXPECT_EQ(readBytes(namesPath()), "next\t7\n6\t{yellow}Dee\n4\t{red}Ann\n\xff\xfe junk\n3\t{purple}x\n2\t{RED}Ann\n"
                                      "x\tBob\n7\t\n5\t{yellow}Cy\n");
}

// The last number is given once: a new name after it is refused and nothing
// is written, while the names kept go on working.
TEST_F(CliNames, NumbersEndAtTheLargestAndAreNeverGivenTwice)
{
    const std::string last = std::to_string(kLargestKeptNumber);
    const std::string refused =
        "hueloom-cli: nothing kept: every number up to " + last + " has been given to a kept name\n";
    const std::string kept = "next\t" + std::to_string(kLargestKeptNumber + 1) + "\n" + last + "\t{yellow}Bob\n" +
                             std::to_string(kLargestKeptNumber - 1) + "\t{yellow}Ann\n";
    writeBytes(namesPath(), "next\t" + std::to_string(kLargestKeptNumber - 1) + "\n");
    writeBytes(QString::fromStdString(gamePath()), "name=Old\r\n");
    struct Step {
        std::vector<std::string> args;
        int code;
        std::string out;
        std::string err;
    };
    const Step steps[] = {
        {{"names", "add", "Ann"}, 0, std::to_string(kLargestKeptNumber - 1) + "\n", ""},
        {{"names", "add", "Bob"}, 0, last + "\n", ""},
        {{"names", "add", "Cy"}, 1, "", refused},
        {{"names", "add", "Dee"}, 1, "", refused},
        {{"names", "add", "Bob"}, 0, last + "\n", "hueloom-cli: {yellow}Bob is kept already, as number " + last + "\n"},
        {{"names"}, 0, last + "\t{yellow}Bob\n" + std::to_string(kLargestKeptNumber - 1) + "\t{yellow}Ann\n", ""},
        {{"set", gamePath(), "--kept", last}, 0, "{yellow}Bob\n", ""},
    };
    for (const Step& step : steps) {
        const CliRun r = runCli(step.args);
        EXPECT_EQ(r.code, step.code) << testing::PrintToString(step.args);
        EXPECT_EQ(r.out, step.out) << testing::PrintToString(step.args);
        EXPECT_EQ(r.err, step.err) << testing::PrintToString(step.args);
    }
    EXPECT_EQ(readBytes(namesPath()), kept);

    // A line written in by hand after the last number holds no name, and
    // stays as it is.
    writeBytes(namesPath(), kept + "Eve\n");
    const CliRun listing = runCli({"names"});
    EXPECT_EQ(listing.code, 0);
    EXPECT_EQ(listing.err, "hueloom-cli: warning: " + displayPath(keptNamesFilePath()) +
                               ": line 4: no number is left for it; every number up to " + last + " has been given\n");
    EXPECT_EQ(runCli({"names", "add", "Fay"}).err, listing.err + refused);
    EXPECT_EQ(readBytes(namesPath()), kept + "Eve\n");
}

// What the names file holds reaches the terminal with its control
// characters as \xNN, from every command that reads it; a tag included.
TEST_F(CliNames, ControlCharactersFromTheFileShowAsEscapes)
{
    writeBytes(namesPath(), "next\t3\n2\tAnn\n1\t{\x1b]0;TITLE\x07\x1b[2J}x\n3\tB\x1b[2Job\n");
    writeBytes(QString::fromStdString(gamePath()), "name=Old\r\n");
    const std::string tag = ": unknown tag {\\x1b]0;TITLE\\x07\\x1b[2J}\n";
    const std::string control = ": control character U+001B in markup\n";
    const std::vector<std::string> commands[] = {
        {"names"},
        {"names", "--color=always"},
        {"names", "add", "Bob"},
        {"names", "remove", "Bob"},
        {"names", "remove", "9"},
        {"set", gamePath(), "--kept", "2"},
        {"set", gamePath(), "--kept", "9"},
    };
    for (const std::vector<std::string>& args : commands) {
        const CliRun r = runCli(args);
        EXPECT_NE(r.err.find(tag), std::string::npos) << testing::PrintToString(args) << ": " << r.err;
        EXPECT_NE(r.err.find(control), std::string::npos) << testing::PrintToString(args) << ": " << r.err;
        EXPECT_EQ(r.err.find_first_of("\x07\x1b"), std::string::npos) << testing::PrintToString(args) << ": " << r.err;
        if (args.size() < 2 || args[1] != "--color=always") {
            EXPECT_EQ(r.out.find_first_of("\x07\x1b"), std::string::npos) << testing::PrintToString(args);
        }
    }
}

// A names file that cannot be read fails every command that needs it, with
// the file's message, and the game's settings file is left alone.
TEST_F(CliNames, AFileThatCannotBeReadFailsTheCommand)
{
    // A folder where the file should be.
    ASSERT_TRUE(QDir().mkpath(namesPath()));
    writeBytes(QString::fromStdString(gamePath()), "name=Old\r\n");
    const std::string path = displayPath(keptNamesFilePath());
    struct Case {
        std::vector<std::string> args;
        std::string message;  // how the message begins
    };
    const Case cases[] = {
        {{"names"}, "hueloom-cli: Cannot open file " + path + ": "},
        {{"names", "add", "Bob"}, "hueloom-cli: Unable to write to Hueloom Names.txt: "},
        {{"names", "remove", "1"}, "hueloom-cli: Cannot open file " + path + ": "},
        {{"set", gamePath(), "--kept", "1"}, "hueloom-cli: Cannot open file " + path + ": "},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.code, 1) << testing::PrintToString(c.args);
        EXPECT_EQ(r.out, "") << testing::PrintToString(c.args);
        EXPECT_TRUE(r.err.starts_with(c.message)) << testing::PrintToString(c.args) << ": " << r.err;
    }
    EXPECT_EQ(readBytes(QString::fromStdString(gamePath())), "name=Old\r\n");
}

// The names take --color as show does: in colour on a terminal.
TEST_F(CliNames, ListsInColourAsShowDoes)
{
    ASSERT_EQ(runCli({"names", "add", "{red}B{yellow}ob"}).code, 0);
    EXPECT_EQ(runCli({"names"}, true).out, "1\t\x1b[38;2;255;0;0mB\x1b[38;2;255;255;0mob\x1b[0m\n");
    EXPECT_EQ(runCli({"names", "--color=never"}, true).out, "1\t{red}B{yellow}ob\n");
    EXPECT_EQ(runCli({"names", "--color", "always"}).out, "1\t\x1b[38;2;255;0;0mB\x1b[38;2;255;255;0mob\x1b[0m\n");
}

// Copies of the program started at once, on a file none of them has made
// yet, each keep their name: every name is kept once, under one number,
// and no two names share a number.
TEST_F(CliNames, CopiesAddingAtOnceKeepEveryNameOnce)
{
    constexpr int kNames = 8;
    constexpr int kCopiesEach = 2;
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int copy = 0; copy < kNames * kCopiesEach; ++copy) {
        auto process = std::make_unique<QProcess>();
        process->start(HUELOOM_CLI, {"names", "add", QString("Name%1").arg(copy % kNames)});
        copies.push_back(std::move(process));
    }
    std::map<std::string, std::set<int>> printed;
    for (int copy = 0; copy < int(copies.size()); ++copy) {
        QProcess& process = *copies[std::size_t(copy)];
        ASSERT_TRUE(process.waitForFinished(60'000)) << copy;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        const int number = process.readAllStandardOutput().trimmed().toInt();
        printed["{yellow}Name" + std::to_string(copy % kNames)].insert(number);
    }

    const std::map<std::string, int> numbers = listed();
    EXPECT_EQ(numbers.size(), std::size_t(kNames));
    std::set<int> distinct;
    for (const auto& [name, number] : numbers) {
        distinct.insert(number);
        EXPECT_EQ(printed[name], std::set<int>{number}) << name << ": every copy that added it printed its number";
    }
    EXPECT_EQ(distinct.size(), std::size_t(kNames));
    EXPECT_EQ(test::entriesOf(config.configFolder()), QStringList{"Hueloom Names.txt"});
}

} // namespace
} // namespace hueloom
