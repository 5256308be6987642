/*
 * Runs the command line's set and show inside the test process on small files in a temporary
 * folder, and compares the exit code, both output streams and the bytes left on disk. The name
 * goes to the output, while warnings and errors go to the error stream. The tests expect 0 for
 * success, also with warnings, 1 when the file or --strict stops the command, and 2 for a wrong
 * command line. Where a command must fail, the file and the folder are checked for being
 * unchanged.
 */
#include "cli/cli.h"
#include "tests/system_reasons.h"

#include "files_test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hueloom::cli {
namespace {

using test::CliRun;
using test::readBytes;
using test::writeBytes;

// GoogleTest builds a new fixture for each test, so each gets an empty folder and its own
// redirected preferences, and the environment is put back before the next one.
class FileCommands : public testing::Test {
protected:
    std::string pathOf(const char* name) const { return (dir.path() + "/" + name).toStdString(); }
    // set must not read or write the preferences.
    test::IsolatedConfig config;
    QTemporaryDir dir;
};

// Each row goes from the typed markup to bytes on disk and back: what show prints afterwards must
// equal what set printed.
TEST_F(FileCommands, SetWritesWhatTheWindowWouldAndShowReadsItBack)
{
    struct Case {
        const char* typed;
        const char* written;  // the name line
        const char* printed;  // the bytes written, as the game shows them
        const char* err;
    };
    // A colour takes a place in the budget, a letter too. In {white}ABCDEFGHIJKLMN the colour and
    // A to J fill 11 places, so K falls to the budget, and L, M and N lie past the 11th character.
    // Without a colour code eleven letters fit and only L is cut. Literals such as "\x03" "B" are
    // split because B is a hex digit and would otherwise become part of the escape.
    const Case cases[] = {
        {"{red}B{yellow}ob", "name=\x03" "B\x01ob", "{red}B{yellow}ob", ""},
        {"Zoë ¶", "name=Zo\x89 \xE3", "{yellow}Zoë π", "hueloom-cli: warning: ¶ shows as π in the game\n"},
        // Each limit names what it cut.
        {"{white}ABCDEFGHIJKLMN", "name=\x04" "ABCDEFGHIJ", "{white}ABCDEFGHIJ",
         "hueloom-cli: the length budget of 11 places (a change of colour takes one) left out {white}K\n"
         "hueloom-cli: the limit of 11 characters left out {white}LMN\n"},
        {"ABCDEFGHIJ{red}K", "name=ABCDEFGHIJ", "{yellow}ABCDEFGHIJ",
         "hueloom-cli: the length budget of 11 places (a change of colour takes one) left out {red}K\n"},
        {"ABCDEFGHIJKL", "name=ABCDEFGHIJK", "{yellow}ABCDEFGHIJK",
         "hueloom-cli: the limit of 11 characters left out {yellow}L\n"},
        {"名", "name=?", "{yellow}?", "hueloom-cli: warning: 名 can't be written: the game shows ?\n"},
        {"", "name=", "", ""},
    };
    for (const Case& c : cases) {
        const std::string path = pathOf("game.cfg");
        // The lines around the name hold a section and a byte above 0x7F; both must come through
        // set untouched.
        writeBytes(QString::fromStdString(path), "[a]\r\nname=old\r\nz=\x96\r\n");
        const CliRun set = test::runCli({"set", path, c.typed});
        EXPECT_EQ(set.code, 0) << c.typed << set.err;
        EXPECT_EQ(set.out, std::string(c.printed) + "\n") << c.typed;
        EXPECT_EQ(readBytes(QString::fromStdString(path)), "[a]\r\n" + std::string(c.written) + "\r\nz=\x96\r\n")
            << c.typed;
        EXPECT_EQ(set.err, c.err) << c.typed;
        EXPECT_EQ(test::runCli({"show", path}).out, set.out) << c.typed;
    }
    // An empty folder proves that set did not create a preferences file; the fixture made the
    // folder itself.
    EXPECT_EQ(test::entriesOf(config.configFolder()), QStringList{});
}

TEST_F(FileCommands, SetAddsANameLineWhereThereIsNoneAndSaysSo)
{
    // The key is matched by case, so Name=Bob is not the name line and stays. The new line goes to
    // the end, and the LF endings come back as CRLF throughout.
    const std::string path = pathOf("game.cfg");
    writeBytes(QString::fromStdString(path), "fov=90\nName=Bob\n");
    const CliRun set = test::runCli({"set", path, "Bob"});
    EXPECT_EQ(set.code, 0);
    EXPECT_NE(set.err.find("name="), std::string::npos) << set.err;
    EXPECT_EQ(readBytes(QString::fromStdString(path)), "fov=90\r\nName=Bob\r\nname=Bob\r\n");
}

TEST_F(FileCommands, FailuresExitWithTheMessageAndTouchNothing)
{
    const std::string folder = pathOf("folder");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    const std::string noName = pathOf("plain.cfg");
    writeBytes(QString::fromStdString(noName), "Name=x\r\n");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // The wording of this reason belongs to the system, so it is asked for rather than written
    // out.
    const std::string notFound = test::systemReason(test::Failure::MissingFile);
    // plain.cfg has Name= but no name=, so show fails on it with 1. The rows with 2 are stopped by
    // their arguments: an unknown tag, no markup, no file.
    const Case cases[] = {
        {{"set", pathOf("missing.cfg"), "Bob"}, 1,
         "hueloom-cli: Cannot open file " + pathOf("missing.cfg") + ": " + notFound + "\n"},
        {{"show", pathOf("missing.cfg")}, 1,
         "hueloom-cli: Cannot open file " + pathOf("missing.cfg") + ": " + notFound + "\n"},
        {{"show", noName}, 1, "hueloom-cli: " + noName + " has no line with \"name=\"\n"},
        {{"set", noName, "{purple}x"}, 2, "hueloom-cli: MARKUP: unknown tag {purple} (try --help)\n"},
        {{"set", noName}, 2, "hueloom-cli: missing MARKUP or --kept N (try --help)\n"},
        {{"show"}, 2, "hueloom-cli: missing FILE (try --help)\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = test::runCli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args[0] << " " << c.args.back();
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(readBytes(QString::fromStdString(noName)), "Name=x\r\n");
    // missing.cfg must not appear: a failed set creates neither the file nor a temporary one.
    EXPECT_EQ(test::entriesOf(dir.path()), (QStringList{"folder", "plain.cfg"}));
}

TEST_F(FileCommands, ShowColoursTheNameInATerminal)
{
    const std::string path = pathOf("game.cfg");
    // The name ends in a raw escape byte. It must come out as the four visible characters \x1b, so
    // that a name in a file can't send commands to the terminal.
    writeBytes(QString::fromStdString(path), "name=\x03" "B\x01o\x1b");
    EXPECT_EQ(test::runCli({"show", path}, true).out,
              "\x1b[38;2;255;0;0mB\x1b[38;2;255;255;0mo\\x1b\x1b[0m\n");
}

TEST_F(FileCommands, ShowAndSetColourAsAskedAndKeepBlackAndWhiteReadable)
{
    const std::string path = pathOf("game.cfg");
    // Black gets a white background and white a black one. The 49 between B and o takes the
    // background off again, because red needs none.
    const std::string coloured = "\x1b[38;2;0;0;0;48;2;255;255;255mB\x1b[49m\x1b[38;2;255;0;0mo"
                                 "\x1b[38;2;255;255;255;48;2;0;0;0mb\x1b[0m\n";
    struct Case {
        std::vector<std::string> args;
        bool terminal;
        bool noColor;
        std::string out;
    };
    // Without an option, or with auto, colours need a terminal and no NO_COLOR. always and never
    // override both, in either direction. Where colours are off the name is printed as markup.
    const Case cases[] = {
        {{"show", path}, true, false, coloured},
        {{"show", path}, false, false, "{black}B{red}o{white}b\n"},
        {{"show", path}, true, true, "{black}B{red}o{white}b\n"},
        {{"show", "--color=auto", path}, true, true, "{black}B{red}o{white}b\n"},
        {{"show", "--color=always", path}, false, true, coloured},
        {{"show", "--color", "never", path}, true, false, "{black}B{red}o{white}b\n"},
        {{"set", "--color=always", path, "{black}B{red}o{white}b"}, false, false, coloured},
        {{"set", path, "{black}B{red}o{white}b"}, true, true, "{black}B{red}o{white}b\n"},
    };
    for (const Case& c : cases) {
        // Written anew for each row, since the set rows rewrite the file.
        writeBytes(QString::fromStdString(path), "name=\x06" "B\x03o\x04" "b");
        std::ostringstream out;
        std::ostringstream err;
        // Calls the program's own runCli, as the test helper of that name has no parameter for
        // NO_COLOR.
        EXPECT_EQ(runCli(c.args, out, err, c.terminal, c.noColor), 0) << err.str();
        EXPECT_EQ(out.str(), c.out) << c.args[1] << " terminal " << c.terminal << " NO_COLOR " << c.noColor;
    }
}

TEST_F(FileCommands, ShowSaysWhenTheNameIsEmpty)
{
    // An empty name is no failure: the output is still one line, and the remark on the error
    // stream tells it from a missing name, which exits with 1.
    const std::string path = pathOf("game.cfg");
    writeBytes(QString::fromStdString(path), "name=\r\nx=1\r\n");
    const CliRun r = test::runCli({"show", path});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "\n");
    EXPECT_EQ(r.err, "hueloom-cli: the name in " + path + " is empty\n");
}

TEST_F(FileCommands, StrictSetWritesNothing)
{
    // Without --strict such a letter only brings the warning and the file is written. Here the
    // same warning is followed by a refusal, exit code 1 and no output.
    const std::string path = pathOf("game.cfg");
    writeBytes(QString::fromStdString(path), "name=old\r\n");
    const CliRun r = test::runCli({"set", "--strict", path, "Bob©"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "hueloom-cli: warning: © shows as ⌐ in the game\n"
                     "hueloom-cli: nothing written: --strict refuses letters the game shows differently\n");
    EXPECT_EQ(readBytes(QString::fromStdString(path)), "name=old\r\n");
    EXPECT_EQ(test::entriesOf(dir.path()), QStringList{"game.cfg"});
}

} // namespace
} // namespace hueloom::cli
