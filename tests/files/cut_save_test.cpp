// A write in place that was cut off leaves the target possibly torn, marked
// as such on the file itself, with a new and an old copy beside it. Every
// later open finishes or undoes it before anything reads the file, but only
// from copies that provably belong to the file; anything else lying there
// under our names is left alone and named.
#include "files/game_file.h"
#include "files/os/beside_names.h"
#include "files/os/cut_save.h"
#include "files/os/posix/beside_target.h"

#include "files_test_support.h"
#include "posix_test_support.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace hueloom {
namespace {

using test::entriesOf;
using test::readBytes;
using test::writeBytes;
using Role = os::CopyTrailer::Role;
using Fault = os::CopyFault;

// A few disk sectors, so that a write cut between two leaves some of each.
std::string settingsNamed(const std::string& name)
{
    // The name line sits near the top and 29 numbered lines fill the rest: with "old" the text is
    // 1426 bytes, with "Bobby" 1428. The two extra letters shift everything behind the name by two
    // bytes, so old and new differ in the later sectors too, not just in the one with the name.
    std::string text = "a=1\r\nname=" + name + "\r\n";
    for (int line = 0; text.size() < 1400; ++line)
        text += "line" + std::to_string(line) + "=" + std::string(40, 'x') + "\r\n";
    return text;
}

// Built in the order they stand here: kTorn and kWrittenSince read kOld and kNew while they are
// initialised, so they must stay below them.
const std::string kOld = settingsNamed("old");
const std::string kNew = settingsNamed("Bobby");
// What a write in place cut after its first sector leaves: the new length,
// which it sets first, and the new content's first sector over the old.
const std::string kTorn = [] {
    // The old 1426 bytes grow by two zero bytes to the new 1428, then the first 512 bytes are
    // replaced by the new ones. The result already says name=Bobby, but its lines behind the first
    // sector are the old ones, so it equals neither kOld nor kNew.
    std::string torn = kOld;
    torn.resize(kNew.size(), '\0');
    return kNew.substr(0, 512) + torn.substr(512);
}();
// The game wrote the file after the cut.
const std::string kWrittenSince = kNew + "volume=5\r\n";

std::string encoded(const QString& path)
{
    // The POSIX calls below take the path in the file system's own encoding, not as UTF-16.
    return QFile::encodeName(path).toStdString();
}

std::string copyFor(const QString& target, Role role, const std::string& content,
                    os::Checksum::Kind sum = os::Checksum::Kind::Xxh3)
{
    return test::copyFor(target, role == Role::New, content, sum);
}

void mark(const QString& target, const QString& stem)
{
    test::markCut(target, stem);
}

bool isMarked(const QString& target)
{
    // With no buffer and size 0 the call only returns the length of the value, so even an empty
    // mark counts. A missing attribute, like any other error, gives -1 and reads as not marked.
    return ::getxattr(encoded(target).c_str(), os::posix::kCutMarkAttribute, nullptr, 0) >= 0;
}

// How a copy is planted beside the file.
enum class Plant {
    None,
    Good,
    FirstVersion,   // whole, as the first version of the trailer wrote it
    Cut,            // shorter than its trailer says
    ForOtherFile,   // whole, but made for another file
    Fifo,
    Writable,       // mode 0666
    Linked,         // a second name elsewhere
    ForeignOwner,   // owned by another user
};

// One row: what lies on disk before the open, then what the open must make of it. The first four
// fields after the name are the setup, the last three the expectations.
struct CutCase {
    const char* what;
    bool marked;
    Plant newCopy;
    Plant oldCopy;
    std::string target;
    // None stands both for an open with nothing to finish or undo and for one that must fail; an
    // empty `after` tells the second.
    os::CutSave did;
    std::string after;  // the file's content, or empty when the open must fail
    // The new copy's fault comes first, then the old one's; a copy that is not reported has no
    // entry.
    std::vector<os::CopyFault> ignored;  // or, where the open fails, why each copy was refused
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of CutCase.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const CutCase& c, std::ostream* out)
{
    *out << c.what;
}

// The fixture shares its name with the enum os::CutSave, which is why the outcomes are written
// with os:: throughout.
class CutSave : public test::InTemporaryFolder, public testing::WithParamInterface<CutCase> {
protected:
    // Puts one copy at `path` in the state asked for. The mode is set with chmod after the copy is
    // made, so the umask has no say in it: 0666 for Writable, 0600 for the others. game.cfg must
    // exist by then, because a copy's trailer names the file it belongs to.
    void plant(Plant how, const QString& path, Role role, const std::string& content)
    {
        const QString target = pathOf("game.cfg");
        switch (how) {
        case Plant::None:
            return;
        case Plant::Good:
        case Plant::Writable:
        case Plant::Linked:
        case Plant::ForeignOwner:
            writeBytes(path, copyFor(target, role, content));
            break;
        case Plant::FirstVersion:
            writeBytes(path, copyFor(target, role, content, os::Checksum::Kind::FirstMix));
            break;
        case Plant::Cut:
            // Three bytes go from the front, not from the end: the trailer stays whole and
            // readable, and what fails is the content it describes.
            writeBytes(path, copyFor(target, role, content).substr(3));
            break;
        case Plant::ForOtherFile:
            // other.cfg has to be there first, since the trailer takes the identity of a file on
            // disk. The content is right for the role; only the owner of the copy is wrong.
            writeBytes(pathOf("other.cfg"), content);
            writeBytes(path, copyFor(pathOf("other.cfg"), role, content));
            break;
        case Plant::Fifo:
            ASSERT_EQ(::mkfifo(encoded(path).c_str(), 0600), 0);
            break;
        }
        ::chmod(encoded(path).c_str(), how == Plant::Writable ? 0666 : 0600);
        // The hard link raises the copy's link count to two. Its other name ends in neither .new
        // nor .old, so the search for copies left behind at the end of the test passes over it.
        if (how == Plant::Linked) {
            ASSERT_EQ(::link(encoded(path).c_str(), encoded(pathOf("elsewhere")).c_str()), 0);
        }
        if (how == Plant::ForeignOwner)
            test::giveToUnprivilegedOwner(path);
    }
};

// Each row is opened twice: first as a look, which must leave the folder as it was, then as a real
// load, which may repair the file. The order matters, because the load takes away the mark and, in
// some rows, the copies that the look has to see.
TEST_P(CutSave, IsFinishedOrUndoneOnlyFromCopiesOfTheFile)
{
    const CutCase& c = GetParam();
    const QString path = pathOf("game.cfg");
    // Both copies share this stem and differ only in the ending. It is built with ourPrefixFor, so
    // the code under test takes the files for copies of game.cfg.
    const QString stem = pathOf(QString::fromStdString(os::ourPrefixFor("game.cfg")) + "0badcafe");
    // The target is written before the copies are planted and the mark is set, as both are tied to
    // the file that exists at that moment.
    writeBytes(path, c.target);
    plant(c.newCopy, stem + ".new", Role::New, kNew);
    plant(c.oldCopy, stem + ".old", Role::Old, kOld);
    if (c.marked)
        mark(path, stem);
    // Taken after all the setup, so it includes helpers such as other.cfg and elsewhere. The mark
    // is an attribute and does not show in the list, which is why it is checked on its own.
    const QStringList before = entriesOf(dir.path());

    // A look, as the window's watch reads, writes nothing and says so.
    FileContent looked;
    const FileResult look = readWholeFile(test::pathFromText(path), looked, os::InputFile::Purpose::Look);
    EXPECT_EQ(readBytes(path), c.target) << c.what;
    EXPECT_EQ(entriesOf(dir.path()), before) << c.what;
    EXPECT_EQ(isMarked(path), c.marked) << c.what;
    // Exactly one of the two holds: the look either read the file, or it did not and says that a
    // cut save was left.
    EXPECT_NE(look.ok(), look.has(FileResult::Notice::CutSaveLeft)) << c.what;
    // Where the load below would finish, undo, give up on the copies or fail, the look has to
    // report it. For the remaining rows the check above is enough.
    if (c.did != os::CutSave::None || c.after.empty()) {
        EXPECT_TRUE(look.has(FileResult::Notice::CutSaveLeft)) << c.what;
    }

    GameFile file;
    const FileResult loaded = file.LoadFromFile(test::pathFromText(path));
    if (c.after.empty()) {
        ASSERT_EQ(loaded.what, FileResult::What::CannotOpen) << c.what;
        EXPECT_NE(test::said(loaded).find(encoded(stem + ".new")), std::string::npos) << test::said(loaded);
        // The first fault belongs to the new copy, the second to the old, as in the table. The
        // extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        EXPECT_EQ((std::vector{loaded.cause.pathFault, loaded.cause.otherPathFault}), c.ignored)
            << "the refusal says why of each copy";
        EXPECT_EQ(readBytes(path), c.target) << "a file that cannot be told whole is left as it is";
        EXPECT_EQ(entriesOf(dir.path()), before) << "no copy is removed";
        return;
    }
    ASSERT_TRUE(loaded.ok()) << c.what << ": " << test::said(loaded);
    EXPECT_EQ(readBytes(path), c.after) << c.what;
    // The file on disk and the document in memory must agree: a repair that reached only one of
    // them would show here or in the line above.
    EXPECT_EQ(test::writtenBytes(file.document().buffer()), c.after) << c.what;
    // Each notice is compared with its own outcome, so a row with None also proves that none of
    // the three was given.
    EXPECT_EQ(loaded.has(FileResult::Notice::CutSaveFinished), c.did == os::CutSave::Finished) << c.what;
    EXPECT_EQ(loaded.has(FileResult::Notice::CutSaveUndone), c.did == os::CutSave::Undone) << c.what;
    EXPECT_EQ(loaded.has(FileResult::Notice::CutSaveLeftAsChanged), c.did == os::CutSave::LeftAsChanged) << c.what;
    // Once an open succeeds the mark must be gone, whichever way it was settled.
    EXPECT_FALSE(isMarked(path)) << c.what;
    std::vector<os::CopyFault> ignored;
    for (const os::IgnoredCopy& copy : loaded.ignoredCopies) {
        ignored.push_back(copy.why);
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(copy.path.string()))) << "an ignored copy stays";
    }
    EXPECT_EQ(ignored, c.ignored) << c.what;
    // Without a refused copy in the row, no .new or .old may remain. With one, what is left is
    // covered by the loop above.
    for (const QString& entry : entriesOf(dir.path())) {
        if (entry.endsWith(".new") || entry.endsWith(".old")) {
            EXPECT_FALSE(c.ignored.empty()) << c.what << ": a copy of the file itself stays: " << entry.toStdString();
        }
    }
    // Told once: the next load takes our copies for leftovers.
    if (c.ignored == std::vector<os::CopyFault>(c.ignored.size(), Fault::FileChangedSince) &&
        c.did == os::CutSave::LeftAsChanged) {
        // Reached only where each fault is FileChangedSince, which are the two rows with both
        // copies good and the file written since. The first load told of them and cleared the
        // mark, so this one removes both copies without a word and only game.cfg remains.
        const FileResult again = file.LoadFromFile(test::pathFromText(path));
        EXPECT_TRUE(again.ok() && again.notices.empty() && again.ignoredCopies.empty()) << test::said(again);
        EXPECT_EQ(readBytes(path), c.after) << c.what;
        EXPECT_EQ(entriesOf(dir.path()), QStringList{"game.cfg"}) << c.what;
    }
}

