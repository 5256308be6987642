#include "files/game_file.h"
#include "files/file_access.h"

#include "files_test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace hueloom {
namespace {

using test::entriesOf;
using test::readBytes;
using test::writeBytes;

// The whole buffer through the crash-safe writer; true when it was written.
bool writeGameFile(const GameBuffer& buffer, const QString& path,
                   const std::optional<os::FileIdentity>& expected = std::nullopt)
{
    return replaceFile(
               pathFromText(path), [&buffer](const GameBuffer::Sink& sink) { return buffer.writeTo(sink); }, expected)
        .ok();
}

class GameFileOnDisk : public testing::Test {
protected:
    QString pathOf(const QString& name) const { return dir.path() + "/" + name; }
    QTemporaryDir dir;
};

TEST_F(GameFileOnDisk, SaveAfterLoadKeepsEveryByteButTheNameLine)
{
    const QString path = pathOf("game.cfg");
    writeBytes(path, "[player]\r\nfov=90 \x96\xff\r\nname=\x03old\r\nbind=\x01\x04\r\n");
    GameFile file;
    ASSERT_EQ(file.LoadFromFile(path), std::nullopt);
    file.document.FindNameLine();
    ASSERT_EQ(file.document.nameLineIndex, 2u);
    ASSERT_TRUE(file.document.buffer.replaceLine(2, "name=\x03\x04\x96"));
    ASSERT_TRUE(writeGameFile(file.document.buffer, path));
    EXPECT_EQ(readBytes(path), "[player]\r\nfov=90 \x96\xff\r\nname=\x03\x04\x96\r\nbind=\x01\x04\r\n");

    GameFile again;
    ASSERT_EQ(again.LoadFromFile(path), std::nullopt);
    EXPECT_EQ(again.document.buffer.line(2), "name=\x03\x04\x96");
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"game.cfg"});
}

TEST_F(GameFileOnDisk, AFailedLoadLeavesBufferIndexAndPathAsTheyWere)
{
    const QString good = pathOf("good.cfg");
    writeBytes(good, "a\r\nname=x\r\n");
    QDir().mkdir(pathOf("folder"));
    GameFile file;
    ASSERT_EQ(file.LoadFromFile(good), std::nullopt);
    file.document.FindNameLine();

    for (const QString& bad : {pathOf("missing.cfg"), pathOf("folder"), QString()}) {
        EXPECT_TRUE(file.LoadFromFile(bad)->startsWith("Cannot open file " + bad + ": "));
        EXPECT_EQ(test::joinedLines(file.document.buffer), "a|name=x|");
        EXPECT_EQ(file.document.nameLineIndex, 1u);
        EXPECT_EQ(file.loadedPath(), pathFromText(good));
    }
}

TEST_F(GameFileOnDisk, WritesThroughASymbolicLinkAndKeepsPermissionBits)
{
    const QString target = pathOf("target.cfg");
    const QString link = pathOf("link.cfg");
    writeBytes(target, "name=old\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(target, link));

    ASSERT_TRUE(writeGameFile(GameBuffer::fromBytes("name=new\r\n"), link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), "name=new\r\n");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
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

TEST_F(GameFileOnDisk, ReadOnlyFileOrFolderIsNotWritten)
{
    struct Case {
        const char* what;
        mode_t folderMode;
        mode_t fileMode;
    };
    const Case cases[] = {
        {"read-only file", 0755, 0444},
        {"read-only folder", 0555, 0644},
    };
    // The child process of a root run must reach the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    for (const Case& c : cases) {
        const QString folder = pathOf(c.what);
        const QString path = folder + "/game.cfg";
        ASSERT_TRUE(QDir().mkdir(folder));
        writeBytes(path, "name=old\r\n");
        test::giveToUnprivilegedOwner(folder);
        test::giveToUnprivilegedOwner(path);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.fileMode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);

        const std::optional<bool> written =
            test::runUnprivileged([&] { return writeGameFile(GameBuffer::fromBytes("name=new"), path); });
        if (!written)
            GTEST_SKIP() << "running as root and cannot switch to an unprivileged user, for whom permission "
                            "bits apply; root writes read-only files";
        EXPECT_FALSE(*written) << c.what;
        EXPECT_EQ(readBytes(path), "name=old\r\n") << c.what;
        EXPECT_EQ(entriesOf(folder), QStringList{"game.cfg"}) << c.what;
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
}

TEST(GameFileFullDisk, AFullDiskIsAFailureAndKeepsTheOldFile)
{
    const test::SmallTmpfs disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no full-disk test: " << disk.why().toStdString();
    const QString path = disk.path() + "/game.cfg";
    writeBytes(path, "a\r\nname=old\r\n");
    std::string big;
    for (int i = 0; i < 20000; ++i)
        big += "line of a large settings file " + std::to_string(i) + "\r\n";
    GameBuffer buffer = GameBuffer::fromBytes(big + "name=old\r\n");

    EXPECT_FALSE(writeGameFile(buffer, path));
    EXPECT_EQ(readBytes(path), "a\r\nname=old\r\n");
    EXPECT_EQ(entriesOf(disk.path()), QStringList{"game.cfg"});

    // Full to the last block: even a small file fails at its commit.
    disk.fill();
    EXPECT_FALSE(writeGameFile(GameBuffer::fromBytes("name=new\r\n" + std::string(8192, 'x')), path));
    EXPECT_EQ(readBytes(path), "a\r\nname=old\r\n");
}

} // namespace
} // namespace hueloom
