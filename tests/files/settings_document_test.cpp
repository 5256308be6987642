#include "files/settings_document.h"

#include "files_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace hueloom {
namespace {

using test::writtenBytes;

// `file` loaded after one whose name line was at `index`.
SettingsDocument documentOf(const std::string& file, std::size_t index = 0)
{
    SettingsDocument document;
    document.load(GameBuffer::fromBytes(std::string(index, '\n') + "name="));
    document.load(GameBuffer::fromBytes(file));
    return document;
}

TEST(Load, FindsTheNameLineTheLastLineContainingNameEquals)
{
    struct Case {
        std::string file;
        std::size_t indexBefore;
        std::size_t indexAfter;
    };
    const Case cases[] = {
        {"a\r\nb\r\nname=1\r\nc\r\nd\r\nname=2\r\ne\r\n", 0, 5},
        {"x=1\r\nusername=bob\r\n", 0, 1},
        {"name=only", 7, 0},
        {"  name=\x03" "B\r\n", 0, 0},
        // Not a name line: another case, a blank before "=", the key alone.
        {"Name=bob\r\nname =bob\r\nNAME=x\r\nname\r\n", 3, 3},
        {"", 4, 4},
        // CR alone ends a line too, so the name line is the third.
        {"a\rb\rname=x\rc", 0, 2},
    };
    for (const Case& c : cases) {
        const SettingsDocument document = documentOf(c.file, c.indexBefore);
        EXPECT_EQ(document.nameLineIndex(), c.indexAfter) << testing::PrintToString(c.file);
    }
}

TEST(PutNameLine, NeverOverwritesALineWithoutNameEquals)
{
    struct Case {
        const char* what;
        std::string file;
        std::size_t index;  // as the last search left it
        NamePlacement placement;
        std::string written;
    };
    const Case cases[] = {
        {"name line at the index", "a\r\nusername=old\r\nb\r\n", 1, NamePlacement::Replaced, "a\r\nname=N\r\nb\r\n"},
        {"nothing loaded", "", 0, NamePlacement::Replaced, "name=N"},
        {"empty file after a longer one", "", 6, NamePlacement::Replaced, "name=N"},
        {"no name line, index 0", "[game]\r\nfov=90\r\n", 0, NamePlacement::Added, "[game]\r\nfov=90\r\nname=N\r\n"},
        {"no name line, no final break", "[game]\r\nfov=90", 0, NamePlacement::Added, "[game]\r\nfov=90\r\nname=N"},
        {"index left from a longer file", "a\r\nb\r\n", 9, NamePlacement::Added, "a\r\nb\r\nname=N\r\n"},
        {"one empty line and a break", "\r\n", 0, NamePlacement::Added, "\r\nname=N\r\n"},
    };
    for (const Case& c : cases) {
        SettingsDocument document = documentOf(c.file, c.index);
        EXPECT_EQ(document.putNameLine("name=N"), c.placement) << c.what;
        EXPECT_EQ(document.nameLineAddedUnwritten(), c.placement == NamePlacement::Added) << c.what;
        EXPECT_EQ(writtenBytes(document.buffer()), c.written) << c.what;
        // The index now marks the name line, so a second save replaces it.
        ASSERT_LT(document.nameLineIndex(), document.buffer().lineCount()) << c.what;
        EXPECT_EQ(document.buffer().line(document.nameLineIndex()), "name=N") << c.what;
        EXPECT_EQ(document.putNameLine("name=M"), NamePlacement::Replaced) << c.what;
        EXPECT_EQ(lastNameLine(document.buffer()), document.nameLineIndex()) << c.what;
    }
}

// The rule stays: the last line with "name=" is the name line, whatever
// stands before it. Such a line is named, so that the user is told.
TEST(NameLineWithOtherKey, IsTheNameLineWhenTextStandsBeforeItsFirstNameEquals)
{
    struct Case {
        std::string line;
        bool otherKey;
    };
    const Case cases[] = {
        {"name=Bob", false},
        {"name=", false},
        {"name=a servername=b", false},
        {"username=bob", true},
        {"servername=My Server", true},
        {"  name=Bob", true},
        {"xname=", true},
        {"seta name=x", true},
    };
    for (const Case& c : cases) {
        SettingsDocument document = documentOf("a=1\r\n" + c.line + "\r\nb=2\r\n");
        ASSERT_EQ(document.nameLineIndex(), 1u) << c.line;
        const std::optional<std::string_view> named = document.nameLineWithOtherKey();
        EXPECT_EQ(named, c.otherKey ? std::optional<std::string_view>(c.line) : std::nullopt) << c.line;
        // The line is replaced all the same, whole.
        document.putNameLine("name=N");
        EXPECT_EQ(writtenBytes(document.buffer()), "a=1\r\nname=N\r\nb=2\r\n") << c.line;
        EXPECT_EQ(document.nameLineWithOtherKey(), std::nullopt) << c.line;
    }
    // No name line at the index: the name goes into a line of its own.
    for (const std::string file : {"", "a=1\r\nName=x\r\n"}) {
        SettingsDocument document = documentOf(file, 1);
        EXPECT_EQ(document.nameLineWithOtherKey(), std::nullopt) << file;
    }
}

// Beside a name line with another key, the line a player takes for the
// name: the last one whose key is name.
TEST(LastLineWithNameKey, IsTheLastLineThatStartsWithNameEquals)
{
    struct Case {
        std::string file;
        std::optional<std::string_view> line;
    };
    const Case cases[] = {
        {"name=Bob\r\nservername=x\r\nvolume=3\r\n", "name=Bob"},
        {"name=A\r\nname=B\r\nservername=x\r\n", "name=B"},
        {"  name=Bob\r\nservername=x\r\n", std::nullopt},
        {"Name=Bob\r\nusername=x\r\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(documentOf(c.file).lastLineWithNameKey(), c.line) << c.file;
}

TEST(LastEncodedName, IsWhatFollowsTheFirstNameEqualsOfTheLastNameLine)
{
    EXPECT_EQ(lastEncodedName(GameBuffer::fromBytes("name=a\r\nusername=b name=c\r\nx\r\n")), "b name=c");
    EXPECT_EQ(lastEncodedName(GameBuffer::fromBytes("name=\r\n")), "");
    EXPECT_EQ(lastEncodedName(GameBuffer::fromBytes("Name=a\r\n")), std::nullopt);
}

// After the search that follows every load, the name is read at the index,
// whatever another file left there.
TEST(EncodedName, AfterTheSearchIsTheLastNameLinesWithoutSearchingAgain)
{
    for (const std::string file : {"name=a\r\nusername=b name=c\r\nx\r\n", "x\r\nname=\r\n", "Name=a\r\n", ""}) {
        for (const std::size_t indexBefore : {0u, 1u, 2u, 9u}) {
            const SettingsDocument document = documentOf(file, indexBefore);
            EXPECT_EQ(document.encodedName(), lastEncodedName(document.buffer())) << file << " index " << indexBefore;
        }
    }
}

} // namespace
} // namespace hueloom