// The target decides as much as the copies. kTorn with a good new copy is finished. kWrittenSince
// is longer than the new content, and an "x" in front makes the first sector neither old nor new,
// so both are kept as another program's work. With the new copy refused, kTorn can't be matched to
// the old one and stays, while kOld matches it and needs nothing. The cases are numbered because a
// test name may hold only letters, digits and underscores, which the descriptions do not keep to.
INSTANTIATE_TEST_SUITE_P(
    Copies, CutSave,
    testing::Values(
        CutCase{"torn while written", true, Plant::Good, Plant::Good, kTorn, os::CutSave::Finished, kNew, {}},
        CutCase{"torn while written by the version before", true, Plant::FirstVersion, Plant::FirstVersion, kTorn,
                os::CutSave::Finished, kNew, {}},
        CutCase{"written by another program since the cut", true, Plant::Good, Plant::Good, kWrittenSince,
                os::CutSave::LeftAsChanged, kWrittenSince, {Fault::FileChangedSince, Fault::FileChangedSince}},
        CutCase{"written over the whole sector the cut reached", true, Plant::Good, Plant::Good,
                "x" + kTorn.substr(1), os::CutSave::LeftAsChanged, "x" + kTorn.substr(1),
                {Fault::FileChangedSince, Fault::FileChangedSince}},
        CutCase{"cut after the write, before the copies went", true, Plant::Good, Plant::Good, kNew,
                os::CutSave::None, kNew, {}},
        CutCase{"cut after the old copy went", true, Plant::Good, Plant::None, kNew, os::CutSave::None, kNew, {}},
        CutCase{"cut before the file was marked", false, Plant::Good, Plant::Good, kOld, os::CutSave::None, kOld,
                {}},
        CutCase{"the new copy is a FIFO", true, Plant::Fifo, Plant::Good, kTorn, os::CutSave::LeftAsChanged, kTorn,
                {Fault::NotRegular, Fault::FileChangedSince}},
        CutCase{"the new copy is cut short", true, Plant::Cut, Plant::Good, kTorn, os::CutSave::LeftAsChanged, kTorn,
                {Fault::NotWhole, Fault::FileChangedSince}},
        CutCase{"the new copy is cut short, the file is the old", true, Plant::Cut, Plant::Good, kOld,
                os::CutSave::None, kOld, {Fault::NotWhole}},
        CutCase{"the new copy was made for another file", true, Plant::ForOtherFile, Plant::Good, kTorn,
                os::CutSave::LeftAsChanged, kTorn, {Fault::ForAnotherFile, Fault::FileChangedSince}},
        CutCase{"others may write the new copy", true, Plant::Writable, Plant::Good, kTorn,
                os::CutSave::LeftAsChanged, kTorn, {Fault::OthersMayWrite, Fault::FileChangedSince}},
        CutCase{"the new copy has a second name", true, Plant::Linked, Plant::Good, kTorn,
                os::CutSave::LeftAsChanged, kTorn, {Fault::OtherNames, Fault::FileChangedSince}},
        CutCase{"another user owns the new copy", true, Plant::ForeignOwner, Plant::Good, kTorn,
                os::CutSave::LeftAsChanged, kTorn, {Fault::ForeignOwner, Fault::FileChangedSince}},
        CutCase{"marked, and no copy can be trusted", true, Plant::ForOtherFile, Plant::Fifo, kTorn,
                os::CutSave::None, "", {Fault::ForAnotherFile, Fault::NotRegular}},
        CutCase{"marked, and the copies are gone", true, Plant::None, Plant::None, kTorn, os::CutSave::None, "",
                {Fault::Missing, Fault::Missing}},
        CutCase{"planted copies of another file, not marked", false, Plant::ForOtherFile, Plant::ForOtherFile,
                kOld, os::CutSave::None, kOld, {Fault::ForAnotherFile, Fault::ForAnotherFile}},
        CutCase{"a lone old copy", false, Plant::None, Plant::Good, kOld, os::CutSave::None, kOld, {}}),
    [](const testing::TestParamInfo<CutCase>& info) { return "case" + std::to_string(info.index); });

