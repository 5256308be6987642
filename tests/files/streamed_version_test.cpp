/*
 * Checks that a settings file streamed to a sink block by block comes out with the same bytes and
 * facts as the same file loaded whole and written from its buffer. A streamed run takes two steps
 * in order: nameLineSpanFromEnd finds the name line, then streamVersion uses that span to put the
 * new line in its place. The whole-buffer route is the reference: a table of written-out versions
 * pins it first, and the random files then rely on it. Further tests stop at a NUL, bound the size
 * of reads and pieces, and end the pass early through short files, failing reads, refusing sinks
 * and wrong spans.
 */
#include "files/streamed_version.h"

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
using namespace std::string_literals;

// The hex escape ends at the N, which is no hex digit, so the line is nine bytes: name=, the byte
// 3 and New. It holds no line break; the expected versions below add their own.
constexpr std::string_view kNewLine = "name=\x03New";

// Gathers the version, and checks that every copy names the source's bytes.
class GatheringSink : public VersionSink {
public:
    explicit GatheringSink(const std::string& source) : source_(source) {}

    // Appends the bytes before it returns, so the view need not stay valid afterwards.
    os::Status write(std::string_view produced) override
    {
        ++calls;
        written += produced.size();
        largestPiece = std::max(largestPiece, produced.size());
        version += produced;
        return {};
    }

    // Compares the bytes with the source at the given offset, then appends them. They are left out
    // of written, so version.size() less written is what came as copies.
    os::Status copy(std::uint64_t at, std::string_view same) override
    {
        ++calls;
        // An offset past the source's end makes substr throw; a stretch that runs over the end is
        // shortened and so compares unequal.
        EXPECT_EQ(same, std::string_view(source_).substr(std::size_t(at), same.size())) << "a copy at " << at;
        largestPiece = std::max(largestPiece, same.size());
        version += same;
        return {};
    }

    std::string version;
    std::size_t calls = 0;
    std::size_t written = 0;
    // The largest single call of either kind, as a copy counts here as much as a write.
    std::size_t largestPiece = 0;

private:
    // A reference, so the string must outlive the sink and keep its bytes while copies are
    // checked.
    const std::string& source_;
};

// The result of either route, so that the two can be compared field by field. The buffer route
// leaves facts.cut at its default.
struct Streamed {
    std::string version;
    StreamedFacts facts;
};

// The name line found from the end, then the version streamed past it.
Streamed streamed(MemoryFile& file, std::size_t block, NulBytes nulBytes = NulBytes::Pass,
                  GatheringSink* into = nullptr)
{
    std::optional<LineSpan> span;
    // Starts as true, so the check below passes only if the search itself clears it.
    bool cut = true;
    EXPECT_TRUE(nameLineSpanFromEnd(file.bytes.size(), file.reader(), span, cut, block).ok());
    EXPECT_FALSE(cut);
    GatheringSink own(file.bytes);
    // A caller passes its own sink to read the counts afterwards. It should be fresh, as version
    // is appended to and the result takes everything it holds.
    GatheringSink& sink = into ? *into : own;
    Streamed result;
    EXPECT_TRUE(
        streamVersion(file.bytes.size(), file.reader(), span, kNewLine, nulBytes, sink, result.facts, block).ok());
    result.version = sink.version;
    return result;
}

Streamed streamed(const std::string& bytes, std::size_t block, NulBytes nulBytes = NulBytes::Pass)
{
    MemoryFile file{bytes};
    return streamed(file, block, nulBytes);
}

// What the whole file's buffer makes of it, as a save does it today.
Streamed bufferWritten(const std::string& bytes)
{
    SettingsDocument document;
    document.load(GameBuffer::fromBytes(bytes));
    Streamed result;
    result.facts.nul = document.buffer().loadedNul();
    // Asked before putNameLine, which replaces this very line: for servername=X the version holds
    // just the new line. The text is copied into a string, so it does not depend on the document
    // once that changes.
    if (const std::optional<std::string_view> otherKey = document.nameLineWithOtherKey())
        result.facts.otherKeyLine = std::string(*otherKey);
    document.putNameLine(kNewLine);
    // Tells what putNameLine did, so it has to come after it.
    result.facts.nameLineAdded = document.takeNameLineAddedUnwritten();
    result.version = test::writtenBytes(document.buffer());
    return result;
}

