#include "cli/cli.h"

#include "cli/command_line.h"
#include "core/encoder_cases.h"
#include "core/utf8.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace hueloom::cli {
namespace {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

CliRun run(std::vector<std::string> args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = runCli(args, out, err, false);
    return {code, out.str(), err.str()};
}

TEST(CliEncode, PrintsTheReferenceNamesAsHex)
{
    for (const test::EncoderCase& c : test::kEncoderCases) {
        std::vector<std::string> args{"encode"};
        if (c.endColour)
            args.insert(args.end(), {"--end-colour", c.endColour});
        args.push_back(c.preview);
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 0) << c.preview << r.err;
        EXPECT_EQ(r.out, std::string(c.encoded) + "\n") << c.preview;
    }
}

TEST(CliEncode, RawWritesTheNameLineTextOnly)
{
    EXPECT_EQ(run({"encode", "--raw", "{red}B{yellow}ob"}).out, "name=\x03" "B\x01ob");
    EXPECT_EQ(run({"encode", "--raw", "{auto}"}).out, "name=");
    EXPECT_EQ(run({"encode", "--raw", "¶"}).out, "name=\xE3");
}

TEST(CliPreview, LeavesWhatFitsTheGame)
{
    // The reference names of the length scan, end-of-text colour yellow
    // unless a row says otherwise.
    struct Case {
        const char* entry;
        const char* endColour;
        const char* left;
    };
    const Case cases[] = {
        {"ABCDEFGHIJK", "yellow", "{yellow}ABCDEFGHIJK"},
        {"{red}ABCDEFGHIJK", "yellow", "{red}ABCDEFGHIJ"},
        {"{black}ABCDEFGHIJK", "yellow", "{black}ABCDEFGHIJ"},
        {"ABCDEFGHIJ{red}K", "yellow", "{yellow}ABCDEFGHIJ"},
        {"{red}ABCDEFGHI{yellow}J", "yellow", "{red}ABCDEFGHI"},
        {"{red}A{yellow}BCDEFGHIJK", "yellow", "{red}A{yellow}BCDEFGHI"},
        {"{white}ABCDE{yellow}FGHIJK", "yellow", "{white}ABCDE{yellow}FGHI"},
        {"A{red}B{yellow}C{red}D{yellow}E{red}F{yellow}G{red}H{yellow}I{red}J{yellow}K", "yellow",
         "{yellow}A{red}B{yellow}C{red}D{yellow}E{red}F"},
        {"{gray}AB{white}CD{black}EF{red}GH{yellow}IJK", "yellow", "{gray}AB{white}CD{black}EF{red}G"},
        {"ABC", "yellow", "{yellow}ABC"},
        {"{red}ABC", "yellow", "{red}ABC"},
        {"ABCDEFGHIJ", "yellow", "{yellow}ABCDEFGHIJ"},
        {"ABCDEFGHIJ", "red", "{yellow}ABCDEFGHI"},
        {"{red}ABCDEFGHI", "red", "{red}ABCDEFGHI"},
        {"{red}ABCDEFGHI", "yellow", "{red}ABCDEFGH"},
        {"{#fefe00}ABCDEFGHIJK", "yellow", "{#fefe00}ABCDEFGHIJK"},
        {"A{auto}B{yellow}CDEFGHIJK", "yellow", "{yellow}A{auto}B{yellow}CDEFGHI"},
        {"ABCDEFGHIJ{auto}K", "yellow", "{yellow}ABCDEFGHIJ{auto}K"},
        {"{auto}A{red}BCDEFGHIJK", "yellow", "{auto}A{red}BCDEFGHIJ"},
    };
    for (const Case& c : cases) {
        const CliRun r = run({"preview", "--end-colour", c.endColour, c.entry});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, std::string(c.left) + "\n") << c.entry;
    }
}

