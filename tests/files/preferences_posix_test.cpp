// Linux only: permission bits, another user, locks held by another reader,
// and a second copy of the program held in a system call (strace).
#include "core/markup.h"
#include "files/kept_names.h"
#include "files/os/beside_names.h"
#include "files/preferences.h"
#include "files/recent_files.h"

#include "files_test_support.h"
#include "posix_test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hueloom {
namespace {

using test::readBytes;
using test::writeBytes;

mode_t modeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

// Who else may read a file the program makes: no one for the player's
// preferences, the usual for a settings file.
TEST(PrivatePreferences, MadeForThisUserAlone)
{
    test::IsolatedConfig config;
    QTemporaryDir games;
    const mode_t oldMask = ::umask(022);
    struct Case {
        const char* what;
        QString path;
        std::function<bool()> make;
        mode_t mode;
    };
    const QString game = games.path() + "/game.cfg";
    const Case cases[] = {
        {"Hueloom.INI", config.iniPath(), [] { return writePreferredFile("/games/a.cfg").ok(); }, 0600},
        {"Hueloom.INI through the recent files", config.iniPath(), [] { return rememberRecentFile("/a.cfg").ok(); },
         0600},
        {"Hueloom.INI through the language", config.iniPath(), [] { return writeLanguage("de").ok(); }, 0600},
        {"a settings file made by Save As", game,
         [&game] { return test::writeGameFile(GameBuffer::fromBytes("name=Bob\r\n"), game); }, 0644},
    };
    for (const Case& c : cases) {
        QFile::remove(c.path);
        ASSERT_TRUE(c.make()) << c.what;
        EXPECT_EQ(modeOf(c.path), c.mode) << c.what;
        // A later save keeps the mode.
        ASSERT_TRUE(c.make()) << c.what;
        EXPECT_EQ(modeOf(c.path), c.mode) << c.what;
    }
    ::umask(oldMask);
}

// The pid of `program` once strace (`tracer`) runs it; strace forks others
// of its own first.
pid_t tracedChild(pid_t tracer, const QString& program)
{
    const QString children = QStringLiteral("/proc/%1/task/%1/children").arg(tracer);
    for (int tries = 0; tries < 20000; ++tries) {
        for (const QString& pid : QString::fromStdString(readBytes(children)).split(' ', Qt::SkipEmptyParts)) {
            if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == program)
                return pid.toInt();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return -1;
}

// Whether `pid` came to have a file in `folder` open (the first version of
// Hueloom.INI, perhaps without a name yet) before it ended.
bool hasFileOpenIn(pid_t pid, const QString& folder)
{
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (int tries = 0; tries < 20000 && QDir(fds).exists(); ++tries) {
        for (const QString& fd : test::entriesOf(fds)) {
            char target[4096] = {};
            const ssize_t length =
                ::readlink(QFile::encodeName(fds + "/" + fd).constData(), target, sizeof target - 1);
            if (length > 0 && QString::fromLocal8Bit(target, int(length)).startsWith(folder + "/"))
                return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

// Two copies of the program store a file while there is no Hueloom.INI yet.
// The first is held in its first write (the content of its first version)
// until the second has created the file: it must edit that file then, and
// both files stay in the list.
TEST(PreferencesFirstWriters, EveryWriterKeepsItsEntry)
{
    test::IsolatedConfig config;
    // A sanitized build: LeakSanitizer cannot work under ptrace.
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    const QByteArray noLeakCheck = (sanitizer.isEmpty() ? "" : sanitizer + ":") + "detect_leaks=0";
    const pid_t tracer = fork();
    ASSERT_GE(tracer, 0);
    if (tracer == 0) {
        setenv("ASAN_OPTIONS", noLeakCheck.constData(), 1);
        execlp("strace", "strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=write", "-e",
               "inject=write:delay_enter=3000000:when=1", HUELOOM_REMEMBER, "/games/first.cfg", nullptr);
        _exit(127);
    }
    const pid_t first = tracedChild(tracer, QFileInfo(HUELOOM_REMEMBER).canonicalFilePath());
    const bool held = first > 0 && hasFileOpenIn(first, config.configFolder());
    const FileResult second = rememberRecentFile("/games/second.cfg");
    int status = 0;
    waitpid(tracer, &status, 0);

    ASSERT_TRUE(held) << "the first writer was not caught in its write";
    EXPECT_TRUE(second.ok()) << test::said(second);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "127: no strace";
    EXPECT_EQ(readRecentFiles(), (std::vector<std::string>{"/games/first.cfg", "/games/second.cfg"}));
    EXPECT_EQ(modeOf(config.iniPath()), 0600u);
}

// A partial file that a killed first write left beside Hueloom.INI goes with
// the next save; what is not provably ours stays.
TEST(PreferencesLeftovers, OnlyOursGoWithTheNextSave)
{
    test::IsolatedConfig config;
    QTemporaryDir elsewhere;
    const QString leftover =
        config.configFolder() + "/" + QString::fromStdString(os::ourPrefixFor("Hueloom.INI")) + "0badcafe.tmp";
    const QByteArray name = QFile::encodeName(leftover);
    int holder = -1;
    struct Case {
        const char* what;
        std::function<void()> make;
        bool removed;
    };
    const Case cases[] = {
        {"a regular file of this user with one link", [&] { writeBytes(leftover, "[File]\nFilename=/ha"); }, true},
        {"a second name of another file",
         [&] {
             writeBytes(elsewhere.path() + "/mine", "mine");
             ASSERT_EQ(::link(QFile::encodeName(elsewhere.path() + "/mine").constData(), name.constData()), 0);
         },
         false},
        {"a symbolic link",
         [&] {
             writeBytes(elsewhere.path() + "/target", "target");
             ASSERT_TRUE(QFile::link(elsewhere.path() + "/target", leftover));
         },
         false},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(leftover)); }, false},
        {"another user's",
         [&] {
             writeBytes(leftover, "theirs");
             test::giveToUnprivilegedOwner(leftover);
         },
         false},
        {"held by a save that is still running",
         [&] {
             writeBytes(leftover, "[File]\nFilename=/ha");
             holder = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
             ASSERT_EQ(::flock(holder, LOCK_EX), 0);
         },
         false},
    };
    for (const Case& c : cases) {
        if (std::string_view(c.what) == "another user's" && ::geteuid() != 0)
            continue;  // only root gives a file away; CI runs as root
        QFile::remove(config.iniPath());
        c.make();
        ASSERT_TRUE(writePreferredFile("/games/x.cfg").ok()) << c.what;
        struct stat status {};
        EXPECT_EQ(::lstat(name.constData(), &status) != 0, c.removed) << c.what;
        EXPECT_EQ(readPreferredFile(), "/games/x.cfg") << c.what;
        if (holder >= 0)
            ::close(std::exchange(holder, -1));
        QDir(leftover).removeRecursively();
        QFile::remove(leftover);
    }
}

// The player's own files are never reached through a link, nor taken when
// they have other names or belong to another user: read and write are
// refused, saying why, and nothing is written anywhere.
TEST(OwnFiles, RefusedWhenNotTheirsAlone)
{
    test::IsolatedConfig config;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + "/.profile";
    const std::string profile = "export PATH\n";
    struct File {
        const char* what;
        QString path;
        std::function<bool()> write;
        std::function<FileResult()> read;
    };
    const File files[] = {
        {"Hueloom.INI", config.iniPath(), [] { return writePreferredFile("/games/a.cfg").ok(); },
         [] {
             std::optional<std::string> stored;
             return readPreferences(stored);
         }},
        {"the kept names", QString::fromStdString(keptNamesFilePath().string()),
         [] {
             const std::vector<RichChar> two = parseMarkup("{white}Two").chars;
             return changeKeptNames([&two](NameLibrary& library) {
                        return library.keep(two).outcome == NameLibrary::Kept::Outcome::Added;
                    }).ok();
         },
         [] {
             NameLibrary library;
             return readKeptNames(library);
         }},
    };
    struct Plant {
        const char* what;
        std::function<void(const QString&)> make;
        os::Status::Code why;
    };
    const Plant plants[] = {
        {"a link to another file", [&](const QString& at) { ASSERT_TRUE(QFile::link(target, at)); },
         os::Status::OwnFileIsLink},
        {"a link to nothing", [&](const QString& at) { ASSERT_TRUE(QFile::link(elsewhere.path() + "/none", at)); },
         os::Status::OwnFileIsLink},
        {"another name of another file",
         [&](const QString& at) {
             ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
         },
         os::Status::OwnFileHasOtherNames},
        {"another user's",
         [&](const QString& at) {
             writeBytes(at, "[File]\nFilename=/theirs\n");
             test::giveToUnprivilegedOwner(at);
         },
         os::Status::OwnFileOwnedByOther},
    };
    QDir().mkpath(config.configFolder());
    for (const File& file : files) {
        for (const Plant& plant : plants) {
            if (plant.why == os::Status::OwnFileOwnedByOther && ::geteuid() != 0)
                continue;  // only root gives a file away; CI runs as root
            writeBytes(target, profile);
            QFile::remove(file.path);
            plant.make(file.path);
            const std::string planted = plant.why == os::Status::OwnFileOwnedByOther ? readBytes(file.path) : "";
            const FileResult read = file.read();
            EXPECT_EQ(read.cause.code, plant.why) << file.what << ", " << plant.what << ": " << test::said(read);
            EXPECT_FALSE(file.write()) << file.what << ", " << plant.what;
            EXPECT_EQ(readBytes(target), profile) << file.what << ", " << plant.what;
            EXPECT_FALSE(QFileInfo::exists(elsewhere.path() + "/none")) << file.what << ", " << plant.what;
            if (!planted.empty()) {
                EXPECT_EQ(readBytes(file.path), planted) << file.what << ", " << plant.what;
            }
            EXPECT_EQ(test::entriesOf(config.configFolder()), QStringList{QFileInfo(file.path).fileName()})
                << file.what << ", " << plant.what;
            QFile::remove(file.path);
        }
    }
}

// A program that only reads Hueloom.INI and holds a shared lock on it (a
// backup, `flock -s`) must not keep the window from reading it.
TEST(PreferencesRead, NeverWaitsOnAReadersLock)
{
    test::IsolatedConfig config;
    writeBytes(config.iniPath(), "[File]\nFilename=/games/a.cfg\n[Options]\nLanguage=de\n"
                                 "[Recent Files]\nFile1=/games/a.cfg\n");
    const int reader = ::open(QFile::encodeName(config.iniPath()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(reader, LOCK_SH), 0);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(readPreferredFile(), "/games/a.cfg");
    EXPECT_EQ(readLanguage(), "de");
    EXPECT_EQ(readRecentFiles(), std::vector<std::string>{"/games/a.cfg"});
    std::optional<std::string> stored;
    const FileResult read = readPreferences(stored);
    EXPECT_TRUE(read.ok()) << test::said(read);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ::close(reader);
}

} // namespace
} // namespace hueloom
