/*
 * Checks the list of recently opened files, first as a plain computation on vectors and then as
 * stored in Hueloom.INI. withRecentFile() makes the new list from the old one and the file just
 * opened; writeRecentFiles() and readRecentFiles() carry a list to and from its INI section. The
 * last test covers withoutIniKey(), which removes one key from INI text without touching a file.
 */
#include "files/recent_files.h"

#include "files/ini_text.h"
#include "files/preferences.h"
#include "files_test_support.h"

#include <gtest/gtest.h>

namespace hueloom {
namespace {

using test::readBytes;
using test::writeBytes;

struct NewestFirstCase {
    // Serves both as the printed value in failures and, altered, as the test's name.
    const char* what;
    std::vector<std::string> before;
    std::string opened;
    std::vector<std::string> after;
};

// GoogleTest finds this by its name and the argument's namespace, and prints the label instead of
// the object's raw bytes.
void PrintTo(const NewestFirstCase& c, std::ostream* os)
{
    *os << c.what;
}

class RecentFilesNewestFirst : public testing::TestWithParam<NewestFirstCase> {};

TEST_P(RecentFilesNewestFirst, EachFileOnceAtMostFive)
{
    EXPECT_EQ(withRecentFile(GetParam().before, GetParam().opened), GetParam().after);
}

// Paths are compared by the file they name: "/g/./b.cfg" replaces "/g/b.cfg", and the newer
// spelling is kept. With five entries, opening "/6" pushes out "/5", the last one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecentFilesNewestFirst,
    testing::Values(NewestFirstCase{"first", {}, "/a.cfg", {"/a.cfg"}},
                    NewestFirstCase{"again moves to the front", {"/a.cfg", "/b.cfg", "/c.cfg"}, "/c.cfg",
                                    {"/c.cfg", "/a.cfg", "/b.cfg"}},
                    NewestFirstCase{"the same file by another spelling", {"/a.cfg", "/g/b.cfg"}, "/g/./b.cfg",
                                    {"/g/./b.cfg", "/a.cfg"}},
                    NewestFirstCase{"the oldest drops out", {"/1", "/2", "/3", "/4", "/5"}, "/6",
                                    {"/6", "/1", "/2", "/3", "/4"}}),
    [](const testing::TestParamInfo<NewestFirstCase>& info) {
        std::string name = info.param.what;
        // Test names allow no blanks, so "again moves to the front" becomes
        // "again_moves_to_the_front". The cast is needed because std::isalnum is undefined for
        // negative char values.
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

class RecentFiles : public testing::Test {
protected:
    test::IsolatedConfig config;
};

// The list lives in a section of its own: [File], comments and other
// sections keep every byte; a shorter list leaves no old entry behind.
TEST_F(RecentFiles, KeptInTheirOwnSectionAndNothingElseChanges)
{
    // CR LF throughout, so the lines added for the list must end the same way.
    const std::string before = "; mine\r\n[File]\r\nFilename=/games/now.cfg\r\n[Window]\r\nleft=10\r\n";
    writeBytes(config.iniPath(), before);
    EXPECT_EQ(readRecentFiles(), std::vector<std::string>());

    const std::vector<std::string> five{"/games/now.cfg", "/games/a b.cfg", "C:\\Games\\c.cfg", "/spiele/für Zoë.cfg", "/e.cfg"};
    ASSERT_TRUE(writeRecentFiles(five).ok());
    EXPECT_EQ(readRecentFiles(), five);
    EXPECT_EQ(readPreferredFile(), "/games/now.cfg");

    // Going from five entries to one must remove the other four keys, leaving File1 alone.
    ASSERT_TRUE(writeRecentFiles({"/games/now.cfg"}).ok());
    EXPECT_EQ(readRecentFiles(), std::vector<std::string>{"/games/now.cfg"});
    EXPECT_EQ(readBytes(config.iniPath()), before + "[Recent Files]\r\nFile1=/games/now.cfg\r\n");

    // An empty list removes the last key too, but the section's header stays.
    ASSERT_TRUE(writeRecentFiles({}).ok());
    EXPECT_EQ(readRecentFiles(), std::vector<std::string>());
    EXPECT_EQ(readBytes(config.iniPath()), before + "[Recent Files]\r\n");
}

TEST_F(RecentFiles, AFolderInTheFilesPlaceIsAFailure)
{
    ASSERT_TRUE(QDir().mkpath(config.iniPath()));
    const FileResult failed = writeRecentFiles({"/a.cfg"});
    EXPECT_EQ(failed.what, FileResult::What::PreferencesUnwritable);
    EXPECT_EQ(failed.cause.code, os::Status::NotRegular);
}

TEST(IniText, WithoutAKeyOnlyItsLineGoes)
{
    // The key k stands in both sections and the line breaks are mixed. Removing it from [B] takes
    // its own CR LF along and leaves the k in [A]; a key or section that is not there leaves the
    // text as it was.
    const std::string text = "[A]\nk=1\n[B]\nk=2\r\nm=3\n";
    EXPECT_EQ(withoutIniKey(text, "B", "k"), "[A]\nk=1\n[B]\nm=3\n");
    EXPECT_EQ(withoutIniKey(text, "B", "m"), "[A]\nk=1\n[B]\nk=2\r\n");
    EXPECT_EQ(withoutIniKey(text, "B", "x"), text);
    EXPECT_EQ(withoutIniKey(text, "C", "k"), text);
}

} // namespace
} // namespace hueloom
