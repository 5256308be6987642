#include "cli/cli.h"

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
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"preview"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, std::string(c.out) + "\n") << c.args.back();
    }
}

TEST(Cli, RefusesBadCommandLinesWithOneLineAndExitTwo)
{
    const std::vector<std::vector<std::string>> bad{
        {},
        {"frobnicate"},
        {"encode"},
        {"encode", "a", "b"},
        {"encode", "--bogus", "a"},
        {"encode", "--end-colour"},
        {"encode", "--end-colour", "purple", "a"},
        {"encode", "{purple}a"},
        {"preview", "a{red"},
        {"preview", "a\nb"},
    };
    for (const auto& args : bad) {
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 2) << testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_EQ(r.err.rfind("hueloom-cli: ", 0), 0u) << r.err;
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

TEST(Cli, HelpDocumentsTheCommands)
{
    const CliRun r = run({"--help"});
    EXPECT_EQ(r.code, 0);
    for (const char* word : {"encode", "preview", "--end-colour", "--raw", "{#rrggbb}", "{auto}", "{{"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    EXPECT_EQ(run({"encode", "--help"}).out, r.out);
    // After "--" it is an operand, not a request for help.
    EXPECT_EQ(run({"encode", "--", "--help"}).out, "2D 2D 68 65 6C 70\n");
}

} // namespace
} // namespace hueloom::cli