// Sizes that put a block boundary inside the key, in a CR LF pair and in a
// line, the size a copy is worth making at, and the size a save uses.
constexpr std::size_t kBlocks[] = {1, 2, 3, 4, 5, 7, 64, kStreamBlock};

TEST(StreamedVersion, WritesWhatTheBufferWrites)
{
    // 305 bytes, so with blocks of 64 or less the line to be replaced spans several blocks.
    const std::string longOld = "name=" + std::string(300, 'o');
    // The key begins 200 bytes into the line, more than three blocks of 64, so the start of the
    // line must still be known when the key turns up.
    const std::string longOtherKey = std::string(200, 's') + "name=" + std::string(200, 'o');
    const std::string newLine(kNewLine);
    struct Case {
        const char* what;
        std::string file;
        std::string version;
        bool added = false;
        std::optional<std::string> otherKey = std::nullopt;
    };
    // Each CR LF, lone CR or lone LF comes out as one CR LF. In "mixed", the LF and CR after
    // name=Old are two breaks, so an empty line stands before d. An added name line follows the
    // file's end: "abc" gains a break before it and none after, while "a\nb\n" keeps a final
    // break. An empty file does not count as added to, and a line that starts with name= is no
    // other-key line even if the key comes again.
    const Case cases[] = {
        {"CR LF", "a \"1\"\r\nname=Old\r\nb\r\n", "a \"1\"\r\n" + newLine + "\r\nb\r\n"},
        {"LF", "a\nname=Old\nb\n", "a\r\n" + newLine + "\r\nb\r\n"},
        {"CR", "a\rname=Old\rb\r", "a\r\n" + newLine + "\r\nb\r\n"},
        {"mixed", "a\r\nb\nc\rname=Old\n\rd\r\n", "a\r\nb\r\nc\r\n" + newLine + "\r\n\r\nd\r\n"},
        {"LF CR is two breaks", "a\n\rb\n\r", "a\r\n\r\nb\r\n\r\n" + newLine + "\r\n", true},
        {"CR CR LF", "a\r\r\nname=Old\r\r\n", "a\r\n\r\n" + newLine + "\r\n\r\n"},
        {"last line without a break", "name=Old\r\nb", newLine + "\r\nb"},
        {"name line longer than a block", "a\n" + longOld + "\nb", "a\r\n" + newLine + "\r\nb"},
        {"one line", "name=Old", newLine},
        {"one line, no name", "abc", "abc\r\n" + newLine, true},
        {"empty file", "", newLine},
        {"one break", "\r\n", "\r\n" + newLine + "\r\n", true},
        {"one bare CR", "\r", "\r\n" + newLine + "\r\n", true},
        {"no name line", "a\nb\n", "a\r\nb\r\n" + newLine + "\r\n", true},
        {"no name line, no final break", "a\rb", "a\r\nb\r\n" + newLine, true},
        {"name line first", "name=Old\r\na\r\n", newLine + "\r\na\r\n"},
        {"name line last", "a\r\nname=Old", "a\r\n" + newLine},
        {"the last name line wins", "name=A\nname=B\nc", "name=A\r\n" + newLine + "\r\nc"},
        {"servername=", "servername=X\r\na", newLine + "\r\na", false, "servername=X"},
        {"  name=", "a\n  name=Y\n", "a\r\n" + newLine + "\r\n", false, "  name=Y"},
        {"key twice, not first", "a\rx name=1 name=2\r", "a\r\n" + newLine + "\r\n", false, "x name=1 name=2"},
        {"key first and later", "name=1 name=2", newLine},
        {"a long line, key later", "a\r\n" + longOtherKey + "\r\n", "a\r\n" + newLine + "\r\n", false, longOtherKey},
        {"CR LF across a block's end", "ab\r\ncd\r\nef\r\nname=Old\r\ngh\r\n",
         "ab\r\ncd\r\nef\r\n" + newLine + "\r\ngh\r\n"},
        {"CR at the file's end", "name=Old\r\nab\r", newLine + "\r\nab\r\n"},
        {"CR before the name line", "ab\rname=Old", "ab\r\n" + newLine},
    };
    for (const Case& c : cases) {
        const Streamed today = bufferWritten(c.file);
        // The reference is held to the written-out version first. A mismatch here ends the test,
        // since comparing the streamed version would then mean little.
        ASSERT_EQ(today.version, c.version) << c.what;
        ASSERT_EQ(today.facts.nameLineAdded, c.added) << c.what;
        ASSERT_EQ(today.facts.otherKeyLine, c.otherKey) << c.what;
        for (const std::size_t block : kBlocks) {
            const Streamed now = streamed(c.file, block);
            EXPECT_EQ(now.version, c.version) << c.what << ", blocks of " << block;
            EXPECT_EQ(now.facts.nameLineAdded, c.added) << c.what << ", blocks of " << block;
            EXPECT_EQ(now.facts.otherKeyLine, c.otherKey) << c.what << ", blocks of " << block;
            EXPECT_FALSE(now.facts.nul) << c.what;
            EXPECT_FALSE(now.facts.cut) << c.what;
        }
    }
}