TEST(CliPreview, TakesWhatTheEntryBoxTakes)
{
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    const Case cases[] = {
        {{"B{yellow}ob"}, "{yellow}Bob"},
        // Only the first 11 characters reach the entry box.
        {{"ABCDEFGHIJKLM"}, "{yellow}ABCDEFGHIJK"},
        {{"ABCDEFGHIJK{red}LM"}, "{yellow}ABCDEFGHIJK"},
        // Without --end-colour the box reports its last character's colour.
        {{"{red}ABCDEFGHI"}, "{red}ABCDEFGHI"},
        {{""}, ""},
        {{"{{x"}, "{yellow}{{x"},
        // An option's value may follow an equals sign.
        {{"--end-colour=red", "ABCDEFGHIJ"}, "{yellow}ABCDEFGHI"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"preview"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, std::string(c.out) + "\n") << c.args.back();
    }
}

// The game reads the bytes as code page 437: each letter it shows as another
// is named on stderr, the exit code unchanged; --strict makes it a failure
// that prints nothing.
TEST(CliLetters, WarnsOfWhatTheGameShowsAndStrictRefuses)
{
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string out;
        std::string err;
    };
    const std::string all = "hueloom-cli: warning: 😀 can't be written: the game shows ? · € shows as Ç in the game · "
                            "Ā can't be written: the game shows ? · Ж can't be written: the game shows ? · "
                            "© shows as ⌐ in the game · ¶ shows as π in the game\n";
    const std::string refused = "hueloom-cli: nothing written: --strict refuses letters the game shows differently\n";
    const Case cases[] = {
        {{"encode", "A😀€ĀЖ©¶"}, 0, "41 3F 80 3F 3F A9 E3\n", all},
        {{"encode", "--strict", "A😀€ĀЖ©¶"}, 1, "", all + refused},
        {{"encode", "--raw", "--strict", "{red}€"}, 1, "", "hueloom-cli: warning: € shows as Ç in the game\n" + refused},
        {{"preview", "€€{red}ø"}, 0, "{yellow}€€{red}ø\n",
         "hueloom-cli: warning: € shows as Ç in the game · ø shows as ° in the game\n"},
        // Only what fits is named: the 12th character never reaches the game.
        {{"preview", "--strict", "ABCDEFGHIJK€"}, 0, "{yellow}ABCDEFGHIJK\n", ""},
        // The game's own letters show as themselves.
        {{"encode", "--strict", "Çé?"}, 0, "80 82 3F\n", ""},
        // Written as Windows-1252 even where the game has the letter elsewhere.
        {{"encode", "°"}, 0, "B0\n", "hueloom-cli: warning: ° shows as ░ in the game\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.back();
        EXPECT_EQ(r.out, c.out) << c.args.back();
        EXPECT_EQ(r.err, c.err) << c.args.back();
    }
}

