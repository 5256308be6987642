#include "posix_test_support.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hueloom::test {
namespace {

constexpr uid_t kNobody = 65534;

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
    if (mounted_)
        ::umount(QFile::encodeName(dir_.path()).constData());
}

void SmallTmpfs::fill() const
{
    QFile filler(path() + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
}

std::optional<bool> runUnprivileged(const std::function<bool()>& attempt)
{
    if (geteuid() != 0)
        return attempt();
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(2);
        _exit(attempt() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

void giveToUnprivilegedOwner(const QString& path)
{
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0) << path.toStdString();
    }
}

} // namespace hueloom::test
