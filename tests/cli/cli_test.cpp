#include "cli/cli.h"

#include "core/encoder_cases.h"

#include <gtest/gtest.h>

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

TEST(CliPreview, PrintsWhatFitsTheGame)
{
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    const Case cases[] = {
        {{"B{yellow}ob"}, "{yellow}Bob"},
        {{"ABCDEFGHIJ{red}K"}, "{yellow}ABCDEFGHIJ"},
        {{"{red}ABCDEFGHIJK"}, "{red}ABCDEFGHIJ"},
        {{"{red}ABCDEFGHI{yellow}J"}, "{red}ABCDEFGHI"},
        // Only the first 11 characters reach the entry box.
        {{"ABCDEFGHIJKLM"}, "{yellow}ABCDEFGHIJK"},
        {{"ABCDEFGHIJK{red}LM"}, "{yellow}ABCDEFGHIJK"},
        {{"--end-colour", "red", "ABCDEFGHIJ"}, "{yellow}ABCDEFGHI"},
        {{"--end-colour", "yellow", "{red}ABCDEFGHI"}, "{red}ABCDEFGH"},
        {{"{red}ABCDEFGHI"}, "{red}ABCDEFGHI"},
        {{"{#fefe00}A{red}BCDEFGHIJK"}, "{#fefe00}A{red}BCDEFGHIJ"},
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
