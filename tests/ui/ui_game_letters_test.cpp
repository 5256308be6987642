// The game reads the name's bytes as code page 437: the preview marks each
// letter that the game shows as another, the status bar names it, and
// Edit > Use the Game's Letters puts the game's letters in the entry box.
#include "window_fixture.h"

#include "core/name_encoder.h"
#include "core/preview_length_scan.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>

namespace {

// The characters of the preview under which the mark's colour is drawn.
QList<int> markedInPicture(RichEdit* preview)
{
    const QImage picture = preview->viewport()->grab().toImage();
    const QColor mark = RichEdit::markColour();
    QList<int> marked;
    QTextCursor cursor(preview->document());
    for (int i = 0; i < preview->length(); ++i) {
        const int left = preview->cursorRect(cursor).left();
        cursor.movePosition(QTextCursor::NextCharacter);
        const int right = preview->cursorRect(cursor).left();
        bool found = false;
        for (int x = left + 1; x < right - 1 && !found; ++x)
            for (int y = 0; y < picture.height() && !found; ++y)
                found = QColor(picture.pixel(x, y)) == mark;
        if (found)
            marked << i;
    }
    return marked;
}

QString statusLetters(const Window& window)
{
    return window.form.statusBar()->findChild<QLabel*>(QStringLiteral("Letters"))->toolTip();
}

QAction* useTheGamesLetters(const Window& window)
{
    return window.form.findChild<QAction*>(QStringLiteral("UseTheGamesLetters1"));
}

QString encodedPreview(const Window& window)
{
    return QString::fromLatin1(QByteArray::fromStdString(hueloom::NameEncoder(window.preview->richText()).bytes).toHex(' '));
}

} // namespace

class GameLettersTest : public QObject
{
    Q_OBJECT

private slots:
    void previewMarksWhatTheGameShowsDifferently_data();
    void previewMarksWhatTheGameShowsDifferently();
    void typingIntoThePreviewIsMarkedToo();
    void useTheGamesLettersIsOneUndoStep();
    void useTheGamesLettersKeepsTheSavedBytes_data();
    void useTheGamesLettersKeepsTheSavedBytes();
    void screenshot();
};

void GameLettersTest::previewMarksWhatTheGameShowsDifferently_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("actionEnabled");

    QTest::newRow("plain letters") << "Bob" << QList<int>{} << "" << false;
    QTest::newRow("the game's own letters") << QStringLiteral("Çüé?") << QList<int>{} << "" << false;
    // Marked and named, but the game's letters would be saved as other bytes.
    QTest::newRow("letters kept") << QStringLiteral("©¶°") << QList<int>{0, 1, 2}
                                  << QStringLiteral("© shows as ⌐ in the game · ¶ shows as π in the game"
                                                    " · ° shows as ░ in the game")
                                  << false;
    QTest::newRow("pasted name") << QStringLiteral("A\U0001F600€ĀЖ©¶") << QList<int>{1, 2, 3, 4, 5, 6}
                                 << QStringLiteral("\U0001F600 can't be written: the game shows ? · € shows as Ç in the game"
                                                   " · Ā can't be written: the game shows ? · Ж can't be written: the game"
                                                   " shows ? · © shows as ⌐ in the game · ¶ shows as π in the game")
                                 << true;
    QTest::newRow("named once") << QStringLiteral("€a€") << QList<int>{0, 2} << QStringLiteral("€ shows as Ç in the game")
                                << true;
    // Past what fits the game never shows it; the entry box still holds it.
    QTest::newRow("beyond the preview") << QStringLiteral("ABCDEFGHIJ€") << QList<int>{} << "" << true;
}

void GameLettersTest::previewMarksWhatTheGameShowsDifferently()
{
    QFETCH(QString, pasted);
    QFETCH(QList<int>, marked);

    Window window;
    pasteInto(window.entry, pasted);
    // Red on part of it: the marks leave the colours as they are.
    selectWithKeys(window.entry, 1, 2);
    QTest::keyClick(window.entry, Qt::Key_3, Qt::ControlModifier);

    const hueloom::RichText preview = window.preview->richText();
    QCOMPARE(markup(preview), markup(hueloom::PreviewLengthScan(window.entry->richText()).preview));
    QCOMPARE(markedInPicture(window.preview), marked);
    QTEST(statusLetters(window), "status");
    QTEST(useTheGamesLetters(window)->isEnabled(), "actionEnabled");
}

