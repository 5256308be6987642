#include "files/saving.h"
#include "tests/system_reasons.h"

#include "files/file_access.h"
#include "files/preferences.h"
#include "files_test_support.h"

#include <gtest/gtest.h>

namespace hueloom {
namespace {

using test::pathFromText;
using test::readBytes;
using test::writeBytes;
using What = FileResult::What;
using Notice = FileResult::Notice;

constexpr std::string_view kNewLine = "name=\x03" "B\x01ob";

class SaveCommands : public test::InTemporaryFolder {
protected:
    // Open as the window does it: load, store the path, search.
    void open(const QString& path)
    {
        ASSERT_TRUE(file.LoadFromFile(pathFromText(path)).ok());
        ASSERT_TRUE(writePreferredFile(path.toStdString()).ok());
    }

    test::IsolatedConfig config;
    GameFile file;
};

TEST_F(SaveCommands, SaveWritesTheNameLineIntoTheStoredFile)
{
    const QString game = pathOf("game.cfg");
    writeBytes(game, "a\r\nname=old\r\nb\r\n");
    open(game);
    const FileResult outcome = saveToPreferredFile(file, kNewLine);
    EXPECT_EQ(outcome.what, What::Done);
    EXPECT_TRUE(outcome.notices.empty());
    EXPECT_EQ(readBytes(game), "a\r\nname=\x03" "B\x01ob\r\nb\r\n");
}

TEST_F(SaveCommands, SaveWithoutAStoredPathWritesNothingButKeepsTheNameLine)
{
    EXPECT_EQ(saveToPreferredFile(file, kNewLine).what, What::NothingWritten);
    EXPECT_EQ(file.document().buffer().line(0), kNewLine);
    EXPECT_EQ(test::entriesOf(dir.path()), QStringList{});
    EXPECT_EQ(test::entriesOf(config.configFolder()), QStringList{});
}

// Hueloom.INI changed under the open window. Save writes only where it reads
// that the loaded file is, and says why when it cannot read it.
TEST_F(SaveCommands, SaveSaysWhyTheStoredPathCannotBeReadAndWritesNothing)
{
    const QString game = pathOf("game.cfg");
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string reason;  // why it cannot be read; empty when the file names none
    };
    const Case cases[] = {
        {"deleted", [&] { ASSERT_TRUE(QFile::remove(config.iniPath())); },
         test::systemReason(test::Failure::MissingFile)},
        {"a folder now",
         [&] {
             ASSERT_TRUE(QFile::remove(config.iniPath()));
             ASSERT_TRUE(QDir().mkpath(config.iniPath()));
         },
         "not a regular file"},
        {"its key removed", [&] { writeBytes(config.iniPath(), "[File]\n"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(config.iniPath()).removeRecursively();
        writeBytes(game, "a\r\nname=old\r\n");
        open(game);
        c.change();
        const FileResult outcome = saveToPreferredFile(file, kNewLine);
        EXPECT_EQ(outcome.what, c.reason.empty() ? What::NoFileStored : What::PreferencesUnreadable);
        EXPECT_EQ(outcome.path, pathFromText(config.iniPath()));
        EXPECT_EQ(test::said(outcome.cause), c.reason);
        EXPECT_EQ(outcome.loaded, pathFromText(game));
        EXPECT_EQ(readBytes(game), "a\r\nname=old\r\n");
    }

    // Behind a byte order mark the path is read, and Save writes.
    writeBytes(config.iniPath(), "\xEF\xBB\xBF[File]\r\nFilename=" + game.toStdString() + "\r\n");
    EXPECT_TRUE(saveToPreferredFile(file, kNewLine).ok());
    EXPECT_EQ(readBytes(game), "a\r\n" + std::string(kNewLine) + "\r\n");
}

// The stored path is not the file whose lines are in the buffer: after a
// failed preferences write, or another copy of the program storing its own
// file. Writing would put one file's lines into another.
TEST_F(SaveCommands, SaveNeverWritesOneFilesLinesIntoAnother)
{
    const QString first = pathOf("first.cfg");
    const QString second = pathOf("second.cfg");
    writeBytes(first, "first\r\nname=1\r\n");
    writeBytes(second, "second\r\nname=2\r\n");
    open(first);
    ASSERT_TRUE(file.LoadFromFile(pathFromText(second)).ok());

    // The advice names the command that helps: Save As writes second.cfg's
    // settings where the user wants them, unless a Save As just did that.
    const FileResult outcome = saveToPreferredFile(file, kNewLine, false);
    EXPECT_EQ(outcome.what, What::NotTheLoadedFile);
    EXPECT_EQ(outcome.path, pathFromText(first));
    EXPECT_EQ(outcome.loaded, pathFromText(second));
    EXPECT_EQ(saveToPreferredFile(file, kNewLine, true).what, What::NotTheLoadedFileAfterSaveAs);
    EXPECT_EQ(readBytes(first), "first\r\nname=1\r\n");
    EXPECT_EQ(readBytes(second), "second\r\nname=2\r\n");

    // The same with nothing loaded: the stored file failed to load at start.
    GameFile empty;
    const FileResult fresh = saveToPreferredFile(empty, kNewLine, true);
    EXPECT_EQ(fresh.what, What::NoFileLoaded);
    EXPECT_EQ(fresh.path, pathFromText(first));
    EXPECT_EQ(readBytes(first), "first\r\nname=1\r\n");
}

TEST_F(SaveCommands, SaveAsPutsTheNameLineInBeforeAskingAndWritesNothingWhenCancelled)
{
    const QString game = pathOf("game.cfg");
    writeBytes(game, "name=old\r\n");
    open(game);
    bool asked = false;
    const FileResult outcome = saveAs(file, kNewLine, [&]() -> std::optional<os::Path> {
        asked = true;
        EXPECT_EQ(file.document().buffer().line(0), kNewLine);
        return std::nullopt;
    });
    EXPECT_TRUE(asked);
    EXPECT_EQ(outcome.what, What::NothingWritten);
    EXPECT_EQ(readBytes(game), "name=old\r\n");

    // A Save after the cancel writes the new name line to the stored file.
    EXPECT_TRUE(saveToPreferredFile(file, kNewLine).ok());
    EXPECT_EQ(readBytes(game), std::string(kNewLine) + "\r\n");
}

TEST_F(SaveCommands, SaveAsThenSaveWriteTheSameTextToBothFiles)
{
    const QString opened = pathOf("opened.cfg");
    const QString chosen = pathOf("chosen.cfg");
    writeBytes(opened, "x=1\nname=old\ny=2\n");
    writeBytes(chosen, "replaced without a question\r\n");
    open(opened);

    EXPECT_TRUE(saveAs(file, kNewLine, [&] { return pathFromText(chosen); }).ok());
    EXPECT_EQ(readPreferredFile(), opened.toStdString());
    EXPECT_TRUE(saveToPreferredFile(file, kNewLine).ok());
    const std::string expected = "x=1\r\n" + std::string(kNewLine) + "\r\ny=2\r\n";
    EXPECT_EQ(readBytes(chosen), expected);
    EXPECT_EQ(readBytes(opened), expected);
}

TEST_F(SaveCommands, SaveAsBeforeAnyFileWritesTheNameLineAlone)
{
    const QString chosen = pathOf("new.cfg");
    const FileResult outcome = saveAs(file, kNewLine, [&] { return pathFromText(chosen); });
    EXPECT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome.notices.empty());
    EXPECT_EQ(readBytes(chosen), kNewLine);
}

TEST_F(SaveCommands, AFailedWriteSaysCannotCreateFile)
{
    const QString game = pathOf("game.cfg");
    writeBytes(game, "name=old\r\n");
    open(game);
    const QString missing = pathOf("no such folder/game.cfg");
    const FileResult asOutcome = saveAs(file, kNewLine, [&] { return pathFromText(missing); });
    EXPECT_EQ(asOutcome.what, What::CannotCreate);
    EXPECT_EQ(asOutcome.path, pathFromText(missing));
    EXPECT_EQ(test::said(asOutcome.cause), test::systemReason(test::Failure::MissingFolder));

    ASSERT_TRUE(QFile::remove(game));
    ASSERT_TRUE(QDir().mkdir(game));
    const FileResult saveOutcome = saveToPreferredFile(file, kNewLine);
    EXPECT_EQ(saveOutcome.what, What::CannotCreate);
    EXPECT_EQ(saveOutcome.path, pathFromText(game));
    EXPECT_EQ(saveOutcome.cause.code, os::Status::NotRegular);
}

// The notice tells of a line added to a written file: it comes with the
// first write that carries the added line, and with nothing else.
TEST_F(SaveCommands, AFileWithoutANameLineGetsOneAddedAndTheUserIsToldOnceItIsWritten)
{
    const QString game = pathOf("game.cfg");
    const QString other = pathOf("other.cfg");
    writeBytes(game, "[video]\r\nfov=90\r\n");
    open(game);

    struct Step {
        const char* what;
        std::function<FileResult()> run;
        bool written;
        bool notice;
    };
    const auto save = [&] { return saveToPreferredFile(file, kNewLine); };
    const auto storing = [&](const std::string& path) {
        return [&, path] {
            EXPECT_TRUE(writePreferredFile(path).ok());
            return save();
        };
    };
    const Step steps[] = {
        {"Save As cancelled", [&] { return saveAs(file, kNewLine, [] { return std::optional<os::Path>(); }); }, false, false},
        {"Save As into a missing folder",
         [&] { return saveAs(file, kNewLine, [&] { return std::optional(pathFromText(pathOf("missing/game.cfg"))); }); }, false, false},
        {"Save with no file stored", storing("ERROR"), false, false},
        {"Save refused, another file stored", storing(other.toStdString()), false, false},
        {"Save to the loaded file", storing(game.toStdString()), true, true},
        {"Save again", save, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const FileResult outcome = step.run();
        EXPECT_EQ(outcome.ok(), step.written);
        EXPECT_EQ(outcome.has(Notice::NameLineAdded), step.notice);
    }
    EXPECT_EQ(readBytes(game), "[video]\r\nfov=90\r\n" + std::string(kNewLine) + "\r\n");
    EXPECT_FALSE(QFile::exists(other));
}

} // namespace
} // namespace hueloom
