// Edit > Undo and Redo over the entry box, by the platform's keys: every
// step gives back the name with its colours, and the preview follows it.
#include "window_fixture.h"

#include "core/preview_length_scan.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

struct Shown {
    QString name;
    QString preview;
    bool operator==(const Shown&) const = default;
};

char* toString(const Shown& shown)
{
    return QTest::toString(shown.name + " | " + shown.preview);
}

Shown shown(const Window& window)
{
    return {markup(window.entry->richText()), markup(window.preview->richText())};
}

// The preview is what the entry box gives, as after any other change.
bool previewIsTrue(const Window& window)
{
    return markup(window.preview->richText()) == markup(hueloom::PreviewLengthScan(window.entry->richText()).preview);
}

QAction* action(const Window& window, const char* name)
{
    return window.form.findChild<QAction*>(QString::fromLatin1(name));
}

// The platform's own keys, pressed in the box that has the focus.
void press(QKeySequence::StandardKey key)
{
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));
}

} // namespace

class UndoTest : public QObject
{
    Q_OBJECT

private slots:
    void everyKindOfChangeIsUndoneAndRedone();
    void refusedTwelfthCharacterLeavesNoStep();
    void aNewChangeDropsWhatCouldBeRedone();
    void aLineJoinedLaterBelongsToItsPaste();
};

void UndoTest::everyKindOfChangeIsUndoneAndRedone()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QVERIFY(!action(window, "Undo1")->isEnabled());

    QList<Shown> states{shown(window)};
    const auto changed = [&] { states << shown(window); };
    for (const char* key : {"B", "o", "b"}) {
        QTest::keyClicks(window.entry, key);
        changed();
    }
    selectWithKeys(window.entry, 0, 1);
    QTest::mouseClick(window.button("Red"), Qt::LeftButton);
    changed();
    QTest::keyClick(window.entry, Qt::Key_End);
    pasteInto(window.entry, "ABCDEFG");
    changed();
    QTest::keyClick(window.entry, Qt::Key_Backspace);
    changed();
    window.chooseItem(0);
    QTest::mouseClick(window.button("Add Character"), Qt::LeftButton);
    changed();
    selectWithKeys(window.entry, 9, 1);
    QTest::mouseClick(window.button("White"), Qt::LeftButton);
    changed();
    action(window, "New1")->trigger();
    changed();
    QCOMPARE(states.value(8), (Shown{"{red}B{yellow}obABCDEF{white}Ç", "{red}B{yellow}obABCDEF"}));
    QCOMPARE(states.last(), (Shown{"", ""}));

    window.entry->setFocus();
    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        press(QKeySequence::Undo);
        QCOMPARE(shown(window), states[i]);
        QVERIFY(previewIsTrue(window));
    }
    QVERIFY(!action(window, "Undo1")->isEnabled());
    for (qsizetype i = 1; i < states.size(); ++i) {
        press(QKeySequence::Redo);
        QCOMPARE(shown(window), states[i]);
        QVERIFY(previewIsTrue(window));
    }
    QVERIFY(!action(window, "Redo1")->isEnabled());
}

// At the limit a 12th character is refused; Undo then takes back the 11th
// at once instead of seeming stuck.
void UndoTest::refusedTwelfthCharacterLeavesNoStep()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, "ABCDEFGHIJK");
    QTest::keyClicks(window.entry, "L");
    QCOMPARE(window.entry->text(), "ABCDEFGHIJK");

    press(QKeySequence::Undo);
    QCOMPARE(window.entry->text(), "ABCDEFGHIJ");
    QCOMPARE(window.entry->selectionStart(), 10);
    QCOMPARE(markup(window.preview->richText()), "{yellow}ABCDEFGHIJ");
}

void UndoTest::aNewChangeDropsWhatCouldBeRedone()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, "Al");
    press(QKeySequence::Undo);
    QVERIFY(action(window, "Redo1")->isEnabled());
    QTest::keyClicks(window.entry, "x");
    QVERIFY(!action(window, "Redo1")->isEnabled());
    press(QKeySequence::Redo);
    QCOMPARE(window.entry->text(), "Ax");
    press(QKeySequence::Undo);
    QCOMPARE(window.entry->text(), "A");
    QCOMPARE(markup(window.preview->richText()), "{yellow}A");
}

// Pasted lines join at once: the paste and its join are one step, so Undo is
// never stuck between a split and a joined name.
void UndoTest::aLineJoinedLaterBelongsToItsPaste()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, "Bob");
    pasteInto(window.entry, "12\n34\n56");
    QCOMPARE(window.entry->text(), "Bob123456");

    press(QKeySequence::Undo);
    QCOMPARE(window.entry->text(), "Bob");
    press(QKeySequence::Redo);
    QCOMPARE(window.entry->text(), "Bob123456");
    QCOMPARE(markup(window.preview->richText()), "{yellow}Bob123456");
    press(QKeySequence::Undo);
    QCOMPARE(window.entry->text(), "Bob");
}

QTEST_MAIN(UndoTest)
#include "ui_undo_test.moc"
