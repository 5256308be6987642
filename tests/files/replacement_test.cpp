#include "files/game_file.h"
#include "files/file_access.h"

#include "files_test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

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
    writeBytes(path, "[player]\r\nfov=90 \x96\xff\r\nname=\x03old\r\nbind=\x01\x04\r\n");
    GameFile file;
    ASSERT_TRUE(file.LoadFromFile(pathFromText(path)).ok());
    ASSERT_EQ(file.document().nameLineIndex(), 2u);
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
        QFile::remove(path);
        os::ReplacementFile replacement;
        ASSERT_TRUE(replacement.open(pathFromText(path)).ok());
        ASSERT_TRUE(replacement.write("name=Ours\r\n").ok());
        if (madeMeanwhile)
            writeBytes(path, "name=Theirs\r\n");
        const os::Status committed = replacement.commitNew();
        EXPECT_EQ(committed.code, madeMeanwhile ? os::Status::Changed : os::Status::Ok) << test::said(committed);
        EXPECT_EQ(readBytes(path), madeMeanwhile ? "name=Theirs\r\n" : "name=Ours\r\n");
    }
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"game.cfg"});
}

TEST_F(GameFileOnDisk, AFailedLoadLeavesBufferIndexAndPathAsTheyWere)
{
    const QString good = pathOf("good.cfg");
    writeBytes(good, "a\r\nname=x\r\n");
    QDir().mkdir(pathOf("folder"));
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
        EXPECT_EQ(entriesOf(dir.path()), (QStringList{"in the way", "old.cfg"})) << target.toStdString();
        EXPECT_TRUE(entriesOf(pathOf("in the way")).isEmpty());
    }
    EXPECT_EQ(readBytes(pathOf("old.cfg")), "name=old\r\n");
}

} // namespace
} // namespace hueloom
