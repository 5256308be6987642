// The game reads the name's bytes as code page 437: the preview marks each
// letter that the game shows as another, the status bar names it, and
// Edit > Use the Game's Letters puts the game's letters in the entry box.
#include "window_fixture.h"

#include "core/name_encoder.h"
#include "core/preview_length_scan.h"
#include "core/game_letters.h"
#include "files/preferences.h"
#include "ui/languages.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QDir>
#include <QFile>
#include <QOperatingSystemVersion>
#include <QScopeGuard>
#include <QTemporaryDir>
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

// The characters of the preview hatched over in the mark's colour, that is
// left out by Save: found above the underline, in the top of each letter.
QList<int> leftOutInPicture(RichEdit* preview)
{
    const QImage picture = preview->viewport()->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    QList<int> leftOut;
    QTextCursor cursor(preview->document());
    for (int i = 0; i < preview->length(); ++i) {
        const QRect start = preview->cursorRect(cursor);
        cursor.movePosition(QTextCursor::NextCharacter);
        const int right = preview->cursorRect(cursor).left();
        bool found = false;
        // In the picture's own pixels, which the hatch's lines are drawn on.
        for (int x = int((start.left() + 1) * ratio); x < int((right - 1) * ratio) && !found; ++x)
            for (int y = int(start.top() * ratio); y < int((start.top() + start.height() / 3) * ratio) && !found; ++y)
                found = QColor(picture.pixel(x, y)) == RichEdit::markColour();
        if (found)
            leftOut << i;
    }
    return leftOut;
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
    void typedPreviewShowsWhatSaveWrites_data();
    void typedPreviewShowsWhatSaveWrites();
    void typedPreviewScreenshots();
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

// Typed into, the preview goes by the encoder's budget, not the entry box's:
// what is not hatched over is what Save writes, letter for letter, and the
// status bar counts it until the entry box is edited again.
void GameLettersTest::typedPreviewShowsWhatSaveWrites_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("red");    // start and length in the entry box, if any
    QTest::addColumn<QList<int>>("black");  // the same
    QTest::addColumn<int>("key");           // where typing into the preview goes: Home or End
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("leftOut");
    QTest::addColumn<QString>("status");

    const QList<int> none;
    QTest::newRow("13 yellow: 12 saved") << "ABCDEFGHIJK" << QList<int>{10, 1} << none << int(Qt::Key_End) << "ZZZ"
                                         << QList<int>{12} << "12 letters will be saved · 1 left out";
    QTest::newRow("typed before the name") << "ABCDEFGHIJK" << none << none << int(Qt::Key_Home) << "XY"
                                           << QList<int>{12} << "12 letters will be saved · 1 left out";
    QTest::newRow("13 red: the code and 10") << "ABCDEFGHIJK" << QList<int>{0, 11} << none << int(Qt::Key_End)
                                             << "XYZ" << QList<int>{10, 11, 12}
                                             << "10 letters will be saved · 3 left out";
    QTest::newRow("a black, then yellow") << "abcdefghijk" << none << QList<int>{0, 1} << int(Qt::Key_End) << "jk"
                                          << QList<int>{9, 10} << "9 letters will be saved · 2 left out";
    QTest::newRow("alternating runs") << "ABCDEFGHIJK" << QList<int>{1, 1, 3, 1, 5, 1, 7, 1, 9, 1} << none
                                      << int(Qt::Key_End) << "GHIJKLM" << QList<int>{7, 8, 9, 10, 11, 12}
                                      << "7 letters will be saved · 6 left out";
    QTest::newRow("all of it") << "Bob" << none << none << int(Qt::Key_End) << "by" << none << "5 letters will be saved";
}