// Marked and locked by another is a save at work, not a cut one: the
// window's watch says nothing of it and looks again at its next change.
TEST(CutSaveLook, UnderAnothersLockIsASaveAtWork)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/game.cfg";
    writeBytes(path, kTorn);
    test::plantCutSave(path, dir.path() + "/" + QString::fromStdString(os::ourPrefixFor("game.cfg")) + "12345678",
                       kNew, kOld);
    // flock belongs to the open file, not to the process, so this descriptor shuts out the one the
    // look opens, and one process can play both programs.
    const int saving = ::open(encoded(path).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(saving, LOCK_EX), 0);
    FileContent looked;
    const FileResult atWork = readWholeFile(test::pathFromText(path), looked, os::InputFile::Purpose::Look);
    EXPECT_EQ(atWork.cause.code, os::Status::LockHeld);
    EXPECT_FALSE(atWork.has(FileResult::Notice::CutSaveLeft));
    ::close(saving);
    // Closing the descriptor released the lock and nothing else changed, so the same mark and
    // copies now count as a cut save.
    const FileResult cut = readWholeFile(test::pathFromText(path), looked, os::InputFile::Purpose::Look);
    EXPECT_TRUE(cut.has(FileResult::Notice::CutSaveLeft)) << test::said(cut);
}