// A NUL is told wherever it lies; told to stop, the pass reads no further
// than the block that holds it and hands on nothing from it on.
TEST(StreamedVersion, StopsAtTheFirstNul)
{
    const std::string tail(500, 'x');
    struct Case {
        const char* what;
        std::string file;
    };
    // The s suffix keeps the bytes after a NUL, where a plain literal turned into a string would
    // end. In the case with the waiting CR, blocks of one byte part the CR from the NUL that shows
    // no LF follows.
    const Case cases[] = {
        {"early", "a\0b\r\nname=Old\r\n"s + tail},
        {"before the name line", tail + "\r\na\0\nname=Old\nb"s},
        {"in the name line", tail + "\nname=O\0ld\r\nb"s},
        {"late", "name=Old\r\n" + tail + "\r\nlast\0"s},
        {"after a CR that waits for the next block", "ab\r\0cd\nname=Old\n"s + tail},
        {"no name line", tail + "\n\0"s},
    };
    for (const Case& c : cases) {
        const std::string& file = c.file;
        const std::size_t nulAt = file.find('\0');
        const Streamed today = bufferWritten(file);
        ASSERT_TRUE(today.facts.nul) << c.what;
        for (const std::size_t block : {std::size_t(1), std::size_t(7), std::size_t(64), kStreamBlock}) {
            const Streamed passed = streamed(file, block, NulBytes::Pass);
            EXPECT_TRUE(passed.facts.nul) << c.what << ", blocks of " << block;
            EXPECT_EQ(passed.version, today.version) << c.what << ", blocks of " << block;

            MemoryFile source{file};
            const Streamed stopped = streamed(source, block, NulBytes::Stop);
            EXPECT_TRUE(stopped.facts.nul) << c.what << ", blocks of " << block;
            EXPECT_EQ(stopped.version.find('\0'), std::string::npos) << c.what << ", blocks of " << block;
            // Only a prefix is asked for, as the pass may hold back bytes that lie before the NUL
            // in the same block.
            EXPECT_TRUE(today.version.starts_with(stopped.version)) << c.what << ", blocks of " << block;
            // Beside the search from the end, which reads the end and the name line.
            MemoryFile searched{file};
            std::optional<LineSpan> span;
            bool cut = false;
            ASSERT_TRUE(nameLineSpanFromEnd(file.size(), searched.reader(), span, cut, block).ok());
            // The search is run again on its own file to learn how much it reads, and that is
            // taken off. In "early" the NUL is at 1, so with blocks of 64 the pass may read at
            // most 65 of the 515 bytes.
            EXPECT_LE(source.bytesRead - searched.bytesRead, nulAt + block) << c.what << ", blocks of " << block;
        }
    }
}