void GameLettersTest::typedPreviewShowsWhatSaveWrites()
{
    QFETCH(QString, entry);
    QFETCH(QList<int>, red);
    QFETCH(QList<int>, black);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QList<int>, leftOut);

    // A settings file of this test's own, that Save may write.
    QTemporaryDir home;
    const char* const configVariable = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows
        ? "APPDATA" : "XDG_CONFIG_HOME";
    const QByteArray oldConfig = qgetenv(configVariable);
    const auto restore = qScopeGuard([&] { qputenv(configVariable, oldConfig); });
    qputenv(configVariable, home.path().toLocal8Bit());
    const QString settings = home.filePath(QStringLiteral("game.cfg"));
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("name=Old\r\n") == 10);
    file.close();
    QVERIFY(hueloom::writePreferredFile(settings.toStdString()).ok());

    Window window;
    QLabel* current = window.form.statusBar()->findChild<QLabel*>(QStringLiteral("CurrentName"));
    QTRY_COMPARE(current->toolTip(), QDir::toNativeSeparators(settings));
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, entry);
    for (int i = 0; i + 1 < red.size(); i += 2) {
        selectWithKeys(window.entry, red[i], red[i + 1]);
        QTest::mouseClick(window.button("Red"), Qt::LeftButton);
    }
    for (int i = 0; i + 1 < black.size(); i += 2) {
        selectWithKeys(window.entry, black[i], black[i + 1]);
        QTest::mouseClick(window.button("Black"), Qt::LeftButton);
    }
    QLabel* budget = window.form.statusBar()->findChild<QLabel*>(QStringLiteral("Budget"));
    QVERIFY(budget->text().contains("places used"));
    QVERIFY(leftOutInPicture(window.preview).isEmpty());

    QTest::mouseClick(window.preview->viewport(), Qt::LeftButton);
    QTest::keyClick(window.preview, Qt::Key(key));
    QTest::keyClicks(window.preview, typed);
    QTEST(budget->text(), "status");
    QCOMPARE(leftOutInPicture(window.preview), leftOut);

    // What is not hatched over, byte for byte, is what Save writes, less
    // the colour codes.
    QByteArray kept;
    const hueloom::RichText preview = window.preview->richText();
    for (int i = 0; i < int(preview.chars.size()); ++i)
        if (!leftOut.contains(i))
            kept += char(hueloom::nameByte(preview.chars[std::size_t(i)].character));
    QTest::keySequence(window.preview, QKeySequence::Save);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray written = file.readAll();
    QVERIFY(written.startsWith("name=") && written.endsWith("\r\n"));
    written = written.mid(5, written.size() - 7);
    for (const hueloom::GameColour& colour : hueloom::kGameColours)
        written.replace(char(colour.code), QByteArray());
    QCOMPARE(written, kept);

    // The entry box edited again: its own count, nothing hatched.
    QTest::mouseClick(window.entry->viewport(), Qt::LeftButton);
    QTest::keyClick(window.entry, Qt::Key_End);
    QTest::keyClick(window.entry, Qt::Key_Backspace);
    QVERIFY2(budget->text().contains("places used"), qPrintable(budget->text()));
    QVERIFY(leftOutInPicture(window.preview).isEmpty());
}

// The pictures of a typed preview for the README and the guide, in English
// and German, at the scale the test runs at.
void GameLettersTest::typedPreviewScreenshots()
{
    for (const QString& language : {kEnglish, QStringLiteral("de")}) {
        installTranslators(*qApp, language);
        Window window;
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        window.entry->setFocus();
        QTest::keyClicks(window.entry, "ABCDEFGHIJK");
        selectWithKeys(window.entry, 10, 1);
        QTest::keyClick(window.entry, Qt::Key_3, Qt::ControlModifier);
        QTest::mouseClick(window.preview->viewport(), Qt::LeftButton);
        QTest::keyClick(window.preview, Qt::Key_End);
        QTest::keyClicks(window.preview, "ZZZ");
        QCOMPARE(leftOutInPicture(window.preview), QList<int>{12});
        QCoreApplication::processEvents();
        QVERIFY(window.form.grab().save(QStringLiteral(HUELOOM_SCREENSHOT_DIR "/hueloom-typed-preview-%1-%2x.png")
                                            .arg(language)
                                            .arg(window.form.devicePixelRatio())));
    }
    installTranslators(*qApp, kEnglish);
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
