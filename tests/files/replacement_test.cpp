/*
 * Saves and loads settings files in a temporary folder, then compares bytes, result codes and the
 * folder's listing. Some tests load a GameFile, edit a copy of its buffer and write that with
 * writeGameFile. Others drive os::ReplacementFile directly, in the order open, write or copy, then
 * commit or commitNew. One that is never committed must leave the old file as it was, and the
 * listings show whether a temporary file stayed behind.
 */
#include "files/game_file.h"
#include "files/file_access.h"

#include "files_test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>

namespace hueloom {
namespace {

using test::entriesOf;
using test::pathFromText;
using test::readBytes;
using test::writeBytes;
using test::writeGameFile;

class GameFileOnDisk : public test::InTemporaryFolder {};

TEST_F(GameFileOnDisk, SaveAfterLoadKeepsEveryByteButTheNameLine)
{
    const QString path = pathOf("game.cfg");
    // \x96\xff is not valid UTF-8, and \x01 and \x04 are control characters, so a load or save
    // that decoded the text would change these lines.
    writeBytes(path, "[player]\r\nfov=90 \x96\xff\r\nname=\x03old\r\nbind=\x01\x04\r\n");
    GameFile file;
    ASSERT_TRUE(file.LoadFromFile(pathFromText(path)).ok());
    ASSERT_EQ(file.document().nameLineIndex(), 2u);
    // The edit goes into a copy, so the new name can only reach the second GameFile below by way
    // of the disk.
    GameBuffer edited = file.document().buffer();
    ASSERT_TRUE(edited.replaceLine(2, "name=\x03\x04\x96"));
    ASSERT_TRUE(writeGameFile(edited, path));
    EXPECT_EQ(readBytes(path), "[player]\r\nfov=90 \x96\xff\r\nname=\x03\x04\x96\r\nbind=\x01\x04\r\n");

    GameFile again;
    ASSERT_TRUE(again.LoadFromFile(pathFromText(path)).ok());
    EXPECT_EQ(again.document().buffer().line(2), "name=\x03\x04\x96");
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"game.cfg"});
}

// A file written back where it was deleted takes the name only while no
// other program has made a file there: one made meanwhile stays as it is.
TEST_F(GameFileOnDisk, ANewFileNeverTakesTheNameOfOneMadeMeanwhile)
{
    const QString path = pathOf("game.cfg");
    for (const bool madeMeanwhile : {false, true}) {
        // The second pass removes what the first committed, so both open a path where no file
        // exists.
        QFile::remove(path);
        os::ReplacementFile replacement;
        ASSERT_TRUE(replacement.open(pathFromText(path)).ok());
        ASSERT_TRUE(replacement.write("name=Ours\r\n").ok());
        // The other file appears after open and write but before commitNew: a check made only at
        // open would miss it, and Ours would replace Theirs.
        if (madeMeanwhile)
            writeBytes(path, "name=Theirs\r\n");
        const os::Status committed = replacement.commitNew();
        EXPECT_EQ(committed.code, madeMeanwhile ? os::Status::Changed : os::Status::Ok) << test::said(committed);
        EXPECT_EQ(readBytes(path), madeMeanwhile ? "name=Theirs\r\n" : "name=Ours\r\n");
    }
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"game.cfg"});
}

// A range of another file's bytes, between bytes written, as the new content:
// by the system's copy into a new file, and through the save where it writes
// in place (a hard-linked file), which counts and sums them for its copy.
TEST_F(GameFileOnDisk, TheNewContentTakesARangeOfAnotherFile)
{
    std::string source(3 * 1024 * 1024 + 123, '\0');
    // i * 7 alone repeats every 256 bytes, which would make all 4096-byte blocks alike. With i /
    // 4093 added, byte 0 is 0 and byte 4096 is 28672 + 1, so 1 after the mask: a copy that is one
    // block off shows.
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = char((i * 7 + i / 4093) & 0xff);
    writeBytes(pathOf("source.bin"), source);
    struct Case {
        const char* what;
        bool hardLinked;
        std::uint64_t at;
        std::uint64_t length;
    };
    const Case cases[] = {
        {"all of it", false, 0, source.size()},
        {"a range across blocks", false, 4096 + 5, 2 * 1024 * 1024 + 17},
        // Where the file system shares blocks, the whole ones are shared.
        {"a range placed within its blocks as where it goes", false, 4096 + 10, 2 * 1024 * 1024 + 17},
        {"nothing", false, 100, 0},
        {"all of it, in place", true, 0, source.size()},
        {"a range across blocks, in place", true, 4096 + 5, 2 * 1024 * 1024 + 17},
    };
    const QString path = pathOf("game.cfg");
    const QString other = pathOf("other.cfg");
    for (const Case& c : cases) {
        // create_hard_link throws when the new name exists, so the link of an earlier pass has to
        // go too.
        QFile::remove(path);
        QFile::remove(other);
        writeBytes(path, "name=old\r\n");
        if (c.hardLinked)
            std::filesystem::create_hard_link(pathFromText(path), pathFromText(other));
        os::InputFile from;
        ASSERT_TRUE(from.open(pathFromText(pathOf("source.bin"))).ok()) << c.what;
        os::ReplacementFile replacement;
        ASSERT_TRUE(replacement.open(pathFromText(path)).ok()) << c.what;
        // These ten bytes put the range at offset 10 of the new file. Source offset 4096 + 10 then
        // has the same place within a 4096-byte block, while 4096 + 5 has not.
        ASSERT_TRUE(replacement.write("name=new\r\n").ok()) << c.what;
        const os::Status copied = replacement.copy(from, c.at, c.length);
        ASSERT_TRUE(copied.ok()) << c.what << ": " << test::said(copied);
        ASSERT_TRUE(replacement.write("tail").ok()) << c.what;
        const os::Status committed = replacement.commit(std::nullopt);
        ASSERT_TRUE(committed.ok()) << c.what << ": " << test::said(committed);

        const std::string expected = "name=new\r\n" + source.substr(std::size_t(c.at), std::size_t(c.length)) + "tail";
        // A failing EXPECT_EQ would print both strings, megabytes of them.
        EXPECT_TRUE(readBytes(path) == expected) << c.what;
        if (c.hardLinked) {
            // A new file renamed over game.cfg would leave name=old under this second name.
            EXPECT_TRUE(readBytes(other) == expected) << c.what;
        }
        EXPECT_EQ(entriesOf(dir.path()),
                  c.hardLinked ? QStringList({"game.cfg", "other.cfg", "source.bin"})
                               : QStringList({"game.cfg", "source.bin"}))
            << c.what;
    }
}