// A bad command line is one line on stderr, in the words of the program's
// other messages, and exit 2. The fault named is the one the user made
// first: an unknown option before the operand it may have pushed out.
TEST(Cli, RefusesBadCommandLinesWithOneLineAndExitTwo)
{
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{}, "missing command"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"frobnicate", "-x"}, "unknown command 'frobnicate'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--strict", "encode", "a"}, "unknown option '--strict'"},
        {{"preview", "-x"}, "unknown option '-x'"},
        {{"preview", "-x", "a"}, "unknown option '-x'"},
        {{"encode", "--bogus", "-y", "a"}, "unknown options '--bogus' and '-y'"},
        // An option of another command.
        {{"encode", "--color=always", "a"}, "unknown option '--color'"},
        {{"encode"}, "missing MARKUP"},
        {{"set", "game.cfg"}, "missing MARKUP or --kept N"},
        {{"show"}, "missing FILE"},
        {{"encode", "a", "b"}, "unexpected operand 'b'"},
        {{"encode", "a", "show", "c"}, "unexpected operands 'show' and 'c'"},
        // After "--" a word is an operand, whatever it looks like.
        {{"encode", "--", "a", "-x"}, "unexpected operand '-x'"},
        {{"encode", "--end-colour"}, "missing C after --end-colour"},
        {{"show", "game.cfg", "--color="}, "missing WHEN after --color"},
        {{"encode", "--strict=maybe", "a"}, "--strict: takes no value, not 'maybe'"},
        {{"encode", "--end-colour", "purple", "a"}, "--end-colour: unknown colour 'purple'"},
        {{"show", "--color=sometimes", "game.cfg"}, "--color: takes auto, always or never, not 'sometimes'"},
        {{"encode", "{purple}a"}, "MARKUP: unknown tag {purple}"},
        {{"preview", "a{red"}, "MARKUP: unclosed '{' in markup"},
        {{"preview", "a\nb"}, "MARKUP: control character U+000A in markup"},
        // A command with actions: a word that names none of them, and an
        // option of the command given to its action.
        {{"names", "frob"}, "unknown command 'names frob'"},
        {{"names", "--color=never", "frob"}, "unknown command 'names frob'"},
        {{"names", "add"}, "missing MARKUP"},
        {{"names", "add", "a", "b"}, "unexpected operand 'b'"},
        {{"names", "remove"}, "missing N|MARKUP"},
        {{"names", "remove", "{purple}a"}, "N|MARKUP: unknown tag {purple}"},
        {{"names", "remove", "--strict", "1"}, "unknown option '--strict'"},
        {{"names", "add", "--color=never", "a"}, "unknown option '--color'"},
        {{"names", "--color=never", "add", "a"}, "unknown option '--color'"},
        {{"names", "remove", "1", "--bogus"}, "unknown option '--bogus'"},
        // An option that stands for an operand: one of the two.
        {{"set", "game.cfg", "Bob", "--kept", "1"}, "give MARKUP or --kept N, not both"},
        {{"set", "--kept=1", "game.cfg", ""}, "give MARKUP or --kept N, not both"},
        {{"set", "--kept", "1"}, "missing FILE"},
        {{"set", "game.cfg", "--kept"}, "missing N after --kept"},
        {{"set", "game.cfg", "--kept", "-1"}, "--kept: takes a kept name's number, not '-1'"},
        {{"set", "game.cfg", "--kept", "{red}Bob"}, "--kept: takes a kept name's number, not '{red}Bob'"},
        {{"show", "--kept", "1", "game.cfg"}, "unknown option '--kept'"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.code, 2) << testing::PrintToString(c.args);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "hueloom-cli: " + c.message + " (try --help)\n") << testing::PrintToString(c.args);
    }
}

// set writes the last line that contains "name=", whatever its key, and
// names such a line on stderr; the exit code stays that of the write.
TEST(CliSet, WarnsWhenTheNameLinesKeyIsNotName)
{
    struct Case {
        std::string line;
        bool warned;
    };
    const Case cases[] = {
        {"name=Old", false},
        {"servername=My Server", true},
        {"  name=\x03Old", true},
    };
    const QTemporaryDir dir;
    const std::string path = (dir.path() + "/game.cfg").toStdString();
    for (const Case& c : cases) {
        {
            std::ofstream file(path, std::ios::binary);
            file << "a=1\r\n" << c.line << "\r\n";
        }
        const CliRun r = run({"set", path, "Bob"});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, "{yellow}Bob\n");
        std::ifstream file(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "a=1\r\nname=Bob\r\n") << c.line;
        const std::string warning = "hueloom-cli: warning: replaced the line \"" + printableText(c.line) +
                                    "\": its key is not name, but it is the last line that contains \"name=\"\n";
        EXPECT_EQ(r.err, c.warned ? warning : "") << c.line;
    }
}

