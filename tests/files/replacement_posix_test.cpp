// Linux only: permission bits, a symbolic link, other users (fork and
// setuid), a full disk (a tmpfs mount) and another file system (/dev/shm).
// The Windows counterparts are in win32_file_system_test.cpp.
#include "files/file_access.h"
#include "files/settings_document.h"

#include "files_test_support.h"
#include "posix_test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>

namespace hueloom {
namespace {

using test::entriesOf;
using test::readBytes;
using test::writeBytes;
using test::writeGameFile;

class GameFileOnPosixDisk : public test::InTemporaryFolder {};

TEST_F(GameFileOnPosixDisk, WritesThroughASymbolicLinkAndKeepsPermissionBits)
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

TEST_F(GameFileOnPosixDisk, ReadOnlyFileOrFolderIsNotWritten)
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

// Where the file system keeps no user attributes (ramfs), a write in place
// leaves no mark, and so has none to remove: its save succeeds and leaves
// nothing behind.
TEST_F(GameFileOnPosixDisk, AWriteInPlaceWithoutMarksEndsClean)
{
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("ramfs", mountPoint.constData(), "ramfs", 0, nullptr) != 0)
        GTEST_SKIP() << "mounting a ramfs needs root: " << std::strerror(errno);
    const std::unique_ptr<const char, int (*)(const char*)> unmount(mountPoint.constData(), ::umount);
    const QString path = pathOf("game.cfg");
    writeBytes(path, "a=1\r\nname=old\r\n");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(pathOf("other.cfg")).constData()), 0);

    const bool written = writeGameFile(GameBuffer::fromBytes("a=1\r\nname=new\r\n"), path);
    EXPECT_TRUE(written);
    EXPECT_EQ(readBytes(pathOf("other.cfg")), "a=1\r\nname=new\r\n");
    EXPECT_EQ(entriesOf(dir.path()), (QStringList{"game.cfg", "other.cfg"}));
}

// On a file system that shares blocks between files (btrfs), the whole
// blocks of a range that sits within its blocks as where it goes are shared,
// the bytes before and after them copied: the new content reads the same.
TEST(GameFileOnBtrfs, ARangeSharedByBlocksReadsAsCopied)
{
    const test::DiskImage disk("btrfs", 128);
    if (!disk.mounted())
        GTEST_SKIP() << "no btrfs: " << disk.why().toStdString();
    std::string source(3 * 1024 * 1024 + 99, '\0');
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = char((i * 31 + i / 4091) & 0xff);
    writeBytes(disk.path() + "/source.bin", source);
    const QString path = disk.path() + "/game.cfg";
    writeBytes(path, "name=old\r\n");
    const std::string head = "name=new\r\n";
    // Placed as far into its block as the range is into its.
    const std::uint64_t at = 8192 + head.size();
    const std::uint64_t length = 2 * 1024 * 1024 + 4096 + 5;

    os::InputFile from;
    ASSERT_TRUE(from.open(test::pathFromText(disk.path() + "/source.bin")).ok());
    os::ReplacementFile replacement;
    ASSERT_TRUE(replacement.open(test::pathFromText(path)).ok());
    ASSERT_TRUE(replacement.write(head).ok());
    const os::Status copied = replacement.copy(from, at, length);
    ASSERT_TRUE(copied.ok()) << test::said(copied);
    ASSERT_TRUE(replacement.write("tail").ok());
    ASSERT_TRUE(replacement.commit(std::nullopt).ok());
    EXPECT_TRUE(readBytes(path) == head + source.substr(at, length) + "tail");
}