// Memory stays within a few blocks whatever the file's size, CR LF
// stretches go out as copies, and converted bytes in pieces of about a block.
TEST(StreamedVersion, ReadsAndHandsOnInPiecesOfABlock)
{
    constexpr std::size_t kBlock = 4096;
    std::string lines;
    for (int i = 0; i < 20'000; ++i)
        lines += "seta line" + std::to_string(i) + " \"1\"\n";
    // The same lines with CR LF breaks: what the LF file must be converted to, and input that can
    // go out unchanged.
    std::string crLfLines;
    for (const char byte : lines)
        crLfLines += byte == '\n' ? "\r\n" : std::string(1, byte);
    struct Case {
        const char* what;
        std::string file;
        bool allCopied;
    };
    const Case cases[] = {
        {"CR LF", "a\r\nname=Old\r\n" + crLfLines, true},
        {"CR LF, name line late", crLfLines + "name=Old\r\n" + crLfLines, true},
        {"LF", "a\nname=Old\n" + lines, false},
    };
    for (const Case& c : cases) {
        MemoryFile file{c.file};
        GatheringSink sink(file.bytes);
        const Streamed now = streamed(file, kBlock, NulBytes::Pass, &sink);
        // Unequal megabytes are not worth a printed difference.
        EXPECT_TRUE(now.version == bufferWritten(c.file).version) << c.what;
        EXPECT_LE(file.largestRead, kBlock) << c.what;
        // A lone LF grows to two bytes, so converting a block can at most double it.
        EXPECT_LE(sink.largestPiece, 2 * kBlock) << c.what;
        // Guards against a call for each line. The LF case makes 388,904 bytes, which is 94 whole
        // blocks, so at most 2 * (94 + 3) = 194 calls are allowed for over 20,000 lines.
        EXPECT_LE(sink.calls, 2 * (now.version.size() / kBlock + 3)) << c.what;
        // Only the name line and a short stretch or two are not copied.
        if (c.allCopied) {
            EXPECT_LT(sink.written, kNewLine.size() + kBlock) << c.what;
        }
    }
}

// A file that ends before its size, a read that fails, a sink that refuses
// and a name line's place the bytes do not have each end the pass, and
// nothing more reaches the sink.
TEST(StreamedVersion, EndsAtACutReadOrSinkFailure)
{
    const std::string bytes = "a\nb\nname=Old\nc\nd\n";
    // The name line starts at 4 and its eight bytes end before 12, where its LF stands; the end is
    // exclusive.
    const LineSpan nameLine{4, 12};
    for (const std::size_t block : {std::size_t(1), std::size_t(3), kStreamBlock}) {
        // Of 17 bytes, 1 missing loses the last break, 3 ends the file after c, 10 ends it inside
        // the name line, and 17 leaves nothing.
        for (const std::uint64_t missing : {1, 3, 10, 17}) {
            MemoryFile file{bytes.substr(0, bytes.size() - missing)};
            GatheringSink sink(file.bytes);
            StreamedFacts facts;
            // The size passed is still the full one, so the reader runs dry early. That is told
            // through facts.cut, with an ok status.
            ASSERT_TRUE(streamVersion(bytes.size(), file.reader(), nameLine, kNewLine, NulBytes::Pass, sink, facts,
                                      block)
                            .ok());
            EXPECT_TRUE(facts.cut) << missing << " missing, blocks of " << block;
            EXPECT_TRUE(bufferWritten(bytes).version.starts_with(sink.version)) << missing << " missing";
        }

        const ReadAt failing = [](std::uint64_t at, char* into, std::size_t size, std::size_t& got) {
            if (at >= 6)
                return os::Status::of(os::Status::Failed);
            // Gives nothing past offset 6, so a large block gets a short read first and meets the
            // failure on the next. Blocks of 3 get 0 to 2 and 3 to 5 before it.
            got = std::min<std::size_t>(size, std::size_t(6 - at));
            // The sixth byte is the literal's closing NUL, so the copy stays inside the literal.
            // NulBytes::Pass keeps that byte from ending the pass before the read fails.
            std::memcpy(into, "a\nb\nn" + at, got);
            return os::Status{};
        };
        GatheringSink unused(bytes);
        // Shared by the calls below, which are judged by their returned code and not by these
        // facts.
        StreamedFacts facts;
        EXPECT_EQ(streamVersion(bytes.size(), failing, nameLine, kNewLine, NulBytes::Pass, unused, facts, block).code,
                  os::Status::Failed);

        class RefusingSink : public VersionSink {
        public:
            os::Status write(std::string_view) override { return refuse(); }
            os::Status copy(std::uint64_t, std::string_view) override { return refuse(); }
            int calls = 0;

        private:
            // The first refusal says Failed and later ones Changed, so a result of Failed shows
            // that the first status was handed back and not replaced by a later one.
            os::Status refuse() { return os::Status::of(++calls == 1 ? os::Status::Failed : os::Status::Changed); }
        } refusing;
        MemoryFile file{bytes};
        EXPECT_EQ(streamVersion(bytes.size(), file.reader(), nameLine, kNewLine, NulBytes::Pass, refusing, facts, block)
                      .code,
                  os::Status::Failed);
        EXPECT_EQ(refusing.calls, 1) << "blocks of " << block;

        // A place found in other bytes, as when the file grew shorter.
        for (const LineSpan elsewhere : {LineSpan{4, 30}, LineSpan{30, 40}, LineSpan{12, 4}}) {
            // The spans end past the 17 bytes, lie wholly past them, or end before they start.
            // Each is answered with Changed, not Failed.
            EXPECT_EQ(streamVersion(bytes.size(), file.reader(), elsewhere, kNewLine, NulBytes::Pass, unused, facts,
                                    block)
                          .code,
                      os::Status::Changed);
        }
    }
}

// Random files of the bytes that matter, against the whole file's buffer.
TEST(StreamedVersion, AgreesWithTheBufferWriterOnRandomFiles)
{
    // "n" and "ame=" can meet to form the key across two pieces. The NUL is built by count, as a
    // literal of it would give an empty string.
    const std::string pieces[] = {"\r", "\n", "\r\n", "\n\r", "x", "seta a 1", "name=", "servername=", "  name=",
                                  "n", "ame=", std::string(1, '\0')};
    // A fixed seed, and remainders instead of library distributions, give the same files on every
    // run and platform.
    std::mt19937 random(31);
    for (int round = 0; round < 4000; ++round) {
        std::string file;
        // One round in ten draws up to 399 pieces, the rest up to 23. Zero is possible, so empty
        // files come up too.
        const std::size_t count = round % 10 == 0 ? random() % 400 : random() % 24;
        for (std::size_t i = 0; i < count; ++i) {
            // The NUL is the last of 12 pieces and is kept in one of eight draws, about one draw
            // in 96. A dropped draw adds nothing, so a file may have fewer pieces than count.
            const std::size_t piece = random() % std::size(pieces);
            // A NUL now and then, so most files are text.
            if (piece + 1 == std::size(pieces) && random() % 8 != 0)
                continue;
            file += pieces[piece];
        }
        // Two rounds in three use blocks of 1 to 7 bytes, small enough to split keys and CR LF
        // pairs often.
        const std::size_t block = round % 3 == 0 ? 64 : 1 + random() % 7;
        const Streamed today = bufferWritten(file);
        const Streamed now = streamed(file, block);
        // PrintToString escapes control bytes, so a failing file can be read from the message and
        // made again.
        const std::string what = testing::PrintToString(file) + ", blocks of " + std::to_string(block);
        EXPECT_EQ(now.version, today.version) << what;
        EXPECT_EQ(now.facts.nul, today.facts.nul) << what;
        EXPECT_EQ(now.facts.nameLineAdded, today.facts.nameLineAdded) << what;
        EXPECT_EQ(now.facts.otherKeyLine, today.facts.otherKeyLine) << what;
        // Stopping differs from passing just for files with a NUL, so only these are streamed a
        // second time.
        if (today.facts.nul) {
            const Streamed stopped = streamed(file, block, NulBytes::Stop);
            EXPECT_TRUE(stopped.facts.nul) << what;
            EXPECT_TRUE(today.version.starts_with(stopped.version)) << what;
            EXPECT_EQ(stopped.version.find('\0'), std::string::npos) << what;
        }
    }
}

} // namespace
} // namespace hueloom
