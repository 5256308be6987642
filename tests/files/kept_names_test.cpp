/*
 * Checks how the list of kept names is read from disk, changed there and shared. Most tests plant
 * exact bytes at namesPath(), call readKeptNames or changeKeptNames, then compare the result and
 * the bytes left behind. A change goes in as a callback on the library read from the file, and its
 * bool says whether something changed: true leads to a write, false to NothingWritten. The last
 * test uses a plain text file instead, through writeNameLinesFile and readNameLinesFile.
 */
#include "files/kept_names.h"

#include "files/name_lines_file.h"

#include "files_test_support.h"

#include <QFileInfo>

#include <filesystem>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

namespace hueloom {
namespace {

using test::readBytes;
using test::writeBytes;
using What = FileResult::What;
constexpr auto Added = NameLibrary::Kept::Outcome::Added;

// Only the characters are taken from the parse, so markup passed here should be well formed.
std::vector<RichChar> named(const std::string& markup)
{
    return parseMarkup(markup).chars;
}

class KeptNames : public testing::Test {
protected:
    QString namesPath() const { return config.configFolder() + "/Hueloom Names.txt"; }
    test::IsolatedConfig config;
};

TEST_F(KeptNames, LiveBesideThePreferencesMadeForThisUserAlone)
{
    NameLibrary library;
    EXPECT_TRUE(readKeptNames(library).ok()) << "none kept yet";
    EXPECT_TRUE(library.names().empty());

    const auto keepBob = [](NameLibrary& names) { return names.keep(named("{red}Bob")).outcome == Added; };
    const FileResult kept = changeKeptNames(keepBob);
    ASSERT_TRUE(kept.ok()) << test::said(kept);
    // The first line holds the id the next name will get: Bob took 1 and the counter moved on to
    // 2.
    EXPECT_EQ(readBytes(namesPath()), "next\t2\n1\t{red}Bob\n");
#ifndef _WIN32
    using std::filesystem::perms;
    // The comparison is exact, so one extra bit for the group or others fails it.
    EXPECT_EQ(std::filesystem::status(test::pathFromText(namesPath())).permissions(),
              perms::owner_read | perms::owner_write);
#endif
    // No change, no write.
    const FileResult again = changeKeptNames(keepBob);
    // Bob is already there, so the outcome is not Added and the callback returns false.
    EXPECT_EQ(again.what, What::NothingWritten);
}

TEST_F(KeptNames, ADamagedFileKeepsEveryLineItCannotRead)
{
    const std::string damaged = "next\t5\n4\t{red}Ann\n\xff\xfe junk\n3\t{purple}x\n";
    QDir().mkpath(config.configFolder());
    writeBytes(namesPath(), damaged);
    NameLibrary library;
    ASSERT_TRUE(readKeptNames(library).ok());
    ASSERT_EQ(library.unreadLines().size(), 2u);
    EXPECT_EQ(library.unreadLines()[0].line, 3u);

    NameLibrary after;
    const auto keepBo = [](NameLibrary& names) { return names.keep(named("Bo")).outcome == Added; };
    ASSERT_TRUE(changeKeptNames(keepBo, &after).ok());
    // Bo takes id 5, the counter becomes 6 and the new name goes in front, its default colour
    // spelled out. The unread lines follow the names byte for byte.
    EXPECT_EQ(readBytes(namesPath()), "next\t6\n5\t{yellow}Bo\n4\t{red}Ann\n\xff\xfe junk\n3\t{purple}x\n");
    // Ann and Bo; unread lines do not count as names.
    EXPECT_EQ(after.names().size(), 2u);
}

// A removal changes nothing of an empty text, only of the file's.
TEST_F(KeptNames, ARemovalReachesTheFile)
{
    writeBytes(namesPath(), "next\t3\n2\t{red}Ann\n1\t{red}Bob\n");
    ASSERT_TRUE(changeKeptNames([](NameLibrary& names) { return names.remove(1).has_value(); }).ok());
    // The counter stays at 3 after a removal, so the freed id 1 is not the next one given out.
    EXPECT_EQ(readBytes(namesPath()), "next\t3\n2\t{red}Ann\n");
}

TEST_F(KeptNames, AFileThatCannotBeReadIsLeftAlone)
{
    // `make` puts something unreadable where the names file belongs, and `stillThere` tells
    // whether it survived the attempts.
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
        std::function<bool(const QString&)> stillThere;
    };
    const Case cases[] = {
        {"a folder", [](const QString& path) { return QDir().mkpath(path); },
         [](const QString& path) { return QFileInfo(path).isDir(); }},
#ifndef _WIN32
        // Read without waiting for a writer that never comes.
        {"a FIFO", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         [](const QString& path) { return QFileInfo(path).isFile() == false && QFileInfo::exists(path); }},
#endif
    };
    for (const Case& c : cases) {
        // The obstacles share one path, so the one from the round before has to go first.
        QDir(config.configFolder()).removeRecursively();
        QDir().mkpath(config.configFolder());
        ASSERT_TRUE(c.make(namesPath())) << c.what;
        // Starts with one name, so that a read which emptied the library before failing would
        // show.
        NameLibrary library = NameLibrary::fromText("1\tKeep me\n");
        EXPECT_EQ(readKeptNames(library).what, What::CannotOpen) << c.what;
        EXPECT_EQ(library.names().size(), 1u) << c.what << ": unchanged on failure";
        const FileResult change =
            changeKeptNames([](NameLibrary& names) { return names.keep(named("x")).outcome == Added; });
        // The callback would add a name, so taking the unreadable file for an empty one would lead
        // to a write over it.
        EXPECT_EQ(change.what, What::PreferencesUnwritable) << c.what;
        EXPECT_TRUE(c.stillThere(namesPath())) << c.what;
    }
}

TEST_F(KeptNames, ChangesToTheNamesTheFileHoldsAreWritten)
{
    const std::string three = "next\t4\n3\t{red}Bob\n2\t{white}Ann\n1\t{yellow}Zed\n";
    struct Case {
        const char* what;
        NameLibraryChange change;
        std::string written;
        What result;
    };
    // Both calls take an id, not a position: remove(2) drops Ann from the middle, and move(1, 0)
    // brings Zed, who has id 1, from the end to position 0.
    const Case cases[]{
        {"a removal", [](NameLibrary& names) { return names.remove(2).has_value(); },
         "next\t4\n3\t{red}Bob\n1\t{yellow}Zed\n", What::Done},
        {"a move", [](NameLibrary& names) { return names.move(1, 0); },
         "next\t4\n1\t{yellow}Zed\n3\t{red}Bob\n2\t{white}Ann\n", What::Done},
        {"a removal of no such name", [](NameLibrary& names) { return names.remove(9).has_value(); }, three,
         What::NothingWritten},
    };
    QDir().mkpath(config.configFolder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(namesPath(), three);
        NameLibrary after;
        EXPECT_EQ(changeKeptNames(c.change, &after).what, c.result);
        EXPECT_EQ(readBytes(namesPath()), c.written);
        // The library handed back matches the file even when nothing was written.
        EXPECT_EQ(after.text(), c.written);
    }
}

class SharedNames : public test::InTemporaryFolder {};

TEST_F(SharedNames, ExportedNamesImportAsThemselves)
{
    // The ids 2 and 1 are not exported, only the order and the markup, and the doubled brace has
    // to come out doubled again.
    const std::vector<KeptName> names{{2, named("{red}B{yellow}ob")}, {1, named("{white}{{KoS}")}};
    const os::Path path = test::pathFromText(pathOf("shared.txt"));
    ASSERT_TRUE(writeNameLinesFile(path, nameLinesText(names)).ok());
    EXPECT_EQ(readBytes(pathOf("shared.txt")), "{red}B{yellow}ob\n{white}{{KoS}\n");
    NameLines lines;
    ASSERT_TRUE(readNameLinesFile(path, lines).ok());
    EXPECT_EQ(lines.names, (std::vector<std::vector<RichChar>>{names[0].chars, names[1].chars}));
    EXPECT_EQ(readNameLinesFile(test::pathFromText(pathOf("missing.txt")), lines).what, What::CannotOpen);
}

} // namespace
} // namespace hueloom