// A range the source no longer holds fails the save, which then leaves the
// old file as it was, on either path.
TEST_F(GameFileOnDisk, ARangePastTheSourcesEndChangesNothing)
{
    writeBytes(pathOf("source.bin"), "0123456789");
    const QString path = pathOf("game.cfg");
    for (const bool hardLinked : {false, true}) {
        QFile::remove(path);
        QFile::remove(pathOf("other.cfg"));
        writeBytes(path, "name=old\r\n");
        if (hardLinked)
            std::filesystem::create_hard_link(pathFromText(path), pathFromText(pathOf("other.cfg")));
        {
            // The inner scope destroys the replacement, uncommitted, before the folder is looked
            // at, so its cleanup is checked as well.
            os::InputFile from;
            ASSERT_TRUE(from.open(pathFromText(pathOf("source.bin"))).ok());
            os::ReplacementFile replacement;
            ASSERT_TRUE(replacement.open(pathFromText(path)).ok());
            // Ten bytes from offset 4 leave six, and seven are asked for: one too many.
            EXPECT_EQ(replacement.copy(from, 4, 7).code, os::Status::Changed) << hardLinked;
        }
        EXPECT_EQ(readBytes(path), "name=old\r\n") << hardLinked;
        EXPECT_EQ(entriesOf(dir.path()).size(), hardLinked ? 3 : 2) << hardLinked;
    }
}

TEST_F(GameFileOnDisk, AFailedLoadLeavesBufferIndexAndPathAsTheyWere)
{
    const QString good = pathOf("good.cfg");
    writeBytes(good, "a\r\nname=x\r\n");
    QDir().mkdir(pathOf("folder"));
    // One GameFile goes through all the failures, so a partial change by one also shows in the
    // passes after it.
    GameFile file;
    ASSERT_TRUE(file.LoadFromFile(pathFromText(good)).ok());

    for (const QString& bad : {pathOf("missing.cfg"), pathOf("folder"), QString()}) {
        const FileResult failed = file.LoadFromFile(pathFromText(bad));
        EXPECT_EQ(failed.what, FileResult::What::CannotOpen);
        EXPECT_EQ(failed.path, pathFromText(bad));
        EXPECT_FALSE(failed.cause.ok());
        EXPECT_EQ(test::joinedLines(file.document().buffer()), "a|name=x|");
        EXPECT_EQ(file.document().nameLineIndex(), 1u);
        EXPECT_EQ(file.loadedPath(), pathFromText(good));
    }
}

// Every failure leaves the old file whole and no temporary file behind.
TEST_F(GameFileOnDisk, FailedWritesReportFailureAndChangeNothing)
{
    const GameBuffer buffer = GameBuffer::fromBytes("name=new\r\n");
    QDir().mkdir(pathOf("in the way"));
    writeBytes(pathOf("old.cfg"), "name=old\r\n");
    for (const QString& target : {pathOf("missing/game.cfg"), pathOf("in the way"), QString()}) {
        EXPECT_FALSE(writeGameFile(buffer, target)) << target.toStdString();
        // The listing also shows that the missing parent folder was not created on the way.
        EXPECT_EQ(entriesOf(dir.path()), (QStringList{"in the way", "old.cfg"})) << target.toStdString();
        EXPECT_TRUE(entriesOf(pathOf("in the way")).isEmpty());
    }
    EXPECT_EQ(readBytes(pathOf("old.cfg")), "name=old\r\n");
}

} // namespace
} // namespace hueloom