// A NUL byte marks a file as no text settings file: it is changed only with
// --force, and a text file without a name line still gets one.
TEST(CliSet, ChangesAFileHoldingANulByteOnlyWhenForced)
{
    using namespace std::string_literals;
    struct Case {
        std::string before;
        bool force;
        std::string after;  // empty: the file is left byte for byte
    };
    const std::string binary = "\x7F" "ELF\0\x01\r\rname=\nz\0"s;
    const Case cases[] = {
        {binary, false, {}},
        {"a=1\r\nb\0=2\r\n"s, false, {}},
        {binary, true, "\x7F" "ELF\0\x01\r\n\r\nname=Bob\r\nz\0"s},
        {"a=1\r\nb=2\r\n", false, "a=1\r\nb=2\r\nname=Bob\r\n"},
    };
    const QTemporaryDir dir;
    const std::string path = (dir.path() + "/game.cfg").toStdString();
    for (const Case& c : cases) {
        {
            std::ofstream file(path, std::ios::binary);
            file << c.before;
        }
        std::vector<std::string> args{"set", path, "Bob"};
        if (c.force)
            args.insert(args.begin() + 1, "--force");
        const CliRun r = run(args);
        std::ifstream file(path, std::ios::binary);
        const std::string now(std::istreambuf_iterator<char>(file), {});
        const std::string shown = printableText(c.before);
        if (c.after.empty()) {
            EXPECT_EQ(r.code, 1) << shown;
            EXPECT_EQ(r.out, "") << shown;
            EXPECT_NE(r.err.find("holds a NUL byte"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("nothing written; to write the name into it all the same, add --force\n"),
                      std::string::npos)
                << r.err;
            EXPECT_EQ(now, c.before) << shown;
        } else {
            EXPECT_EQ(r.code, 0) << shown << r.err;
            EXPECT_EQ(r.out, "{yellow}Bob\n") << shown;
            EXPECT_EQ(now, c.after) << shown;
        }
    }
}

// show prints every letter as the game draws the saved byte, as the window's
// status bar does.
TEST(CliShow, PrintsEachLetterAsTheGameShowsIt)
{
    struct Case {
        std::string nameLine;
        std::string out;
    };
    const Case cases[] = {
        // Bob with é, then €, © and Ω as Save writes them.
        {"name=\x03" "B\x01ob\x82\x80\xA9?", "{red}B{yellow}obéÇ⌐?\n"},
        {"name=\xB0\xE3\x9E", "{yellow}░π₧\n"},
    };
    const QTemporaryDir dir;
    const std::string path = (dir.path() + "/game.cfg").toStdString();
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary) << c.nameLine << "\r\n";
        const CliRun r = run({"show", path});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.out) << printableText(c.nameLine);
        EXPECT_EQ(r.err, "");
    }
}

// Under --color=auto a terminal gets the name in colour unless the
// environment asks for plain text: NO_COLOR set and not empty, or a dumb
// terminal, which would show the escape codes as text. --color=always and
// never decide without looking.
TEST(CliColour, AutoHeedsNoColorAndADumbTerminal)
{
    struct Case {
        const char* noColor;  // null: not set
        const char* term;
        const char* color;  // null: no --color
        bool coloured;
    };
    const Case cases[] = {
        {nullptr, "xterm-256color", nullptr, true},
        {nullptr, nullptr, nullptr, true},  // a console that sets no TERM
        {nullptr, "dumb", nullptr, false},
        {nullptr, "dumb", "--color=auto", false},
        {nullptr, "dumb", "--color=always", true},
        {nullptr, "xterm", "--color=never", false},
        {"1", "xterm", nullptr, false},
        {"", "xterm", nullptr, true},
        {"", "dumb", nullptr, false},
    };
    const QTemporaryDir dir;
    const std::string path = (dir.path() + "/game.cfg").toStdString();
    std::ofstream(path, std::ios::binary) << "name=\x03" "Bob\r\n";
    for (const Case& c : cases) {
        std::vector<std::string> args{"show", path};
        if (c.color)
            args.insert(args.begin() + 1, c.color);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runCli(args, out, err, true, noColourAsked(c.noColor, c.term)), 0) << err.str();
        EXPECT_EQ(out.str(), c.coloured ? "\x1b[38;2;255;0;0mBob\x1b[0m\n" : "{red}Bob\n")
            << "NO_COLOR " << (c.noColor ? c.noColor : "unset") << ", TERM " << (c.term ? c.term : "unset") << ", "
            << (c.color ? c.color : "no --color");
    }
}

TEST(Cli, HelpDocumentsTheCommands)
{
    const CliRun r = run({"--help"});
    EXPECT_EQ(r.code, 0);
    for (const char* word : {"encode", "preview", "--end-colour", "--raw", "--strict", "--color", "NO_COLOR", "{#rrggbb}",
                             "{auto}", "{{"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    // A command's --help names its own options.
    const CliRun encode = run({"encode", "--help"});
    EXPECT_EQ(encode.code, 0);
    for (const char* word : {"MARKUP", "--end-colour", "--raw", "--strict"})
        EXPECT_NE(encode.out.find(word), std::string::npos) << word;
    // After "--" it is an operand, not a request for help.
    EXPECT_EQ(run({"encode", "--", "--help"}).out, "2D 2D 68 65 6C 70\n");
}

} // namespace
} // namespace hueloom::cli