// set streams a large file from its old version: stretches that keep their
// place within the blocks are copied (shared, on btrfs), shifted ones and
// converted breaks written. Whatever the way, on a file of its own or a
// hard-linked one, the file reads as the whole-buffer writer makes it.
TEST(StreamedSet, ALargeFileReadsAsTheBufferWriterMakesIt)
{
    struct Case {
        const char* where;
        std::size_t nameLineAt;  // in lines
        const char* newName;     // as long as the old one, or not
    };
    const Case cases[] = {
        {"near the end, same length", 99'000, "OldName"},
        {"near the end, shorter", 99'000, "Bob"},
        {"near the start, same length", 40, "OldName"},
        {"near the start, shorter", 40, "Bob"},
    };
    std::string bytes;
    const auto make = [&bytes](std::size_t nameLineAt) {
        bytes.clear();
        for (std::size_t i = 0; i < 100'000; ++i) {
            if (i == nameLineAt)
                bytes += "name=OldName\r\n";
            // Bare line feeds in the second half only: the first half can keep its place.
            bytes += "seta cl_s" + std::to_string(i) + (i > 50'000 && i % 997 == 0 ? " \"lf\"\n" : " \"v\"\r\n");
        }
    };
    const test::DiskImage btrfs("btrfs", 128);
    QTemporaryDir here;
    std::vector<QString> folders{here.path()};
    if (btrfs.mounted())
        folders.push_back(btrfs.path());
    for (const QString& folder : folders) {
        for (const Case& c : cases) {
            for (const bool linked : {false, true}) {
                const std::string label = folder.toStdString() + ", " + c.where + (linked ? ", hard-linked" : "");
                make(c.nameLineAt);
                const QString path = folder + "/game.cfg";
                QFile::remove(path);
                QFile::remove(folder + "/other.cfg");
                writeBytes(path, bytes);
                if (linked) {
                    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                                     QFile::encodeName(folder + "/other.cfg").constData()),
                              0);
                }
                GameBuffer expected = GameBuffer::fromBytes(bytes);
                SettingsDocument document;
                document.load(std::move(expected));
                document.putNameLine(std::string("name=") + c.newName);
                std::string written;
                document.buffer().writeTo([&written](std::string_view piece) {
                    written += piece;
                    return true;
                });

                const test::CliRun r = test::runCli({"set", QFile::encodeName(path).toStdString(), c.newName});
                EXPECT_EQ(r.code, 0) << label << ": " << r.err;
                EXPECT_TRUE(readBytes(path) == written) << label;
                if (linked) {
                    EXPECT_TRUE(readBytes(folder + "/other.cfg") == written) << label;
                }
            }
        }
    }
}

// A source on another file system, which the kernel's copy refuses (EXDEV):
// the bytes are read and written instead.
TEST_F(GameFileOnPosixDisk, ARangeOfAFileOnAnotherFileSystemIsCopiedAllTheSame)
{
    QTemporaryDir elsewhere("/dev/shm/hueloom-test-XXXXXX");
    struct stat here {};
    struct stat there {};
    if (!elsewhere.isValid() || ::stat(QFile::encodeName(dir.path()).constData(), &here) != 0 ||
        ::stat(QFile::encodeName(elsewhere.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no other file system at /dev/shm than the temporary folder's";
    std::string source(2 * 1024 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = char((i * 13 + i / 4099) & 0xff);
    const QString sourcePath = elsewhere.path() + "/source.bin";
    writeBytes(sourcePath, source);
    const QString path = pathOf("game.cfg");
    writeBytes(path, "name=old\r\n");

    os::InputFile from;
    ASSERT_TRUE(from.open(test::pathFromText(sourcePath)).ok());
    os::ReplacementFile replacement;
    ASSERT_TRUE(replacement.open(test::pathFromText(path)).ok());
    ASSERT_TRUE(replacement.write("head").ok());
    const os::Status copied = replacement.copy(from, 3, source.size() - 3);
    ASSERT_TRUE(copied.ok()) << test::said(copied);
    ASSERT_TRUE(replacement.commit(std::nullopt).ok());
    EXPECT_TRUE(readBytes(path) == "head" + source.substr(3));
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"game.cfg"});
}

} // namespace
} // namespace hueloom
