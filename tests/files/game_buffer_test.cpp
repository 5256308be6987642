#include "files/game_buffer.h"

#include "files_test_support.h"

#include <gtest/gtest.h>

namespace hueloom {
namespace {

using test::joinedLines;
using test::writtenBytes;

TEST(GameBuffer, StartsAsOneEmptyLine)
{
    const GameBuffer buffer;
    EXPECT_EQ(buffer.lineCount(), 1u);
    EXPECT_EQ(buffer.line(0), "");
    EXPECT_EQ(writtenBytes(buffer), "");
    // No bytes at all, so no pointer to them: searching must not read any.
    EXPECT_EQ(buffer.lastLineContaining("name="), std::nullopt);
    EXPECT_EQ(GameBuffer::fromBytes("").lastLineContaining("name="), std::nullopt);
}

TEST(GameBuffer, SplitsOnEveryKindOfLineBreakAndWritesCrLf)
{
    struct Case {
        std::string file;
        std::string lines;    // joined by "|"
        std::string written;  // after a load and a write
    };
    const Case cases[] = {
        {"", "", ""},
        {"name=x", "name=x", "name=x"},
        {"a\r\nb\r\n", "a|b|", "a\r\nb\r\n"},
        {"a\nb\n", "a|b|", "a\r\nb\r\n"},
        {"a\rb\r", "a|b|", "a\r\nb\r\n"},
        {"a\r\nb\nc\rd", "a|b|c|d", "a\r\nb\r\nc\r\nd"},
        // LF CR is two breaks, CR CR LF a CR break then a CR LF break.
        {"a\n\rb", "a||b", "a\r\n\r\nb"},
        {"a\r\r\nb", "a||b", "a\r\n\r\nb"},
        {"\r\n", "|", "\r\n"},
        {"\n\n", "||", "\r\n\r\n"},
        {"x\r", "x|", "x\r\n"},
        // Colour codes, NUL and bytes 128 to 255 are just bytes.
        {std::string("n\0\x03\x04\x96\xff\r\n", 8), std::string("n\0\x03\x04\x96\xff|", 7),
         std::string("n\0\x03\x04\x96\xff\r\n", 8)},
    };
    for (const Case& c : cases) {
        const GameBuffer buffer = GameBuffer::fromBytes(c.file);
        EXPECT_EQ(joinedLines(buffer), c.lines) << testing::PrintToString(c.file);
        EXPECT_EQ(writtenBytes(buffer), c.written) << testing::PrintToString(c.file);
    }
}

TEST(GameBuffer, ReplacingALineChangesOnlyThatLine)
{
    GameBuffer buffer = GameBuffer::fromBytes("zero\r\nname=old\nlast\r\n");
    EXPECT_TRUE(buffer.replaceLine(1, "name=\x03" "B\x96"));
    EXPECT_EQ(writtenBytes(buffer), "zero\r\nname=\x03" "B\x96\r\nlast\r\n");

    // Replacing again keeps the last text; a line the buffer lacks changes nothing.
    EXPECT_TRUE(buffer.replaceLine(1, "name="));
    EXPECT_FALSE(buffer.replaceLine(4, "name=lost"));
    EXPECT_EQ(writtenBytes(buffer), "zero\r\nname=\r\nlast\r\n");
}

TEST(GameBuffer, AddsALastLineBeforeTheFinalLineBreak)
{
    struct Case {
        std::string file;
        std::string written;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", "a\r\nb\r\nname=N\r\n"},
        {"a\r\nb", "a\r\nb\r\nname=N"},
        {"a\r\n\r\n", "a\r\n\r\nname=N\r\n"},
        {"a", "a\r\nname=N"},
    };
    for (const Case& c : cases) {
        GameBuffer buffer = GameBuffer::fromBytes(c.file);
        buffer.addLastLine("name=N");
        EXPECT_EQ(writtenBytes(buffer), c.written) << testing::PrintToString(c.file);
    }

    // Indexes run over the added line: it can be replaced, and so can the
    // empty line after it.
    GameBuffer buffer = GameBuffer::fromBytes("a\r\n");
    buffer.addLastLine("name=N");
    ASSERT_EQ(buffer.lineCount(), 3u);
    EXPECT_EQ(buffer.line(1), "name=N");
    EXPECT_TRUE(buffer.replaceLine(1, "name=M"));
    EXPECT_TRUE(buffer.replaceLine(2, "z"));
    EXPECT_FALSE(buffer.replaceLine(3, "lost"));
    EXPECT_EQ(writtenBytes(buffer), "a\r\nname=M\r\nz");
}

// Big stretches bypass the staging area and small pieces go through it: the
// order must hold across both, on either side of a replaced line.
TEST(GameBuffer, WritesLargeFilesInOrder)
{
    std::string file;
    for (int i = 0; i < 200000; ++i)
        file += "line " + std::to_string(i) + (i % 1000 == 999 ? "\n" : "\r\n");
    file += "name=old\r\ntail\r\n";
    std::string expected;
    for (int i = 0; i < 200000; ++i)
        expected += "line " + std::to_string(i) + "\r\n";
    expected += "name=new\r\ntail\r\n";

    GameBuffer buffer = GameBuffer::fromBytes(file);
    ASSERT_TRUE(buffer.replaceLine(200000, "name=new"));
    EXPECT_EQ(writtenBytes(buffer), expected);
}

TEST(GameBuffer, StopsWritingAtTheFirstRefusedPiece)
{
    const GameBuffer buffer = GameBuffer::fromBytes(std::string(3 << 20, 'x') + "\n" + std::string(10, 'y'));
    int pieces = 0;
    EXPECT_FALSE(buffer.writeTo([&pieces](std::string_view) {
        ++pieces;
        return false;
    }));
    EXPECT_EQ(pieces, 1);
}

} // namespace
} // namespace hueloom
