// The entry box keeps the name on one line and at most 11 characters, and the
// preview follows every change.
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

// Drives a real form through key presses, mouse clicks and pastes, then compares the entry box,
// the preview and the clipboard with the expected text and colours. Qt Test runs the private
// slots; a slot ending in _data fills a table first, and the slot of the same name then runs once
// for each row. The test methods each build their own Window, so names and colours don't carry
// over between rows, but the clipboard is shared by the whole application.
class NameEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void changeKeepsNameAndCaret_data();
    void changeKeepsNameAndCaret();
    void pastedLinesJoinAtOnce_data();
    void pastedLinesJoinAtOnce();
    void typingLeavesTheClipboardAlone();
    void copyNameCopiesThePreviewWithItsColours();
    void charactersOutsideTheCodePageShowAsTyped();
};

void NameEntryTest::changeKeepsNameAndCaret_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<int>("expectedCaret");
    QTest::addColumn<QString>("expectedPreview");

    const QString full = QStringLiteral("ABCDEFGHIJK");
    // The values follow the order of the columns above. An empty typed or pasted value leaves that
    // step out.
    QTest::newRow("typing") << QString() << 0 << "Bob" << QString() << "Bob" << 3 << "{yellow}Bob";
    QTest::newRow("12th character at the end") << full << 11 << "L" << QString() << full << 11
                                               << "{yellow}ABCDEFGHIJK";
    // The new letter goes in at the caret and the last one falls off: x at 3 pushes out K, and the
    // caret ends at 4.
    QTest::newRow("character inside a full name") << full << 3 << "x" << QString() << "ABCxDEFGHIJ" << 4
                                                  << "{yellow}ABCxDEFGHIJ";
    // The caret is expected at 11, the end of the name, not at 2 behind the pasted letters.
    QTest::newRow("two pasted at the start of a full name") << full << 0 << QString() << "XY" << "XYABCDEFGHI"
                                                            << 11 << "{yellow}XYABCDEFGHI";
    QTest::newRow("two pasted at the end of a full name") << full << 11 << QString() << "XY" << full << 11
                                                          << "{yellow}ABCDEFGHIJK";
    // Ten letters leave room for one, so of XYZW just X gets in.
    QTest::newRow("paste beyond the text limit") << "ABCDEFGHIJ" << 10 << QString() << "XYZW" << "ABCDEFGHIJX"
                                                 << 11 << "{yellow}ABCDEFGHIJX";
    QTest::newRow("Enter inside the name") << "Bob" << 1 << "\n" << QString() << "Bob" << 1 << "{yellow}Bob";
    QTest::newRow("Enter at the end") << "Bob" << 3 << "\n" << QString() << "Bob" << 3 << "{yellow}Bob";
    QTest::newRow("pasted line break") << "Bob" << 3 << QString() << "ab\ncd" << "Bobabcd" << 7
                                       << "{yellow}Bobabcd";
    // Breaks and tabs vanish without leaving a space: three letters go in at 1, so the caret ends
    // at 4.
    QTest::newRow("pasted Windows line break and tab") << "Bob" << 1 << QString() << "a\r\nb\tc" << "Babcob" << 4
                                                       << "{yellow}Babcob";
}

void NameEntryTest::changeKeepsNameAndCaret()
{
    QFETCH(QString, name);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);

    Window window;
    QTest::keyClicks(window.entry, name);
    selectWithKeys(window.entry, caret, 0);
    for (QChar key : typed) {
        // A line break in the data stands for a press of Return.
        if (key == u'\n')
            QTest::keyClick(window.entry, Qt::Key_Return);
        else
            QTest::keyClicks(window.entry, key);
    }
    if (!pasted.isEmpty())
        pasteInto(window.entry, pasted);

    QTEST(window.entry->text(), "expectedName");
    QTEST(window.entry->selectionStart(), "expectedCaret");
    // With nothing selected, the start of the selection compared above is the caret itself.
    QCOMPARE(window.entry->selectionLength(), 0);
    QTEST(markup(window.preview->richText()), "expectedPreview");
}

// However many lines a paste brings, the name never shows split, whether
// the entry box has the focus or not.
void NameEntryTest::pastedLinesJoinAtOnce_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<int>("expectedCaret");

    QTest::newRow("three lines") << true << "12\n34\n56" << "Bob123456" << 9;
    QTest::newRow("three lines, focus elsewhere") << false << "ab\ncd\nef" << "Bobabcdef" << 9;
    QTest::newRow("empty lines between") << true << "1\n\n\n2\n" << "Bob12" << 5;
    // 3 + 2 + 2 + 4 letters make exactly 11, so nothing may be cut.
    QTest::newRow("up to the limit") << true << "12\n34\n5678" << "Bob12345678" << 11;
}

