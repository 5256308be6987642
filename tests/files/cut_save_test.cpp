// A write in place that was cut off leaves the target possibly torn, with a
// whole new copy and a whole old copy beside it. Every later open finishes
// or undoes it before anything reads the file.
#include "files/game_file.h"
#include "files/os/beside_names.h"

#include "files_test_support.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace hueloom {
namespace {

using test::entriesOf;
using test::readBytes;
using test::writeBytes;

const std::string kOld = "a=1\r\nname=old\r\nb=2\r\n";
const std::string kNew = "a=1\r\nname=Bob\r\nb=2\r\n";
const std::string kTorn = "a=1\r\nname=Bo";

struct CutCase {
    const char* what;
    std::optional<std::string> newCopy;  // none: absent; "UNREADABLE": a copy that cannot be read
    std::optional<std::string> oldCopy;
    std::string target;
    os::CutSave did;
    std::string after;  // the file's content, or empty when the open must fail
};

void PrintTo(const CutCase& c, std::ostream* out)
{
    *out << c.what;
}

class CutSave : public test::InTemporaryFolder, public testing::WithParamInterface<CutCase> {};

TEST_P(CutSave, IsFinishedOrUndoneBeforeTheFileIsRead)
{
    const CutCase& c = GetParam();
    const QString path = pathOf("game.cfg");
    const QString stem = pathOf(QString::fromStdString(os::ourPrefixFor("game.cfg")) + "0badcafe");
    writeBytes(path, c.target);
    QStringList left{"game.cfg"};
    if (c.newCopy == "UNREADABLE") {
#ifdef _WIN32
        // A folder: it cannot be read, and it cannot be removed as a file.
        ASSERT_TRUE(QDir().mkdir(stem + ".new"));
        left.prepend(QFileInfo(stem + ".new").fileName());
#else
        ASSERT_EQ(::mkfifo(QFile::encodeName(stem + ".new").constData(), 0600), 0);
#endif
    } else if (c.newCopy)
        writeBytes(stem + ".new", *c.newCopy);
    if (c.oldCopy)
        writeBytes(stem + ".old", *c.oldCopy);
    writeBytes(stem + ".old.tmp", kOld.substr(0, 5));  // a copy cut off while it was made

    GameFile file;
    const FileResult loaded = file.LoadFromFile(test::pathFromText(path));
    if (c.after.empty()) {
        ASSERT_EQ(loaded.what, FileResult::What::CannotOpen) << c.what;
        EXPECT_TRUE(QString::fromStdString(loaded.reason).contains(QDir::toNativeSeparators(stem + ".old")))
            << loaded.reason;
        EXPECT_EQ(readBytes(path), c.target) << "a file that cannot be told whole is left as it is";
        return;
    }
    ASSERT_TRUE(loaded.ok()) << c.what << ": " << loaded.reason;
    EXPECT_EQ(readBytes(path), c.after) << c.what;
    EXPECT_EQ(test::writtenBytes(file.document().buffer()), c.after) << c.what;
    EXPECT_EQ(loaded.has(FileResult::Notice::CutSaveFinished), c.did == os::CutSave::Finished) << c.what;
    EXPECT_EQ(loaded.has(FileResult::Notice::CutSaveUndone), c.did == os::CutSave::Undone) << c.what;
    EXPECT_EQ(entriesOf(dir.path()), left) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CutSave,
    testing::Values(
        CutCase{"torn while written: both copies", kNew, kOld, kTorn, os::CutSave::Finished, kNew},
        CutCase{"cut after the write, before the copies went", kNew, kOld, kNew, os::CutSave::None, kNew},
        CutCase{"cut before the write began", kNew, std::nullopt, kOld, os::CutSave::None, kOld},
        CutCase{"the new copy cannot be read", "UNREADABLE", kOld, kTorn, os::CutSave::Undone, kOld},
        CutCase{"an old copy alone, equal to the file", std::nullopt, kOld, kOld, os::CutSave::None, kOld},
        CutCase{"an old copy alone, the file differs", std::nullopt, kOld, kTorn, os::CutSave::None, ""}),
    [](const testing::TestParamInfo<CutCase>& info) { return "case" + std::to_string(info.index); });

// Both commands that open the file say which file's save they finished.
TEST(CutSaveInCli, ShowAndSetSayWhatTheyFinished)
{
    struct Case {
        std::vector<std::string> command;  // before the path
        std::vector<std::string> after;    // after it
        std::string out;
        std::string file;
    };
    const Case cases[] = {
        {{"show"}, {}, "{yellow}Bob\n", kNew},
        {{"set"}, {"Alice"}, "{yellow}Alice\n", "a=1\r\nname=Alice\r\nb=2\r\n"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.path() + "/game.cfg";
        writeBytes(path, kTorn);
        const QString stem = dir.path() + "/" + QString::fromStdString(os::ourPrefixFor("game.cfg")) + "12345678";
        writeBytes(stem + ".new", kNew);
        writeBytes(stem + ".old", kOld);

        std::vector<std::string> args = c.command;
        const std::string shown = QDir::toNativeSeparators(path).toStdString();
        args.push_back(shown);
        args.insert(args.end(), c.after.begin(), c.after.end());
        const test::CliRun run = test::runCli(args);
        EXPECT_EQ(run.code, 0) << c.command[0] << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.command[0];
        EXPECT_NE(run.err.find("A save of " + shown + " was cut off before it ended; it has been finished"),
                  std::string::npos)
            << c.command[0] << ": " << run.err;
        EXPECT_EQ(readBytes(path), c.file) << c.command[0];
    }
}

} // namespace
} // namespace hueloom
