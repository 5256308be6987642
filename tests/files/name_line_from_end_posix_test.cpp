// Linux only: another holder of the lock through flock, and the bytes show
// reads counted by strace.

#include "files/name_line_from_end.h"

#include "files_test_support.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hueloom {
namespace {

// Written in place, as a program that takes no lock does: the end of one
// version read after the start of the other would show another line, or
// none. Both are as long, and each goes in with one write, not a truncation
// and a write: a writer paused longer than a clock tick between the two would
// leave a file that stands still, which no reader can tell from one written so.
constexpr std::size_t kVersionSize = 150'000;
const std::string kFirst = "name=First\r\n" + std::string(kVersionSize - 12, 'a');
const std::string kSecond = std::string(kVersionSize - 15, 'b') + "\r\nname=Second\r\n";

void writeInPlace(const QString& path, const std::string& bytes)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::pwrite(file, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    ::close(file);
}

// Under another's lock the line is read without it, and kept only where the
// file stood still and was older than the first look.
TEST(NameLineFromEndPosix, UnderAnothersLockTakesOnlyAProvenRead)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/game.cfg";
    writeInPlace(path, kFirst);
    const int holder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    ::setenv("HUELOOM_TEST_LOCK_WAIT_MS", "100", 1);

    std::atomic<bool> stop = false;
    std::atomic<int> rounds = 0;
    std::thread writer([&] {
        for (; !stop; ++rounds)
            writeInPlace(path, rounds % 2 == 0 ? kSecond : kFirst);
    });
    for (int read = 0; read < 10; ++read) {
        // Each read while the writer is at work.
        for (const int seen = rounds; rounds == seen;)
            std::this_thread::yield();
        std::optional<std::string> line;
        const FileResult result = readLastNameLine(test::pathFromText(path), line);
        if (result.ok())
            EXPECT_TRUE(line == "name=First" || line == "name=Second") << testing::PrintToString(line);
        else
            EXPECT_EQ(result.cause.code, os::Status::ChangingWhileRead) << test::said(result);
    }
    stop = true;
    writer.join();
    writeInPlace(path, kSecond);

    std::optional<std::string> line;
    const FileResult still = readLastNameLine(test::pathFromText(path), line);
    EXPECT_TRUE(still.ok()) << test::said(still);
    EXPECT_EQ(line, "name=Second");
    ::unsetenv("HUELOOM_TEST_LOCK_WAIT_MS");
    ::close(holder);
}

// Everything the process reads, the program and its libraries included.
TEST(NameLineFromEndPosix, ShowReadsLessThanAMegabyteOfALargeFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/game.cfg";
    test::writeBytes(path, std::string(20'000'000, 'x') + "\r\nname=\x03" "Bob\r\nseta a \"1\"\r\n");
    const QString trace = dir.path() + "/trace";
    QProcess strace;
    // A sanitized build: LeakSanitizer cannot work under ptrace.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", (sanitizer.isEmpty() ? "" : sanitizer + ":") + "detect_leaks=0");
    strace.setProcessEnvironment(environment);
    strace.start("strace", {"-f", "-e", "trace=read,pread64", "-e", "quiet=all", "-o", trace, HUELOOM_CLI, "show",
                            "--color", "never", path});
    if (!strace.waitForStarted())
        GTEST_SKIP() << "no strace";
    ASSERT_TRUE(strace.waitForFinished());
    ASSERT_EQ(strace.exitCode(), 0) << strace.readAllStandardError().toStdString();
    EXPECT_EQ(strace.readAllStandardOutput().toStdString(), "{red}Bob\n");

    QFile calls(trace);
    ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
    const QRegularExpression returned(R"(\) = (\d+)$)");
    qint64 bytesRead = 0;
    int readCalls = 0;
    for (const QByteArray& call : calls.readAll().split('\n')) {
        const QRegularExpressionMatch match = returned.match(QString::fromLatin1(call));
        if (match.hasMatch()) {
            bytesRead += match.captured(1).toLongLong();
            ++readCalls;
        }
    }
    EXPECT_GT(readCalls, 0) << "strace counted no read";
    EXPECT_LT(bytesRead, 1'000'000);
}

} // namespace
} // namespace hueloom
