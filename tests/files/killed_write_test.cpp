#include "files_test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hueloom {
namespace {

// Waits until the writer holds a file in `folder` other than `target` (the
// file a save writes first, perhaps without a name yet) with some bytes in
// it; false if the process ended first.
bool waitForPartialWrite(const QString& folder, const QString& target, pid_t writer)
{
    const QString fds = QStringLiteral("/proc/%1/fd").arg(writer);
    while (waitpid(writer, nullptr, WNOHANG) == 0) {
        for (const QString& fd : test::entriesOf(fds)) {
            const QFileInfo open(fds + "/" + fd);
            const QString opened = open.symLinkTarget();
            if (opened.startsWith(folder + "/") && opened != target && open.size() > 0)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

TEST(KilledWrite, TheOldFileStaysWholeWhenTheWriterIsKilled)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/game.cfg";
    // LF breaks make the writer convert every line, which keeps it busy
    // long enough to be caught half-way.
    std::string original;
    for (int i = 0; original.size() < 64u << 20; ++i)
        original += "setting_" + std::to_string(i) + "=some value of the game\n";
    original += "name=old\n";
    test::writeBytes(path, original);

    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        execl(HUELOOM_CLI, HUELOOM_CLI, "set", QFile::encodeName(path).constData(), "Bob", nullptr);
        _exit(127);
    }
    const bool caught = waitForPartialWrite(dir.path(), path, writer);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);

    ASSERT_TRUE(caught) << "the writer ended before it could be killed";
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(test::readBytes(path) == original) << "the old file was damaged";
}

} // namespace
} // namespace hueloom
