// The window without a mouse: shortcuts named in the hints press the
// buttons, and the character list works with the arrow keys and Enter.
#include "window_fixture.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// The shortcut a hint names at its end: "... (Ctrl+1)".
QKeySequence shortcutInHint(const QWidget* control)
{
    const QRegularExpressionMatch match = QRegularExpression(R"(\(([^()]+)\)$)").match(control->toolTip());
    return QKeySequence::fromString(match.captured(1), QKeySequence::NativeText);
}

void tabTo(const QWidget* target)
{
    for (int i = 0; i < 8 && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void everyButtonIsPressedByTheShortcutInItsHint();
    void colourShortcutsColourTheSelection_data();
    void colourShortcutsColourTheSelection();
    void characterListByKeys();
};

void KeyboardTest::everyButtonIsPressedByTheShortcutInItsHint()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    const QList<QToolButton*> buttons = window.form.findChildren<QToolButton*>(QRegularExpression("^SpeedButton"));
    QCOMPARE(buttons.size(), 6);
    for (QToolButton* button : buttons) {
        const QKeySequence keys = shortcutInHint(button);
        QVERIFY2(!keys.isEmpty(), qPrintable(button->toolTip()));
        QSignalSpy clicked(button, &QToolButton::clicked);
        QTest::keySequence(window.entry, keys);
        QVERIFY2(clicked.count() == 1, qPrintable(button->text()));
    }
}

void KeyboardTest::colourShortcutsColourTheSelection_data()
{
    QTest::addColumn<Qt::Key>("digit");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("expectedPreview");

    QTest::newRow("Ctrl+1") << Qt::Key_1 << "Change selected text to Black" << "{black}ABCDEFGHIJ";
    QTest::newRow("Ctrl+2") << Qt::Key_2 << "Change selected text to Gray" << "{gray}ABCDEFGHIJ";
    QTest::newRow("Ctrl+3") << Qt::Key_3 << "Change selected text to Red" << "{red}ABCDEFGHIJ";
    QTest::newRow("Ctrl+4") << Qt::Key_4 << "Change selected text to Yellow" << "{yellow}ABCDEFGHIJK";
    QTest::newRow("Ctrl+5") << Qt::Key_5 << "Change selected text to White" << "{white}ABCDEFGHIJ";
}

void KeyboardTest::colourShortcutsColourTheSelection()
{
    QFETCH(Qt::Key, digit);
    QFETCH(QString, hint);

    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, "ABCDEFGHIJK");
    QTest::keyClick(window.entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.entry, digit, Qt::ControlModifier);
    QTEST(markup(window.preview->richText()), "expectedPreview");
    QCOMPARE(window.entry->selectionLength(), 0);

    const QString shortcut = QKeySequence(Qt::CTRL | digit).toString(QKeySequence::NativeText);
    bool hinted = false;
    for (QToolButton* button : window.form.findChildren<QToolButton*>())
        hinted |= button->toolTip() == hint + " (" + shortcut + ")";
    QVERIFY2(hinted, qPrintable(hint));
}

// Tab reaches the list; the first Down picks the first item, Enter and
// Ctrl+Return add the picked character.
void KeyboardTest::characterListByKeys()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, "Bob");
    tabTo(window.characterList);
    QCOMPARE(QApplication::focusWidget(), window.characterList);

    QStringList picked;
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        QTest::keyClick(window.characterList, key);
        picked << window.pickedCharacter->text();
    }
    QCOMPARE(picked, (QStringList{"Ç", "ü", "Ç"}));

    QTest::keyClick(window.characterList, Qt::Key_Return);
    QTest::keyClick(window.characterList, Qt::Key_Down);
    QTest::keyClick(window.characterList, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(window.characterList, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(window.entry->text(), QStringLiteral("BobÇüü"));
    QCOMPARE(window.preview->text(), QStringLiteral("BobÇüü"));
    QCOMPARE(QApplication::focusWidget(), window.characterList);
}

QTEST_MAIN(KeyboardTest)
#include "ui_keyboard_test.moc"
