// What a save must never do to a file: write another file than the one read,
// replace a device, hang on a FIFO, lose its owner, mode, attributes or
// links, lose another program's changes, or blow up on a huge file.

#include "cli/cli.h"
#include "files/file_access.h"
#include "files/saving.h"

#include "files_test_support.h"
#include "posix_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace hueloom {
namespace {

using test::entriesOf;
using test::CliRun;
using test::readBytes;
using test::writeBytes;

// Uses lstat, so a symbolic link is described itself and not the file it leads to. A failed call
// is reported without ending the test, and the caller gets the zeroed struct.
struct stat statusOf(const std::string& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// Gives each test a new folder and runs the command line or saveAs on files in it. Paths are byte
// strings, because a name such as caf\xe9.cfg would not survive decoding as UTF-8.
class SaveSafety : public testing::Test {
protected:
    std::string pathOf(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    void write(const std::string& name, std::string_view bytes) const
    {
        // By bytes: some names here are not UTF-8.
        std::ofstream(pathOf(name), std::ios::binary) << bytes;
    }
    // Gives an empty string for an empty file and also for one that cannot be opened.
    std::string read(const std::string& name) const
    {
        std::ostringstream bytes;
        bytes << std::ifstream(pathOf(name), std::ios::binary).rdbuf();
        return bytes.str();
    }

    test::IsolatedConfig config;
    QTemporaryDir dir;
};

TEST_F(SaveSafety, TheFileWrittenIsTheFileReadWhateverLinksLeadThere)
{
    // alias -> real/sub, and real/sub/link -> ../target.cfg, which the kernel
    // takes to real/target.cfg; by text it would be ./target.cfg.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(pathOf("real/sub"))));
    ASSERT_EQ(::symlink("real/sub", pathOf("alias").c_str()), 0);
    ASSERT_EQ(::symlink("../target.cfg", pathOf("real/sub/link").c_str()), 0);
    write("real/target.cfg", "a=1\r\nname=old\r\n");
    // Has a name line of its own, so a save that wrongly went here would succeed and show only in
    // this file's content.
    write("target.cfg", "unrelated\r\nname=keep\r\n");

    const CliRun r = test::runCli({"set", pathOf("alias/link"), "Bob"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(read("real/target.cfg"), "a=1\r\nname=Bob\r\n");
    EXPECT_EQ(read("target.cfg"), "unrelated\r\nname=keep\r\n");
    // A save that renamed its new file onto the path given would turn the link into a regular
    // file.
    EXPECT_TRUE(S_ISLNK(statusOf(pathOf("real/sub/link")).st_mode));
    EXPECT_EQ(entriesOf(dir.path() + "/real"), (QStringList{"sub", "target.cfg"}));
}

TEST_F(SaveSafety, SpecialFilesAreRefusedAtOnceAndStayWhatTheyAre)
{
    // Opening a FIFO to read normally waits for a writer, and none comes here, so a plain open
    // would hang the test.
    ASSERT_EQ(::mkfifo(pathOf("fifo").c_str(), 0644), 0);
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(pathOf("folder"))));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = pathOf("socket");
    // Strictly less keeps a zero at the end of the fixed array: the struct was zeroed, and the
    // copy below adds no terminator.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::vector<std::string> specials{"fifo", "folder", "socket"};
    // A copy of the null device, so that a fault replaces only the copy.
    if (::mknod(pathOf("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        specials.push_back("null");

    for (const std::string& name : specials) {
        // Taken before the commands run: a regular file renamed over the name would change the
        // type.
        const mode_t type = statusOf(pathOf(name)).st_mode & S_IFMT;
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"set", pathOf(name), "Bob"}, std::vector<std::string>{"show", pathOf(name)}}) {
            const CliRun r = test::runCli(args);
            EXPECT_EQ(r.code, 1) << name;
            EXPECT_EQ(r.err, "hueloom-cli: Cannot open file " + pathOf(name) + ": not a regular file\n");
        }
        EXPECT_EQ(statusOf(pathOf(name)).st_mode & S_IFMT, type) << name;
    }
    ::close(listener);

    // Save As onto a special file is refused the same way.
    GameFile file;
    // Nothing is loaded into this GameFile, so the refusal comes from the chosen path alone.
    const FileResult outcome = saveAs(file, "name=x", [&] { return os::Path(pathOf("fifo")); });
    EXPECT_EQ(outcome.what, FileResult::What::CannotCreate);
    EXPECT_EQ(outcome.cause.code, os::Status::NotRegular);
}

TEST_F(SaveSafety, ModeOwnerGroupAttributesAndLinksAreKept)
{
    struct Case {
        mode_t mode;
        bool otherOwner;  // the file belongs to nobody:nogroup
    };
    // Beside plain permissions the modes cover setuid (04755), setgid (02750) and sticky (01644).
    // Without root three cases remain: 04755, 01644 and 0640.
    const Case cases[] = {{0600, true}, {0444, false}, {04755, false}, {02750, true}, {01644, false}, {0640, false}};
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        if ((c.otherOwner || c.mode == 0444) && !root)
            continue;  // only root may write these
        const std::string path = pathOf("game.cfg");
        write("game.cfg", "a=1\r\nname=old\r\n");
        if (c.otherOwner) {
            ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        }
        // Comes after chown, because on Linux a change of owner clears setuid and setgid on an
        // executable file: 02750 would become 0750.
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const struct stat before = statusOf(path);

        const CliRun r = test::runCli({"set", path, "Bob"});
        ASSERT_EQ(r.code, 0) << r.err;
        const struct stat after = statusOf(path);
        EXPECT_EQ(after.st_mode & 07777, c.mode) << std::oct << c.mode;
        EXPECT_EQ(after.st_uid, before.st_uid) << std::oct << c.mode;
        EXPECT_EQ(after.st_gid, before.st_gid) << std::oct << c.mode;
        EXPECT_EQ(read("game.cfg"), "a=1\r\nname=Bob\r\n");
        // The next pass must create its file anew, or it would start with this one's owner and
        // mode.
        ASSERT_EQ(::unlink(path.c_str()), 0);
    }

    const std::string path = pathOf("attributes.cfg");
    write("attributes.cfg", "name=old\r\n");
    // A file system without user attributes skips this part. The length 4 leaves out the
    // terminating zero, which the zeroed buffer below supplies for the string comparison.
    if (::setxattr(path.c_str(), "user.hueloom", "kept", 4, 0) == 0) {
        ASSERT_EQ(test::runCli({"set", path, "Bob"}).code, 0);
        char value[8] = {};
        EXPECT_EQ(::getxattr(path.c_str(), "user.hueloom", value, sizeof value), 4);
        EXPECT_STREQ(value, "kept");
    }

    // Two names for one file stay one file.
    write("first.cfg", "name=old\r\n");
    ASSERT_EQ(::link(pathOf("first.cfg").c_str(), pathOf("second.cfg").c_str()), 0);
    const CliRun r = test::runCli({"set", pathOf("first.cfg"), "Bob"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(read("second.cfg"), "name=Bob\r\n");
    // Equal content could also come from two separate files; the same inode number shows that the
    // link survived.
    EXPECT_EQ(statusOf(pathOf("first.cfg")).st_ino, statusOf(pathOf("second.cfg")).st_ino);
    EXPECT_EQ(entriesOf(dir.path()), (QStringList{"attributes.cfg", "first.cfg", "second.cfg"}));
}

TEST_F(SaveSafety, AFileOfAnotherOwnerIsWrittenInPlaceAndKeepsItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to give the file to one user and save it as another";
    // QTemporaryDir makes a folder for its owner alone. Opened to all, it lets the other user
    // create files, so replacing the file would be possible and must still not happen.
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    const std::string path = pathOf("shared.cfg");
    write("shared.cfg", "a=1\r\nname=old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);

    // An empty optional means that the switch of user failed, false that the save did.
    const std::optional<bool> saved = test::runUnprivileged([&] { return test::runCli({"set", path, "Bob"}).code == 0; });
    ASSERT_TRUE(saved.has_value()) << "cannot switch to an unprivileged user";
    EXPECT_TRUE(*saved);
    EXPECT_EQ(read("shared.cfg"), "a=1\r\nname=Bob\r\n");
    // A new file in this one's place would belong to the unprivileged user, who cannot give it to
    // root.
    EXPECT_EQ(statusOf(path).st_uid, 0u);
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"shared.cfg"});
}

TEST_F(SaveSafety, TheLongestFileNameCanBeSaved)
{
    // 255 bytes is the usual limit for a name on Linux, so a temporary name made by adding to this
    // one would be refused.
    const std::string name(255, 'n');
    write(name, "name=old\r\n");
    const CliRun r = test::runCli({"set", pathOf(name), "Bob"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(read(name), "name=Bob\r\n");
}

// A disk image given by mistake: set streams, so no size is too large for
// it, and it stops at the first NUL byte it meets, reading no further; show
// takes no file a load could not.
TEST_F(SaveSafety, AHugeFileThatIsNoTextFileIsRefusedAtOnce)
{
    const std::string path = pathOf("huge.cfg");
    write("huge.cfg", "");
    // The file grows to 2 to the power of 40 bytes without data and reads as zeros, so the first
    // byte that set meets is a NUL.
    if (::truncate(path.c_str(), off_t(1) << 40) != 0)
        GTEST_SKIP() << "this file system holds no sparse 1 TB file";
    const CliRun set = test::runCli({"set", path, "Bob"});
    EXPECT_EQ(set.code, 1);
    EXPECT_NE(set.err.find("holds a NUL byte"), std::string::npos) << set.err;
    const CliRun show = test::runCli({"show", path});
    EXPECT_EQ(show.code, 1);
    EXPECT_EQ(show.err, "hueloom-cli: Cannot open file " + path + ": too large\n");
    EXPECT_EQ(statusOf(path).st_size, off_t(1) << 40);
}

TEST_F(SaveSafety, ChangesAnotherProgramMadeSinceTheLoadAreKept)
{
    struct Case {
        const char* what;
        std::string changedTo;  // by the other program, after the load
        std::string saved;
        bool added;
    };
    // The name line goes into the text now on disk, not the loaded one: an appended b=2 stays
    // after name=new, and where the name line is gone, name=new follows c=3 as an added line.
    const Case cases[] = {
        {"appended", "a=1\r\nname=old\r\nb=2\r\n", "a=1\r\nname=new\r\nb=2\r\n", false},
        {"rewritten by a rename", "z=9\r\nname=other\r\n", "z=9\r\nname=new\r\n", false},
        {"name line removed", "a=1\r\nc=3\r\n", "a=1\r\nc=3\r\nname=new\r\n", true},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromStdString(pathOf("game.cfg"));
        writeBytes(path, "a=1\r\nname=old\r\n");
        GameFile file;
        ASSERT_TRUE(file.LoadFromFile(test::pathFromText(path)).ok());
        // The rename puts a different file at the path, with its own inode; the other branch
        // writes to the path directly. Both have to be noticed.
        if (std::string(c.what) == "rewritten by a rename") {
            writeBytes(path + ".new", c.changedTo);
            ASSERT_TRUE(::rename((pathOf("game.cfg") + ".new").c_str(), pathOf("game.cfg").c_str()) == 0);
        } else {
            writeBytes(path, c.changedTo);
        }

        const FileResult outcome = saveAs(file, "name=new", [&] { return test::pathFromText(path); });
        EXPECT_TRUE(outcome.ok()) << c.what << ": " << test::said(outcome);
        EXPECT_EQ(readBytes(path), c.saved) << c.what;
        EXPECT_TRUE(outcome.has(FileResult::Notice::OtherProgramsChangesKept)) << c.what;
        EXPECT_EQ(outcome.has(FileResult::Notice::NameLineAdded), c.added) << c.what;

        // The next save knows the version it wrote and says nothing more.
        const FileResult again = saveAs(file, "name=again", [&] { return test::pathFromText(path); });
        EXPECT_TRUE(again.notices.empty()) << c.what;
    }
}

TEST_F(SaveSafety, FileNamesAreTheBytesGivenAndMessagesShowNoControlCharacter)
{
    // Latin-1 é is not UTF-8; decoding it would reach the file named with U+FFFD.
    write("caf\xe9.cfg", "name=old\r\n");
    write("caf\xef\xbf\xbd.cfg", "name=other\r\n");
    EXPECT_EQ(test::runCli({"set", pathOf("caf\xe9.cfg"), "Bob"}).code, 0);
    EXPECT_EQ(read("caf\xe9.cfg"), "name=Bob\r\n");
    EXPECT_EQ(read("caf\xef\xbf\xbd.cfg"), "name=other\r\n");
    EXPECT_EQ(test::runCli({"show", pathOf("caf\xe9.cfg")}).out, "{yellow}Bob\n");

    // Sent raw, ESC [2J would clear the user's terminal. The message spells the control bytes and
    // the stray \xe9 as escapes and leaves printable text alone.
    const CliRun missing = test::runCli({"set", pathOf("\x1b[2J\xe9\x07.cfg"), "Bob"});
    EXPECT_EQ(missing.err, "hueloom-cli: Cannot open file " + pathOf("\\x1b[2J\\xe9\\x07.cfg") +
                               ": No such file or directory\n");
    // Holds for text that is no path too: this sequence would set the terminal's title.
    const CliRun command = test::runCli({"\x1b]0;title\x07"});
    EXPECT_EQ(command.err, "hueloom-cli: unknown command '\\x1b]0;title\\x07' (try --help)\n");

    // /dev/null is no folder, so the system gives another reason than for a missing file.
    const CliRun notAFolder = test::runCli({"set", "/dev/null/x.cfg", "Bob"});
    EXPECT_EQ(notAFolder.err, "hueloom-cli: Cannot open file /dev/null/x.cfg: Not a directory\n");
}

TEST_F(SaveSafety, ShowNeverWritesAControlByteAndSetWarnsOfAnEmptyName)
{
    // The length is given because a string made from the pointer alone would end at the NUL: name=
    // is five bytes, and \x03, B, NUL, \x07, \x1b and o make 11. The literal is split since B is a
    // hex digit and would join the escape before it.
    write("game.cfg", std::string("name=\x03" "B\x00\x07\x1bo", 11));
    const CliRun shown = test::runCli({"show", pathOf("game.cfg")});
    EXPECT_EQ(shown.code, 0);
    EXPECT_EQ(shown.out, "{red}B\\x00\\x07\\x1bo\n");
    EXPECT_EQ(shown.err, "");

    // The NUL byte is there for show; set is told to write all the same.
    const CliRun empty = test::runCli({"set", "--force", pathOf("game.cfg"), "{auto}abc"});
    EXPECT_EQ(empty.code, 0);
    EXPECT_EQ(read("game.cfg"), "name=");
    // The text given was not empty but the resulting name is, so the user is warned, while the
    // exit code stays 0.
    EXPECT_NE(empty.err.find("the name written is empty"), std::string::npos) << empty.err;
    // An empty name asked for outright brings no warning. --force is not needed now, as the NUL
    // byte went with the old name line.
    EXPECT_EQ(test::runCli({"set", pathOf("game.cfg"), ""}).err, "");
}

} // namespace
} // namespace hueloom