void NameEntryTest::pastedLinesJoinAtOnce()
{
    QFETCH(bool, focused);
    QFETCH(QString, pasted);

    Window window;
    // Keyboard focus needs an active window; without one the rows with and without focus would
    // test the same thing.
    QApplication::setActiveWindow(&window.form);
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QTest::keyClicks(window.entry, "Bob");
    if (!focused)
        window.preview->setFocus();
    pasteInto(window.entry, pasted);

    // Compared without a retry, so a name that is joined only some time later fails here.
    QTEST(window.entry->text(), "expectedName");
    QTEST(window.entry->selectionStart(), "expectedCaret");
    QCOMPARE(window.preview->text(), window.entry->text());
}

// Typing, colouring, adding and deleting leave whatever the user copied on
// the clipboard; the preview follows all the same.
void NameEntryTest::typingLeavesTheClipboardAlone()
{
    Window window;
    // Plain text alone, so any rich text found at the end was put there by the steps between.
    QApplication::clipboard()->setText(QStringLiteral("copied before"));
    QTest::keyClicks(window.entry, "ABCDEFGHIJK");
    selectWithKeys(window.entry, 10, 1);
    QTest::mouseClick(window.button("Red"), Qt::LeftButton);
    // The last character opened a run that no longer fits: the preview drops it.
    QCOMPARE(markup(window.preview->richText()), "{yellow}ABCDEFGHIJ");

    QTest::keyClick(window.entry, Qt::Key_Backspace);
    // Backspace takes J, not K: colouring left the caret before K with nothing selected. A change
    // of colour takes a place of its own, so nine letters, the change and K fill the 11 places,
    // where ten letters needed 12.
    QCOMPARE(markup(window.preview->richText()), "{yellow}ABCDEFGHI{red}K");
    window.chooseItem(0);
    QTest::mouseClick(window.button("Add Character"), Qt::LeftButton);
    QCOMPARE(window.preview->text(), "ABCDEFGHIK");
    QCOMPARE(QApplication::clipboard()->text(), "copied before");
    QCOMPARE(clipboardMarkup(), "<no rich text>");
}

// Edit > Copy Name puts the preview on the clipboard: with its colours for
// rich text, and as plain text.
void NameEntryTest::copyNameCopiesThePreviewWithItsColours()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, "ABCDEFGHIJK");
    selectWithKeys(window.entry, 0, 2);
    QTest::keyClick(window.entry, Qt::Key_3, Qt::ControlModifier);
    // The leading yellow takes no place, but red and the return to yellow take one each, which
    // leaves 9 of the 11 letters.
    QCOMPARE(markup(window.preview->richText()), "{red}AB{yellow}CDEFGHI");

    auto* copyName = window.form.findChild<QAction*>(QStringLiteral("CopyName1"));
    QVERIFY(copyName);
    // The keys come from the action itself, so the test holds if the shortcut changes.
    QTest::keySequence(window.entry, copyName->shortcut());
    QCOMPARE(clipboardMarkup(), "{red}AB{yellow}CDEFGHI");
    QCOMPARE(QApplication::clipboard()->text(), "ABCDEFGHI");
    // The name itself is as it was: nothing selected, nothing cut.
    QCOMPARE(window.entry->text(), "ABCDEFGHIJK");
    QCOMPARE(window.entry->selectionLength(), 0);
}

void NameEntryTest::charactersOutsideTheCodePageShowAsTyped()
{
    Window window;
    // The letter travels as the event's text, with no key code that could stand for it.
    QTest::sendKeyEvent(QTest::Click, window.entry, Qt::Key_unknown, QStringLiteral("Ω"), Qt::NoModifier);
    QTest::keyClicks(window.entry, "x");
    pasteInto(window.entry, QStringLiteral("\U0001F600"));
    QCOMPARE(window.entry->text(), QStringLiteral("Ωx\U0001F600"));
    // The caret counts whole characters: the emoji is two UTF-16 units in a QString but moves the
    // caret by one, from 2 to 3.
    QCOMPARE(window.entry->selectionStart(), 3);
    QCOMPARE(window.preview->text(), QStringLiteral("Ωx\U0001F600"));
}

QTEST_MAIN(NameEntryTest)
#include "ui_name_entry_test.moc"