// The open inside each command meets the torn file and finishes the save first. show then prints
// Bobby, while set goes on to put Alice in its place.
TEST(CutSaveInCli, ShowAndSetSayWhatTheyFinished)
{
    struct Case {
        std::vector<std::string> command;  // before the path
        std::vector<std::string> after;    // after it
        std::string out;
        std::string file;
    };
    // The text behind the name is the same for both names, so settingsNamed("Alice") is just what
    // set must leave after it replaced the name line in the finished file.
    const Case cases[] = {
        {{"show"}, {}, "{yellow}Bobby\n", kNew},
        {{"set"}, {"Alice"}, "{yellow}Alice\n", settingsNamed("Alice")},
    };
    for (const Case& c : cases) {
        // A new folder for each command, as the first one uses up the mark and the copies.
        QTemporaryDir dir;
        const QString path = dir.path() + "/game.cfg";
        writeBytes(path, kTorn);
        const QString stem = dir.path() + "/" + QString::fromStdString(os::ourPrefixFor("game.cfg")) + "12345678";
        test::plantCutSave(path, stem, kNew, kOld);

        std::vector<std::string> args = c.command;
        const std::string shown = QDir::toNativeSeparators(path).toStdString();
        args.push_back(shown);
        args.insert(args.end(), c.after.begin(), c.after.end());
        const test::CliRun run = test::runCli(args);
        EXPECT_EQ(run.code, 0) << c.command[0] << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.command[0];
        // The notice goes to the error stream and the exit code stays 0, so the output holds only
        // the name.
        EXPECT_NE(run.err.find("A save of " + shown + " was cut off before it ended; it has been finished"),
                  std::string::npos)
            << c.command[0] << ": " << run.err;
        EXPECT_EQ(readBytes(path), c.file) << c.command[0];
    }
}

} // namespace
} // namespace hueloom
