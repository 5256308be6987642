/*
 * Compares the search that reads a file in blocks from its end with plain searches over the whole
 * content. Two functions are tested side by side: lastNameLineFromEnd gives the line's text,
 * nameLineSpanFromEnd its offsets. For both there is a wrapper that serves the bytes from a
 * MemoryFile and a reference that sees them all at once. Fixed cases and random files run with
 * small blocks, since a boundary inside the key or a break is the hard part. The last tests cover
 * how much is read, and what a short or failing read leaves in the results.
 */
#include "files/name_line_from_end.h"

#include "files/settings_document.h"

#include "files_test_support.h"
#include "memory_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace hueloom {
namespace {

using test::MemoryFile;

// What the whole file's buffer takes for the name line.
std::optional<std::string> nameLineOfWholeFile(const std::string& bytes)
{
    const GameBuffer buffer = GameBuffer::fromBytes(bytes);
    const std::optional<std::size_t> index = lastNameLine(buffer);
    if (!index)
        return std::nullopt;
    // Copied into a string of its own, because the buffer ends with this function.
    return std::string(buffer.line(*index));
}

// Where the last "name=" lies, widened to the breaks around it: no key
// spans a break, so the last one is on the last name line.
std::optional<LineSpan> nameLineSpanOfWholeFile(const std::string& bytes)
{
    const std::size_t key = bytes.rfind(kNameKey);
    if (key == std::string::npos)
        return std::nullopt;
    const std::size_t before = bytes.find_last_of("\r\n", key);
    const std::size_t after = bytes.find_first_of("\r\n", key);
    // The start is included and the end is not. In "a\r\nname=Bob\r\n" the key is at 3, the break
    // before it ends at 2 and the next one begins at 11, which gives {3, 11}. Without a break on
    // one side, the file's own start or end takes its place.
    return LineSpan{before == std::string::npos ? 0 : before + 1, after == std::string::npos ? bytes.size() : after};
}

std::optional<LineSpan> nameLineSpanFromEnd(const std::string& bytes, std::size_t block)
{
    MemoryFile file{bytes};
    std::optional<LineSpan> span;
    // Starts as true, so the check below proves that the call itself clears it when the size given
    // is right.
    bool cut = true;
    EXPECT_TRUE(nameLineSpanFromEnd(bytes.size(), file.reader(), span, cut, block).ok());
    EXPECT_FALSE(cut);
    return span;
}

std::optional<std::string> nameLineFromEnd(const std::string& bytes, std::size_t block)
{
    MemoryFile file{bytes};
    std::optional<std::string> line;
    bool cut = true;
    EXPECT_TRUE(lastNameLineFromEnd(bytes.size(), file.reader(), line, cut, block).ok());
    EXPECT_FALSE(cut);
    return line;
}

// Block sizes smaller than the key, as large as it, and a few bytes larger
// put every boundary somewhere in the key, in a CR LF pair and in a line.
constexpr std::size_t kBlocks[] = {1, 2, 4, 5, 6, 7, 16, kFromEndBlock};

TEST(NameLineFromEnd, FindsTheLineTheWholeFileBufferFinds)
{
    const std::string longName = "name=" + std::string(200'000, 'L');
    struct Case {
        const char* what;
        std::string file;
        std::optional<std::string> line;
    };
    // Some literals are written in two parts. After \x03 the B of Bob would be read as another hex
    // digit; elsewhere the gap marks a block boundary: "me=Bob", its CR LF and eight x are 16
    // bytes, so a block of 16 starts inside the key. In the case without a name line, pieces of
    // the key lie on both sides of a break and must not be joined.
    const Case cases[] = {
        {"CR LF", "seta a \"1\"\r\nname=\x03" "Bob\r\nseta b \"2\"\r\n", "name=\x03" "Bob"},
        {"LF", "seta a\nname=Bob\nseta b\n", "name=Bob"},
        {"CR", "seta a\rname=Bob\rseta b\r", "name=Bob"},
        {"mixed", "a\r\nname=One\nb\rname=Two\r\nc\n", "name=Two"},
        {"last line without a break", "a\r\nname=Bob", "name=Bob"},
        {"line longer than a block", "a\r\n" + longName + "\r\nb", longName},
        {"key split across the last block's start", "seta a\r\nna" "me=Bob\r\nxxxxxxxx", "name=Bob"},
        {"CR LF split across the last block's start", "name=Bob\r" "\nzzzzzzzzzzzzzzz", "name=Bob"},
        {"one line", "name=Bob", "name=Bob"},
        {"empty", "", std::nullopt},
        {"only breaks", "\r\n\r\n\n\r", std::nullopt},
        {"no name line", "seta a\r\nnam=x\r\name\r\n=Bob", std::nullopt},
        {"several name lines, the last wins", "name=A\r\nname=B\r\nx\r\nname=C\r\ny", "name=C"},
        {"name line at the very start", "name=Bob\r\n" + std::string(300'000, 'x') + "\r\n", "name=Bob"},
        {"key in the middle of the line, twice", "a\r\nservername=X name=Y\r\nb", "servername=X name=Y"},
        {"empty name", "a\nname=\nb", "name="},
    };
    for (const Case& c : cases) {
        // The reference is held against the line written out by hand first, so that both searches
        // cannot pass by sharing a mistake.
        ASSERT_EQ(nameLineOfWholeFile(c.file), c.line) << c.what;
        for (const std::size_t block : kBlocks) {
            EXPECT_EQ(nameLineFromEnd(c.file, block), c.line) << c.what << ", blocks of " << block;
            EXPECT_EQ(nameLineSpanFromEnd(c.file, block), nameLineSpanOfWholeFile(c.file))
                << c.what << ", blocks of " << block;
        }
    }
}

// Files made of the bytes that matter, against the whole file's buffer.
TEST(NameLineFromEnd, AgreesWithTheWholeFileOnRandomFiles)
{
    constexpr char kAlphabet[] = {'n', 'a', 'm', 'e', '=', '\r', '\n', 'x'};
    // A fixed seed gives the same files on every run, so a failure can be repeated.
    std::mt19937 random(31);
    for (int round = 0; round < 3000; ++round) {
        // Lengths run from 0 to 63, so empty files come up too.
        std::string file(random() % 64, ' ');
        for (char& byte : file)
            byte = kAlphabet[random() % std::size(kAlphabet)];
        // Often a whole key, which the bytes alone rarely spell.
        if (random() % 2 != 0)
            file.insert(random() % (file.size() + 1), "name=");
        // From 1 to 12 bytes, on both sides of the key's length of 5.
        const std::size_t block = 1 + random() % 12;
        EXPECT_EQ(nameLineFromEnd(file, block), nameLineOfWholeFile(file))
            << testing::PrintToString(file) << ", blocks of " << block;
        EXPECT_EQ(nameLineSpanFromEnd(file, block), nameLineSpanOfWholeFile(file))
            << testing::PrintToString(file) << ", blocks of " << block;
    }
}

TEST(NameLineFromEnd, ReadsOnlyTheEndItNeeds)
{
    MemoryFile file{std::string(20'000'000, 'x') + "\r\nname=Bob\r\nseta a \"1\"\r\n"};
    std::optional<std::string> line;
    bool cut = false;
    ASSERT_TRUE(lastNameLineFromEnd(file.bytes.size(), file.reader(), line, cut).ok());
    EXPECT_EQ(line, "name=Bob");
    // What follows the x is 24 bytes long, so the last block holds the whole line and the break
    // before it. One more block read would break this limit.
    EXPECT_LE(file.bytesRead, kFromEndBlock);
}

// A file shorter than its size said, or that cannot be read, tells no line.
TEST(NameLineFromEnd, TellsAFileCutShortAndAFailedRead)
{
    MemoryFile file{"a\r\nname=Bob\r\n"};
    // Set beforehand, so that the test sees the call empty it instead of leaving an old answer in
    // place.
    std::optional<std::string> line = "before";
    bool cut = false;
    // The file has 13 bytes but is said to have 23, so reads near the supposed end come up short.
    // That is no error: the status is ok and only `cut` tells of it.
    ASSERT_TRUE(lastNameLineFromEnd(file.bytes.size() + 10, file.reader(), line, cut, 4).ok());
    EXPECT_TRUE(cut);
    EXPECT_EQ(line, std::nullopt);
    std::optional<LineSpan> span = LineSpan{1, 2};
    cut = false;
    ASSERT_TRUE(nameLineSpanFromEnd(file.bytes.size() + 10, file.reader(), span, cut, 4).ok());
    EXPECT_TRUE(cut);
    EXPECT_EQ(span, std::nullopt);

    const ReadAt failing = [](std::uint64_t, char*, std::size_t, std::size_t& got) {
        got = 0;
        return os::Status::of(os::Status::TooLarge);
    };
    line = "before";
    // The callback's own status has to come through unchanged, and the line set before is emptied
    // here too.
    EXPECT_EQ(lastNameLineFromEnd(100, failing, line, cut).code, os::Status::TooLarge);
    EXPECT_EQ(line, std::nullopt);
}

} // namespace
} // namespace hueloom
