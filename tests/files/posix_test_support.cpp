/*
 * Sets up real file system conditions for tests: a disk that fills up, a mounted image, a user
 * without root's rights and the traces of a cut save. SmallTmpfs and DiskImage mount in their
 * constructors and unmount in their destructors. When mounting does not work they keep the reason
 * in why_ and leave mounted_ false, so a test has to ask mounted() before it uses path(). The
 * tools they need run through runTool, where an empty text means success. plantCutSave combines
 * copyFor and markCut.
 */
#include "posix_test_support.h"

#include "files/os/posix/beside_target.h"
#include "files_test_support.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <tuple>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hueloom::test {
namespace {

// Serves as user id and group id alike.
constexpr uid_t kNobody = 65534;

// An empty text, or what went wrong.
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // Waits without a time limit; false also covers a program that could not be started.
    if (!tool.waitForFinished(-1))
        return QStringLiteral("%1 could not be run: %2").arg(program, tool.errorString());
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(tool.readAllStandardError()).trimmed());
    return {};
}

// None when the file cannot be opened or its file system has no such flags. A file with no flag
// set gives 0, which is a value.
std::optional<int> flagsOf(const QString& path)
{
    int flags = 0;
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool got = file >= 0 && ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    if (file >= 0)
        ::close(file);
    return got ? std::optional(flags) : std::nullopt;
}

// The constructor, mount() and addFlagsUnmounted all find the image through this name, which stays
// the same for other types.
QString imagePath(const QTemporaryDir& imageDir)
{
    return imageDir.path() + "/ext4.img";
}

} // namespace

SmallTmpfs::SmallTmpfs(std::size_t bytes)
{
    if (geteuid() != 0) {
        why_ = "mounting a small tmpfs for a full disk needs root";
        return;
    }
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.c_str()) != 0) {
        why_ = QStringLiteral("mounting a tmpfs failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
}

SmallTmpfs::~SmallTmpfs()
{
    // Runs before dir_ is destroyed, so the temporary folder is no longer a mount point when it is
    // removed.
    if (mounted_)
        ::umount(QFile::encodeName(dir_.path()).constData());
}

void SmallTmpfs::fill() const
{
    // Unbuffered, so that a full disk shows in the result of write(); a buffer would accept the
    // bytes first.
    QFile filler(path() + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    // Ends at the first block that fails or is written only in part.
    while (filler.write(block) == block.size()) {
    }
}

DiskImage::DiskImage(const QString& type, int megabytes)
{
    if (geteuid() != 0) {
        why_ = "mounting an image of a file system needs root";
        return;
    }
    QFile image(imagePath(imageDir_));
    // Widened before the shift, since 2048 megabytes would no longer fit an int. The default of 32
    // gives 33,554,432 bytes.
    if (!image.open(QIODevice::WriteOnly) || !image.resize(qint64(megabytes) << 20)) {
        why_ = "the image could not be made: " + image.errorString();
        return;
    }
    image.close();
    // Force is -F for ext4, where -f sets a fragment size, and -f for btrfs.
    why_ = type == "ext4" ? runTool("mkfs.ext4", {"-q", "-F", image.fileName()})
                          : runTool("mkfs." + type, {"-q", "-f", image.fileName()});
    if (why_.isEmpty())
        why_ = mount();
    mounted_ = why_.isEmpty();
}

DiskImage::~DiskImage()
{
    if (mounted_)
        ::umount(QFile::encodeName(dir_.path()).constData());
}

QString DiskImage::mount()
{
    // Other users reach the files inside, as on any real disk.
    const QString mounted = runTool("mount", {"-o", "loop", imagePath(imageDir_), dir_.path()});
    // Has to follow the mount: the path now leads to the root folder of the mounted file system,
    // whose mode is the one that counts.
    if (mounted.isEmpty() && ::chmod(QFile::encodeName(dir_.path()).constData(), 0755) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return mounted;
}

QString DiskImage::addFlagsUnmounted(const QString& inside, int flags)
{
    // Read while still mounted, because debugfs replaces the whole field and the flags already set
    // must be kept.
    const std::optional<int> current = flagsOf(path() + "/" + inside);
    if (!current)
        return "no inode flags: " + QString::fromLocal8Bit(std::strerror(errno));
    if (::umount(QFile::encodeName(dir_.path()).constData()) != 0)
        return "unmounting failed: " + QString::fromLocal8Bit(std::strerror(errno));
    // With 0x80000 set and 0x10 to add, the request for a file f is "set_inode_field /f flags
    // 0x80010".
    const QString request = QStringLiteral("set_inode_field /%1 flags 0x%2").arg(inside).arg(*current | flags, 0, 16);
    const QString edited = runTool("debugfs", {"-w", "-R", request, imagePath(imageDir_)});
    // Mounted again even if the edit failed, so that path() stays usable; the edit's error is then
    // reported first.
    const QString remounted = mount();
    mounted_ = remounted.isEmpty();
    if (!edited.isEmpty() || !remounted.isEmpty())
        return !edited.isEmpty() ? edited : remounted;
    // debugfs says nothing through its exit code.
    if (flagsOf(path() + "/" + inside).value_or(0) != (*current | flags))
        return QStringLiteral("debugfs did not set the flags");
    return {};
}

std::optional<bool> runUnprivileged(const std::function<bool()>& attempt)
{
    if (geteuid() != 0)
        return attempt();
    // The attempt runs in a copy of the process: what it changes in memory is lost, and only its
    // bool returns, as exit code 0 or 1.
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        // The group goes first, because after setuid the process may no longer change it. Code 2
        // is kept for a failed switch.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(2);
        // _exit skips the exit handlers and buffered output copied from the parent.
        _exit(attempt() ? 0 : 1);
    }
    int status = 0;
    // A child ended by a signal also gives none, not false.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

void giveToUnprivilegedOwner(const QString& path)
{
    // Without root the attempt runs as the current user, who already owns the files the test made.
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0) << path.toStdString();
    }
}

std::string copyFor(const QString& target, bool isNew, const std::string& content, os::Checksum::Kind sum)
{
    const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY);
    // The trailer carries the target's generation, so the target must exist before its copies are
    // made.
    const std::uint64_t generation = os::posix::generationOf(fd);
    ::close(fd);
    return copyWithTrailer(target, isNew, content, generation, sum);
}

void markCut(const QString& target, const QString& stem)
{
    const QByteArray value = QFile::encodeName(stem);
    // The value is the bare path without a closing null, and flags of 0 create the mark or replace
    // an old one.
    EXPECT_EQ(::setxattr(QFile::encodeName(target).constData(), os::posix::kCutMarkAttribute, value.constData(),
                         std::size_t(value.size()), 0),
              0);
}

void plantCutSave(const QString& target, const QString& stem, const std::string& newContent,
                  const std::string& oldContent)
{
    for (const auto& [suffix, isNew, content] :
         {std::tuple{".new", true, &newContent}, std::tuple{".old", false, &oldContent}}) {
        const QString path = stem + suffix;
        writeBytes(path, copyFor(target, isNew, *content));
        ::chmod(QFile::encodeName(path).constData(), 0600);
    }
    // One mark is enough for both copies, as it holds the stem they share without .new or .old.
    markCut(target, stem);
}

} // namespace hueloom::test
