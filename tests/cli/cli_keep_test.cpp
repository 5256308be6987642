// hueloom-cli keep, run as the player runs it, around a stand-in game that
// writes its settings file back on exit with the name it started with.

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr const char* kSettings = "volume=3\r\nname=Old\r\nfov=90\r\n";

std::string textOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct KeepRun {
    int code = -1;
    std::string err;
};

KeepRun keep(const QStringList& args)
{
    QProcess process;
    process.start(HUELOOM_CLI, args);
    EXPECT_TRUE(process.waitForFinished(60'000)) << args.join(' ').toStdString();
    return {process.exitCode(), process.readAllStandardError().toStdString()};
}

// As Ctrl+C would; Windows has no signal to send a console program that is
// not on the test's console, so there it is ended.
void stop(QProcess& keeper)
{
#ifdef Q_OS_WIN
    keeper.kill();
#else
    keeper.terminate();
#endif
    ASSERT_TRUE(keeper.waitForFinished(10'000));
#ifndef Q_OS_WIN
    EXPECT_EQ(keeper.exitStatus(), QProcess::NormalExit);
#endif
}

class CliKeep : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        std::ofstream(file_, std::ios::binary) << kSettings;
    }

    const QTemporaryDir dir_;
    const std::string file_ = dir_.filePath("settings.cfg").toStdString();
};

// The game writes its whole file on exit, its old name in it and a setting
// the player changed while playing: the name is ours again, the setting the
// game's, and the game's exit status is keep's.
TEST_F(CliKeep, PutsTheNameBackAndKeepsWhatElseTheGameWrote)
{
    struct Case {
        const char* style;
        QStringList more;
        int status;
    };
    const Case cases[] = {
        {"in-place", {"--play", "1500"}, 0},
        {"rename", {}, 3},
        // A launcher that exits at once, its game writing after it.
        {"rename", {"--launcher", "--play", "1500"}, 0},
        {"in-place", {"--launcher", "--play", "1500", "--exit", "5"}, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        QStringList args{"keep", QString::fromStdString(file_), "{red}B{yellow}ob", "--", HUELOOM_STAND_IN_GAME,
                         QString::fromStdString(file_), "Old", "volume=7", c.style};
        args += c.more;
        args += {"--exit", QString::number(c.status)};
        const KeepRun r = keep(args);
        const std::string what = std::string(c.style) + " " + c.more.join(' ').toStdString();
        EXPECT_EQ(r.code, c.status) << what << r.err;
        EXPECT_EQ(textOf(file_), "volume=7\r\nname=\x03" "B\x01ob\r\nfov=90\r\n") << what;
        EXPECT_NE(r.err.find("the game had written '{yellow}Old'"), std::string::npos) << what << r.err;
    }
}

// A game that kept our name is left alone; one that took its file away
// leaves nothing to write into, which is said with the game's status.
TEST_F(CliKeep, WritesOnlyWhenAnotherNameIsBackAndSaysWhyItCouldNot)
{
    const QString file = QString::fromStdString(file_);
    KeepRun r = keep({"keep", file, "Bob", "--", HUELOOM_STAND_IN_GAME, file, "Bob", "volume=7", "rename"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(textOf(file_), "volume=7\nname=Bob\nfov=90\n") << "the game's own write, untouched";
    EXPECT_EQ(r.err.find("written again"), std::string::npos) << r.err;

    SetUp();
    r = keep({"keep", file, "Bob", "--", HUELOOM_STAND_IN_GAME, file, "Old", "volume=7", "remove", "--exit", "4"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("settings.cfg"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("exited with status 4"), std::string::npos) << r.err;
    EXPECT_FALSE(QFile::exists(file));
}

// Without a command it answers each change until interrupted, and then
// ends as a success. A game that holds the file open for writing past the
// quiet time is waited for: a write of ours in between would land inside
// the game's.
TEST_F(CliKeep, WatchesUntilInterrupted)
{
    const QString file = QString::fromStdString(file_);
    QProcess watcher;
    watcher.start(HUELOOM_CLI, {"keep", file, "Bob"});
    ASSERT_TRUE(watcher.waitForReadyRead(10'000));
    struct Change {
        const char* setting;
        QStringList style;
    };
    for (const Change& change : {Change{"volume=7", {"rename"}}, Change{"volume=8", {"in-place", "--play", "1500"}}}) {
        QProcess game;
        game.start(HUELOOM_STAND_IN_GAME, QStringList{file, "Old", change.setting} + change.style);
        ASSERT_TRUE(game.waitForFinished(10'000));
        const std::string expected = std::string(change.setting) + "\r\nname=Bob\r\nfov=90\r\n";
        for (int waited = 0; waited < 100 && textOf(file_) != expected; ++waited)
            watcher.waitForFinished(100);
        EXPECT_EQ(textOf(file_), expected) << change.style.join(' ').toStdString();
    }
    stop(watcher);
#ifndef Q_OS_WIN
    EXPECT_EQ(watcher.exitCode(), 0) << watcher.readAllStandardError().toStdString();
#endif
}

// Two of them keeping different names would write on without end: after a
// few put-backs in a short time one gives up and says why.
TEST_F(CliKeep, TwoKeepersOfDifferentNamesStopFighting)
{
    const QString file = QString::fromStdString(file_);
    QProcess ann;
    ann.start(HUELOOM_CLI, {"keep", file, "Ann"});
    ASSERT_TRUE(ann.waitForReadyRead(10'000));
    QProcess bob;
    bob.start(HUELOOM_CLI, {"keep", file, "Bob"});
    ASSERT_TRUE(bob.waitForReadyRead(10'000));
    QProcess* const keepers[] = {&ann, &bob};
    for (int waited = 0; waited < 300 && ann.state() == QProcess::Running && bob.state() == QProcess::Running;
         ++waited)
        ann.waitForFinished(100);
    QProcess* const stopped = ann.state() == QProcess::Running ? &bob : &ann;
    ASSERT_NE(stopped->state(), QProcess::Running) << "both still write after 30 seconds";
    EXPECT_EQ(stopped->exitCode(), 1);
    EXPECT_NE(stopped->readAllStandardError().toStdString().find("another program keeps its own name there"),
              std::string::npos);
    for (QProcess* keeper : keepers)
        if (keeper->state() == QProcess::Running)
            stop(*keeper);
}

} // namespace
