/*
 * Checks how the user's preferences in Hueloom.INI are found, read and changed. The tests plant
 * exact bytes at the file's path, call the read and write functions, and compare both the value
 * read back and the bytes left on disk, because an edit may touch only its own line. Failures are
 * told apart by the FileResult: its kind, its path and the system cause. The path follows the
 * environment, so an IsolatedConfig stands in for the user's own folder.
 */
#include "files/preferences.h"

#include "files/os/beside_names.h"

#include "files_test_support.h"
#include "tests/system_reasons.h"
#ifndef _WIN32
#include "posix_test_support.h"
#endif

#include <gtest/gtest.h>

namespace hueloom {
namespace {

using test::pathFromText;
using test::readBytes;
using test::writeBytes;
using What = FileResult::What;

// Hueloom.INI names no file.
constexpr std::optional<std::string> kNone;

// The result must name the preferences file, not the path that was to be stored in it, and carry
// the cause in words.
void expectUnwritable(const FileResult& result, const std::string& reason)
{
    EXPECT_EQ(result.what, What::PreferencesUnwritable);
    EXPECT_EQ(result.path.filename(), "Hueloom.INI");
    EXPECT_EQ(test::said(result.cause), reason);
}

class Preferences : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no test sees the Hueloom.INI of
    // another.
    test::IsolatedConfig config;
};

TEST_F(Preferences, LiveInTheUsersConfigurationFolder)
{
    EXPECT_EQ(preferencesFilePath(), pathFromText(config.iniPath()));
#ifdef _WIN32
    // The folder is worked out from the environment at each call: the same process gets a new
    // answer once the variable changes.
    qputenv("APPDATA", "C:\\Users\\joe\\AppData\\Roaming");
    EXPECT_EQ(preferencesFilePath(), pathFromText("C:/Users/joe/AppData/Roaming/Hueloom/Hueloom.INI"));
#else
    // A relative XDG_CONFIG_HOME is not one.
    for (const char* xdg : {"", "relative/config"}) {
        qputenv("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(preferencesFilePath(), pathFromText(qEnvironmentVariable("HOME") + "/.config/Hueloom.INI")) << xdg;
    }
    // A variable that is not set at all is a case of its own, with the same fallback below HOME.
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(preferencesFilePath(), pathFromText(qEnvironmentVariable("HOME") + "/.config/Hueloom.INI"));
#endif
}

TEST_F(Preferences, ReadErrorUntilAPathIsWritten)
{
    EXPECT_EQ(readPreferredFile(), kNone);
    // The key counts only inside [File]; the same key under another section names nothing.
    writeBytes(config.iniPath(), "[Other]\nFilename=/elsewhere\n");
    EXPECT_EQ(readPreferredFile(), kNone);
    // ERROR in capitals stands for no path. Lower-case "error" is an ordinary file name, as the
    // next test shows.
    writeBytes(config.iniPath(), "[File]\nFilename=ERROR\n");
    EXPECT_EQ(readPreferredFile(), kNone);

    ASSERT_TRUE(writePreferredFile("/games/first.cfg").ok());
    ASSERT_TRUE(writePreferredFile("/games/second.cfg").ok());
    EXPECT_EQ(readPreferredFile(), "/games/second.cfg");
    const std::string text = readBytes(config.iniPath());
    EXPECT_NE(text.find("[File]"), std::string::npos) << text;
    EXPECT_NE(text.find("Filename=/games/second.cfg"), std::string::npos) << text;
    // The second write replaces the value of the first, so no trace of the old path may remain.
    EXPECT_EQ(text.find("first"), std::string::npos) << text;
}

TEST_F(Preferences, StoreAnyPathExactlyAndChangeNothingElse)
{
    // Comments, a line without a key, blanks around an equals sign and a neighbouring key all have
    // to survive the edits below byte for byte.
    const std::string before = "; written by hand\n# a note QSettings cannot read\n[Window]\nleft = 10\n"
                               "not a key at all\n\n[File]\n; the game\nFilename=/old.cfg\nRecent=/a.cfg\n[Zeta]\nz=1\n";
    writeBytes(config.iniPath(), before);
    // These hold characters that INI readers may treat specially: commas, backslashes, quotes,
    // comment signs, equals signs and outer blanks. Each must come back unquoted and untrimmed.
    const std::string paths[] = {
        "/home/joe/My Games/name, with comma.cfg",
        "C:\\Games\\Arena\\base\\settings.cfg",
        "/games/\"quoted\" 'single'.cfg",
        "/games/a=b;c#d.cfg",
        "/spiele/Spieler-Einstellungen für Zoë/ÆØÅ 名前.cfg",
        "  leading and trailing blanks  ",
        "error",
        "",
    };
    for (const std::string& path : paths) {
        ASSERT_TRUE(writePreferredFile(path).ok()) << path;
        EXPECT_EQ(readPreferredFile(), path);
    }
    // A value ends with its line, so a path with a line break cannot be stored and is refused with
    // a reason of its own.
    EXPECT_EQ(writePreferredFile("/games/two\nlines.cfg").what, What::LineBreakInFileName);
    ASSERT_TRUE(writePreferredFile("/games/last.cfg").ok());
    std::string expected = before;
    // The 8 is the length of "/old.cfg". Only these characters may differ after all the writes,
    // including the refused one.
    expected.replace(expected.find("/old.cfg"), 8, "/games/last.cfg");
    EXPECT_EQ(readBytes(config.iniPath()), expected);
}

TEST_F(Preferences, TheLanguageIsKeptBesideTheFileAndClearedToFollowTheSystem)
{
    EXPECT_EQ(readLanguage(), "");
    const std::string before = "[File]\nFilename=/games/settings.cfg\n";
    writeBytes(config.iniPath(), before);
    ASSERT_TRUE(writeLanguage("pt_BR").ok());
    EXPECT_EQ(readLanguage(), "pt_BR");
    EXPECT_EQ(readPreferredFile(), "/games/settings.cfg");
    ASSERT_TRUE(writeLanguage("de").ok());
    EXPECT_EQ(readLanguage(), "de");
    ASSERT_TRUE(writeLanguage("").ok());
    EXPECT_EQ(readLanguage(), "");
    // Clearing the language removes its line but leaves the [Options] header that the first write
    // added.
    EXPECT_EQ(readBytes(config.iniPath()), before + "[Options]\n");
}

TEST_F(Preferences, AFolderInTheFilesPlaceIsAFailure)
{
    // Makes a folder named Hueloom.INI, so the path exists but cannot be opened as a file.
    ASSERT_TRUE(QDir().mkpath(config.iniPath()));
    expectUnwritable(writePreferredFile("/games/x.cfg"), "not a regular file");
    EXPECT_EQ(readPreferredFile(), kNone);
}

// Editors put a UTF-8 byte order mark before the first line; the section
// behind it is found, so an Open never adds a second one, and the mark stays.
TEST_F(Preferences, AByteOrderMarkBelongsToNoLine)
{
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string before;
        // What is read before the write; kNone where the text has no Filename key.
        std::optional<std::string> read;
        std::string after;  // once /new.cfg is stored
    };
    // The first three replace a value in place. The others add what is missing: a key under the
    // existing [File], a section after [Window], or a section directly behind a mark that stands
    // alone.
    const Case cases[] = {
        {bom + "[File]\nFilename=/old.cfg\n", "/old.cfg", bom + "[File]\nFilename=/new.cfg\n"},
        {bom + "[File]\r\nFilename=/old.cfg\r\n", "/old.cfg", bom + "[File]\r\nFilename=/new.cfg\r\n"},
        {bom + "; mine\n[File]\nFilename=/old.cfg\n", "/old.cfg", bom + "; mine\n[File]\nFilename=/new.cfg\n"},
        {bom + "[File]\n", kNone, bom + "[File]\nFilename=/new.cfg\n"},
        {bom + "[Window]\nleft=1\n", kNone, bom + "[Window]\nleft=1\n[File]\nFilename=/new.cfg\n"},
        {bom, kNone, bom + "[File]\nFilename=/new.cfg\n"},
    };
    for (const Case& c : cases) {
        writeBytes(config.iniPath(), c.before);
        EXPECT_EQ(readPreferredFile(), c.read) << c.before;
        ASSERT_TRUE(writePreferredFile("/new.cfg").ok()) << c.before;
        EXPECT_EQ(readBytes(config.iniPath()), c.after) << c.before;
        EXPECT_EQ(readPreferredFile(), "/new.cfg") << c.before;
    }
}

// Each editor's line breaks: LF, CR LF, and CR alone as old Mac editors
// save; a path is read from each, and the lines an edit adds take the file's.
TEST_F(Preferences, LinesEndInLfCrLfOrCrAlone)
{
    for (const std::string br : {"\n", "\r\n", "\r"}) {
        // The last line has no line break, so the writer must end "left=1" before it appends
        // [Options]; otherwise the header would run into that line.
        const std::string before = "; mine" + br + "[File]" + br + "Filename=/old.cfg" + br + "[Window]" + br + "left=1";
        writeBytes(config.iniPath(), before);
        EXPECT_EQ(readPreferredFile(), "/old.cfg") << testing::PrintToString(br);
        // Two edits in a row: [Options] goes to the end, then the path changes in place above it.
        ASSERT_TRUE(writeLanguage("de").ok());
        ASSERT_TRUE(writePreferredFile("/new.cfg").ok());
        EXPECT_EQ(readBytes(config.iniPath()), "; mine" + br + "[File]" + br + "Filename=/new.cfg" + br + "[Window]" +
                                                   br + "left=1" + br + "[Options]" + br + "Language=de" + br)
            << testing::PrintToString(br);
        ASSERT_TRUE(writeLanguage("").ok());
        EXPECT_EQ(readLanguage(), "") << testing::PrintToString(br);
        EXPECT_EQ(readPreferredFile(), "/new.cfg") << testing::PrintToString(br);
    }
}

// Reads take no save's lock, but a write in place of Hueloom.INI that was
// cut off is finished before the file is read, never read torn.
TEST_F(Preferences, ACutSaveIsFinishedBeforeTheFileIsRead)
{
    const std::string whole = "[File]\nFilename=/games/new-name.cfg\n";
    const std::string old = "[File]\nFilename=/games/old.cfg\n";
    // Cut after the write set the new length, before the new content.
    std::string torn = old;
    // The old text has 31 bytes and the new one 36, so the torn file is the old text followed by
    // five zero bytes.
    torn.resize(whole.size(), '\0');
    writeBytes(config.iniPath(), torn);
#ifdef _WIN32
    const std::string_view name = "hueloom.ini";  // names that ignore case are tagged in lower case
#else
    const std::string_view name = "Hueloom.INI";
#endif
    // The prefix is derived from the file's name and ties the planted copies to Hueloom.INI.
    const QString stem = config.configFolder() + "/" + QString::fromStdString(os::ourPrefixFor(name)) + "0badcafe";
#ifdef _WIN32
    // Windows keeps no mark: the two copies side by side stand for one.
    writeBytes(stem + ".new", test::copyWithTrailer(config.iniPath(), true, whole));
    writeBytes(stem + ".old", test::copyWithTrailer(config.iniPath(), false, old));
#else
    test::plantCutSave(config.iniPath(), stem, whole, old);
#endif

    // No write comes between the planting and this call, so the read itself has to finish the
    // save.
    EXPECT_EQ(readPreferredFile(), "/games/new-name.cfg");
    // The file on disk must be mended too, not just the value returned, and the copies beside it
    // must be gone.
    EXPECT_EQ(readBytes(config.iniPath()), whole);
    EXPECT_EQ(test::entriesOf(config.configFolder()), QStringList{"Hueloom.INI"});
}

// Save must tell a file that cannot be read from one that names no file.
TEST_F(Preferences, AReadSaysWhyTheFileCouldNotBeRead)
{
    std::optional<std::string> path;
    FileResult read = readPreferences(path);
    EXPECT_EQ(path, kNone);
    EXPECT_EQ(read.what, What::CannotOpen);
    EXPECT_EQ(test::said(read.cause), test::systemReason(test::Failure::MissingFile));

    // A readable file without the key also gives kNone, but with an ok result. Callers must look
    // at the result, not at the path alone.
    writeBytes(config.iniPath(), "[Other]\nx=1\n");
    read = readPreferences(path);
    EXPECT_EQ(path, kNone);
    EXPECT_TRUE(read.ok());

    // The file has to go first, since a folder cannot be made where a file of that name lies.
    ASSERT_TRUE(QFile::remove(config.iniPath()));
    ASSERT_TRUE(QDir().mkpath(config.iniPath()));
    read = readPreferences(path);
    EXPECT_EQ(path, kNone);
    EXPECT_EQ(read.cause.code, os::Status::NotRegular);
}

#ifndef _WIN32
// Linux only: a full disk is a small tmpfs.
TEST(PreferencesFullDisk, AFailedWriteChangesNothing)
{
    const test::SmallTmpfs disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no full-disk test: " << disk.why().toStdString();
    test::IsolatedConfig config;
    // Set after config is built, so that this folder wins: the preferences now lie on the small
    // disk and config.iniPath() is not used here.
    qputenv("XDG_CONFIG_HOME", disk.path().toLocal8Bit());
    const std::string before = "[Window]\nleft=10\n\n[File]\nFilename=/old.cfg\n";
    writeBytes(disk.path() + "/Hueloom.INI", before);
    // Filled only after the old file is stored, which itself needs room.
    disk.fill();

    expectUnwritable(writePreferredFile("/games/new.cfg"), "No space left on device");
    EXPECT_EQ(readBytes(disk.path() + "/Hueloom.INI"), before);
    EXPECT_EQ(readPreferredFile(), "/old.cfg");
}
#endif

} // namespace
} // namespace hueloom
