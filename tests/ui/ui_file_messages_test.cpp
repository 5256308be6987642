// The window's sentences for what a command on a file ran into: each fact
// of files/ becomes the one English sentence the window has always shown.
#include "ui/file_messages.h"

#include <QDir>
#include <QTest>

using hueloom::FileResult;
using What = FileResult::What;
using Notice = FileResult::Notice;

// QTest's data table keeps its cells by meta-type, so the type is declared here, outside any
// namespace and ahead of its first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(FileResult)

namespace {

using hueloom::os::Status;

// The system's own words for a failure.
Status systemSays(const char* words)
{
    // The words reach the message after its colon, with control characters written out as visible
    // escapes.
    return Status::failed(words);
}

FileResult result(What what, const QString& path, const Status& cause = {}, const QString& loaded = {})
{
    // failure() takes no loaded path, so it is set afterwards. With the default it stays empty,
    // which in the preferences rows decides whether a way out is offered.
    FileResult r = FileResult::failure(what, pathFromText(path), cause);
    r.loaded = pathFromText(loaded);
    return r;
}

} // namespace

class FileMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs the two by name: failures_data() fills the table first, then failures() runs
    // once for each row. notices() has no table and runs once.
    void failures_data();
    void failures();
    void notices();
};

void FileMessagesTest::failures_data()
{
    QTest::addColumn<FileResult>("result");
    QTest::addColumn<QString>("message");

    // Given with slashes, shown with the system's separators.
    const QString game = QStringLiteral("/games/game.cfg");
    const QString other = QStringLiteral("/games/other.cfg");
    const QString ini = QStringLiteral("/home/joe/.config/Hueloom.INI");
    // On Windows /games/game.cfg is expected as \games\game.cfg; elsewhere it stays as given.
    // Building the expected text from these keeps the rows valid on both.
    const QString shownGame = QDir::toNativeSeparators(game);
    const QString shownOther = QDir::toNativeSeparators(other);
    const QString shownIni = QDir::toNativeSeparators(ini);
    QTest::newRow("done") << FileResult() << QString();
    // An empty message means there is nothing to tell, and that holds for a save that wrote
    // nothing as well as for success.
    QTest::newRow("nothing written") << result(What::NothingWritten, {}) << QString();
    QTest::newRow("cannot open") << result(What::CannotOpen, game, systemSays("No such file or directory"))
                                 << "Cannot open file " + shownGame + ": No such file or directory";
    // Without a cause the sentence stops at the path, with no colon left hanging.
    QTest::newRow("cannot open, no reason") << result(What::CannotOpen, game) << "Cannot open file " + shownGame;
    // Here the reason comes from the kind of failure itself: no cause is passed, yet the sentence
    // has one after the colon.
    QTest::newRow("too large") << result(What::TooLarge, game) << "Cannot open file " + shownGame + ": too large";
    QTest::newRow("cannot create") << result(What::CannotCreate, game, Status::of(Status::NotRegular))
                                   << "Cannot create file " + shownGame + ": not a regular file";
    QTest::newRow("changed by another program")
        << result(What::ChangedByAnotherProgram, game)
        << "Cannot create file " + shownGame + ": another program kept changing it while it was saved";
    // Control characters are written out wherever they come from: the path holds the single byte
    // 0x1b and the cause 0x07, and each must appear as four plain characters, \x1b and \x07.
    QTest::newRow("control characters shown")
        << result(What::CannotCreate, QStringLiteral("/games/\x1b[2J.cfg"), systemSays("No space\x07 left"))
        << "Cannot create file " + QDir::toNativeSeparators("/games/") + "\\x1b[2J.cfg: No space\\x07 left";
    QTest::newRow("no file loaded")
        << result(What::NoFileLoaded, game)
        << "Not saved: no settings file is open, and saving would replace everything in " + shownGame +
               " with the name alone. Open the game's settings file with File > Open first";
    QTest::newRow("not the loaded file")
        << result(What::NotTheLoadedFile, game, {}, other)
        << "Not saved: Save writes to " + shownGame + ", but the settings you are saving come from " + shownOther +
               ", and they would replace those of " + shownGame + ". To save into " + shownOther +
               ", choose it with File > Save As";
    // Same paths as the row before, but the last sentence differs: it sends the user to File >
    // Open instead of back to Save As.
    QTest::newRow("not the loaded file, after Save As")
        << result(What::NotTheLoadedFileAfterSaveAs, game, {}, other)
        << "Not saved: Save writes to " + shownGame + ", but the settings you are saving come from " + shownOther +
               ", and they would replace those of " + shownGame +
               ". To make Save write to a file, open that file with File > Open";
    // The roles shift here: the path is the preferences file, and the loaded file is the one
    // offered for Save As.
    QTest::newRow("no file stored")
        << result(What::NoFileStored, ini, {}, game)
        << "Not saved: Save writes to the file that " + shownIni + " names, and it names none. To save into " +
               shownGame + ", choose it with File > Save As";
    QTest::newRow("preferences unreadable")
        << result(What::PreferencesUnreadable, ini, Status::of(Status::NotRegular), game)
        << "Not saved: Save writes to the file that " + shownIni +
               " names, and it cannot be read: not a regular file. To save into " + shownGame +
               ", choose it with File > Save As";
    // With no loaded file there is nothing to offer, so the message ends at the cause.
    QTest::newRow("preferences unreadable, nothing loaded")
        << result(What::PreferencesUnreadable, ini, systemSays("Permission denied"))
        << "Not saved: Save writes to the file that " + shownIni + " names, and it cannot be read: Permission denied";
    // The full path goes in, but only the file name is shown.
    QTest::newRow("preferences unwritable")
        << result(What::PreferencesUnwritable, ini, systemSays("No space left on device"))
        << QStringLiteral("Unable to write to Hueloom.INI: No space left on device");
    QTest::newRow("line break in a file name")
        << result(What::LineBreakInFileName, ini)
        << QStringLiteral("Unable to write to Hueloom.INI: a file name with a line break cannot be stored");
}

void FileMessagesTest::failures()
{
    QFETCH(FileResult, result);
    QFETCH(QString, message);
    // The whole text must match, including its end: the message carries no full stop, since the
    // box adds one.
    QCOMPARE(failureMessage(result), message);
}

void FileMessagesTest::notices()
{
    FileResult saved = result(What::Done, QStringLiteral("/games/game.cfg"));
    QCOMPARE(noticesMessage(saved), QString());
    // Four notices but three sentences: ReplacedLineWithOtherKey adds nothing to the expected
    // text. The sentences follow one another with a full stop and a space between them.
    saved.notices = {Notice::CutSaveFinished, Notice::NameLineAdded, Notice::OtherProgramsChangesKept,
                     Notice::ReplacedLineWithOtherKey};
    const QString game = QDir::toNativeSeparators(QStringLiteral("/games/game.cfg"));
    QCOMPARE(noticesMessage(saved),
             "A save of " + game +
                 " was cut off before it ended; it has been finished, and the file holds that save's name. The file "
                 "had no line with \"name=\"; the name was added as its last line. The file was changed by another "
                 "program since it was loaded; those changes were kept");
    // The assignment replaces the earlier list, so only this notice may show in the text.
    saved.notices = {Notice::CutSaveUndone};
    QCOMPARE(noticesMessage(saved), "A save of " + game +
                                        " was cut off before it ended; it has been undone, and the file holds "
                                        "what it held before");
}

// No translator is installed before the tests run, so the sentences are compared in their English
// source form.
QTEST_MAIN(FileMessagesTest)
#include "ui_file_messages_test.moc"
