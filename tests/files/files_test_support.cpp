#include "files_test_support.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hueloom::test {
namespace {

constexpr uid_t kNobody = 65534;

} // namespace

std::string joinedLines(const GameBuffer& buffer, std::string_view separator)
{
    std::string out;
    for (std::size_t i = 0; i < buffer.lineCount(); ++i) {
        if (i > 0)
            out += separator;
        out += buffer.line(i);
    }
    return out;
}

std::string writtenBytes(const GameBuffer& buffer)
{
    std::string out;
    EXPECT_TRUE(buffer.writeTo([&out](std::string_view piece) {
        out += piece;
        return true;
    }));
    return out;
}

std::string readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll().toStdString();
}

void writeBytes(const QString& path, std::string_view bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

IsolatedConfig::IsolatedConfig() : oldXdg_(qgetenv("XDG_CONFIG_HOME")), oldHome_(qgetenv("HOME"))
{
    qputenv("XDG_CONFIG_HOME", configFolder().toLocal8Bit());
    qputenv("HOME", (dir_.path() + "/home").toLocal8Bit());
    QDir().mkpath(configFolder());
}

IsolatedConfig::~IsolatedConfig()
{
    qputenv("XDG_CONFIG_HOME", oldXdg_);
    qputenv("HOME", oldHome_);
}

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
