/*
 * Exercises reading a version of a file that may no longer be whole under its own name: the bytes
 * of one open file, followed by a range owed from the file it replaced. The first two tests drive
 * the range reading directly, with small pieces and with a sink that stops early. The last goes
 * through a rewrite, where one callback collects the held version into a string and a second
 * writes that string out, so the reading has to come before the writing.
 */
#include "files/file_access.h"
#include "files/held_version.h"

#include "files_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hueloom {
namespace {

using test::pathFromText;
using test::readBytes;
using test::writeBytes;

class HeldVersionOnDisk : public test::InTemporaryFolder {};

// A version rebuilt from its file and the bytes another program appended to
// the one a save replaced: those come from the middle or the end of that
// version, read in pieces, however the range falls on the pieces.
TEST_F(HeldVersionOnDisk, OwedBytesFollowTheFileWholeWhateverThePieceSize)
{
    writeBytes(pathOf("now.cfg"), "a=1\r\nname=Ours\r\n");
    // Each line takes five bytes, so b starts at 5, c at 10 and the file ends at 15. That makes
    // {10, 100} run past the end and {15, 3} start exactly on it.
    writeBytes(pathOf("replaced.cfg"), "a=1\r\nb=2\r\nc=3\r\n");
    struct Case {
        FileRange owed;
        std::size_t piece;
        std::string expected;
    };
    // For the ten bytes of {5, 10}, a piece of 3 leaves a remainder, 5 divides them evenly and 64
    // exceeds them.
    const std::vector<Case> cases = {
        {{0, 0}, 3, ""},
        {{5, 5}, 1, "b=2\r\n"},
        {{5, 10}, 3, "b=2\r\nc=3\r\n"},
        {{5, 10}, 5, "b=2\r\nc=3\r\n"},
        {{5, 10}, 64, "b=2\r\nc=3\r\n"},
        {{10, 100}, 4, "c=3\r\n"},  // the version ends first
        {{15, 3}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "owed " << c.owed.at << "+" << c.owed.size << " in pieces of " << c.piece);
        os::InputFile now;
        os::InputFile replaced;
        ASSERT_TRUE(now.open(pathFromText(pathOf("now.cfg"))).ok());
        ASSERT_TRUE(replaced.open(pathFromText(pathOf("replaced.cfg"))).ok());
        // The version is given the address of the replaced file, so both files are declared before
        // it and outlive it.
        const HeldVersion version(now, now.identity(), &replaced, c.owed);

        std::string streamed;
        std::size_t largest = 0;
        const os::Status read = version.readStranded(
            [&](std::string_view piece) {
                streamed += piece;
                largest = std::max(largest, piece.size());
                return true;
            },
            c.piece);
        ASSERT_TRUE(read.ok()) << test::said(read);
        EXPECT_EQ(streamed, c.expected);
        // An upper bound, since a last piece may be shorter; with nothing owed, largest stays 0.
        EXPECT_LE(largest, c.piece);

        FileContent whole;
        ASSERT_TRUE(readWholeVersion(version, whole).ok());
        EXPECT_EQ(std::string(whole.bytes.begin(), whole.bytes.end()), "a=1\r\nname=Ours\r\n" + c.expected);
        // The identity is that of the current file alone, even when owed bytes make the content
        // longer than that file.
        EXPECT_EQ(whole.identity, now.identity());
    }
}

TEST_F(HeldVersionOnDisk, ASinkThatStopsEndsTheReading)
{
    writeBytes(pathOf("replaced.cfg"), "0123456789");
    os::InputFile replaced;
    ASSERT_TRUE(replaced.open(pathFromText(pathOf("replaced.cfg"))).ok());
    std::string streamed;
    // Starting at offset 1 in pieces of 2, the sink takes "12" and goes on, then takes "34",
    // reaches four bytes and returns false. Stopping this way still counts as a successful read.
    const os::Status read = readRange(replaced, {1, 9}, [&](std::string_view piece) {
        streamed += piece;
        return streamed.size() < 4;
    }, 2);
    EXPECT_TRUE(read.ok()) << test::said(read);
    EXPECT_EQ(streamed, "1234");
}

// A rewrite hands the version it holds to be read as the caller likes, here
// in small pieces; what that read says of a failure is the rewrite's result,
// and the file stays as it was.
TEST_F(HeldVersionOnDisk, ARewriteIsRebuiltFromTheHeldVersionOrFailsAsItsReadDid)
{
    const QString path = pathOf("game.cfg");
    struct Case {
        FileResult::What readFails;  // Done: the read succeeds
        FileResult::What expected;
    };
    const std::vector<Case> cases = {
        {FileResult::What::Done, FileResult::What::Done},
        {FileResult::What::TooLarge, FileResult::What::TooLarge},
        {FileResult::What::CannotOpen, FileResult::What::CannotOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.readFails));
        // Written afresh for each case, because the successful one leaves an extra line behind.
        writeBytes(path, "a=1\r\nname=old\r\n");
        const std::optional<os::FileIdentity> before = os::identityOf(pathFromText(path));
        std::string content;
        std::optional<os::FileIdentity> handed;
        const FileResult result = rewriteFile(
            pathFromText(path), std::nullopt, IfMissing::Fail,
            [&](const HeldVersion& version) {
                // Recorded ahead of the failure return, so the identity is checked in the failing
                // cases too; if this callback never ran, handed would stay empty and differ from
                // before.
                handed = version.identity();
                if (c.readFails != FileResult::What::Done)
                    return FileResult::failure(c.readFails, {}, os::Status::failed("cut off"));
                const os::Status read = readRange(version.file(), {0, version.identity().size},
                                                  [&](std::string_view piece) {
                                                      content += piece;
                                                      return true;
                                                  },
                                                  2);
                if (!read.ok())
                    return FileResult::failure(FileResult::What::CannotOpen, {}, read);
                content += "b=2\r\n";
                return FileResult();
            },
            [&](VersionSink& sink) { return sink.write(content); });
        EXPECT_EQ(result.what, c.expected) << test::said(result);
        EXPECT_EQ(handed, before);
        EXPECT_EQ(readBytes(path),
                  c.expected == FileResult::What::Done ? "a=1\r\nname=old\r\nb=2\r\n" : "a=1\r\nname=old\r\n");
    }
}

} // namespace
} // namespace hueloom