void GameLettersTest::typingIntoThePreviewIsMarkedToo()
{
    Window window;
    QTest::keyClicks(window.entry, "Bob");
    QTest::keyClick(window.preview, Qt::Key_End);
    QTest::sendKeyEvent(QTest::Click, window.preview, Qt::Key_unknown, QStringLiteral("©"), Qt::NoModifier);
    QCOMPARE(window.preview->text(), QStringLiteral("Bob©"));
    QCOMPARE(markedInPicture(window.preview), QList<int>{3});
    QCOMPARE(statusLetters(window), QStringLiteral("© shows as ⌐ in the game"));

    QTest::keyClick(window.preview, Qt::Key_Backspace);
    QCOMPARE(markedInPicture(window.preview), QList<int>{});
    QCOMPARE(statusLetters(window), QString());
}

// From the Edit menu by its access keys. Only letters saved as the same
// bytes are put in, so Save writes the same name before and after.
void GameLettersTest::useTheGamesLettersIsOneUndoStep()
{
    Window window;
    QApplication::setActiveWindow(&window.form);
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    pasteInto(window.entry, QStringLiteral("A\U0001F600€ĀЖ©¶"));
    selectWithKeys(window.entry, 2, 1);
    QTest::keyClick(window.entry, Qt::Key_3, Qt::ControlModifier);
    QTest::keyClick(window.entry, Qt::Key_End);
    const QString typed = markup(window.entry->richText());
    const QString bytes = encodedPreview(window);
    QCOMPARE(bytes, "41 3f 03 80 01 3f 3f a9 e3");

    QTest::keyClick(window.entry, Qt::Key_E, Qt::AltModifier);
    QMenu* edit = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(edit);
    QTest::keyClick(edit, Qt::Key_L);

    QCOMPARE(markup(window.entry->richText()), QStringLiteral("{yellow}A?{red}Ç{yellow}??©¶"));
    QCOMPARE(window.entry->selectionStart(), 7);
    QCOMPARE(encodedPreview(window), bytes);
    QCOMPARE(markedInPicture(window.preview), (QList<int>{5, 6}));
    QCOMPARE(statusLetters(window), QStringLiteral("© shows as ⌐ in the game · ¶ shows as π in the game"));
    QVERIFY(!useTheGamesLetters(window)->isEnabled());

    QTest::keySequence(window.entry, QKeySequence::Undo);
    QCOMPARE(markup(window.entry->richText()), typed);
    QVERIFY(useTheGamesLetters(window)->isEnabled());
    QTest::keySequence(window.entry, QKeySequence::Redo);
    QCOMPARE(markup(window.entry->richText()), QStringLiteral("{yellow}A?{red}Ç{yellow}??©¶"));
}

void GameLettersTest::useTheGamesLettersKeepsTheSavedBytes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("bytes");

    QTest::newRow("€") << QStringLiteral("a€") << QStringLiteral("aÇ") << "61 80";
    QTest::newRow("😀") << QStringLiteral("a\U0001F600") << QStringLiteral("a?") << "61 3f";
    // The game shows ⌐, π and ░, which would be saved as '?'.
    QTest::newRow("©") << QStringLiteral("a€©") << QStringLiteral("aÇ©") << "61 80 a9";
    QTest::newRow("¶") << QStringLiteral("a€¶") << QStringLiteral("aÇ¶") << "61 80 e3";
    QTest::newRow("°") << QStringLiteral("a€°") << QStringLiteral("aÇ°") << "61 80 b0";
}

void GameLettersTest::useTheGamesLettersKeepsTheSavedBytes()
{
    QFETCH(QString, typed);

    Window window;
    pasteInto(window.entry, typed);
    QTEST(encodedPreview(window), "bytes");
    useTheGamesLetters(window)->trigger();
    QTEST(window.entry->text(), "after");
    QTEST(encodedPreview(window), "bytes");
}

void GameLettersTest::screenshot()
{
    Window window;
    QTest::keyClicks(window.entry, "Bob");
    pasteInto(window.entry, QStringLiteral("€©"));
    selectWithKeys(window.entry, 0, 1);
    QTest::mouseClick(window.button("Red"), Qt::LeftButton);
    QCOMPARE(markedInPicture(window.preview), (QList<int>{3, 4}));
    QVERIFY(window.form.grab().save(QStringLiteral(HUELOOM_MARKS_SCREENSHOT)));
}

QTEST_MAIN(GameLettersTest)
#include "ui_game_letters_test.moc"
