// The rich edit layer on its own: change events, the text limit, what input
// may hold, colours and the clipboard copy.
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

namespace {

// A shown box whose changed() signals are logged with the text they saw.
struct LoggedBox {
    // The signal is connected last, so nothing done during set-up reaches the log. The lambda
    // keeps a pointer to this object, which is sound because the box that sends the signal is a
    // member and lives no longer than the object.
    LoggedBox()
    {
        // Letters that no test has coloured are expected back as {yellow} in the markup below, and
        // this palette is where that yellow is set.
        QPalette yellowText = box.palette();
        yellowText.setColor(QPalette::Text, Qt::yellow);
        box.setPalette(yellowText);
        box.show();
        QObject::connect(&box, &RichEdit::changed, [this] { seen << box.text(); });
    }

    RichEdit box;
    QStringList seen;
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row.
class RichEditTest : public QObject
{
    Q_OBJECT

private slots:
    void changedOncePerEdit();
    void unchangedTextRaisesNothing();
    void textLimitCutsInput_data();
    void textLimitCutsInput();
    void inputKeepsControlCharactersOut_data();
    void inputKeepsControlCharactersOut();
    void enterInSingleLineBoxDoesNothing();
    void positionsCountCharacters();
    void coloursAndClipboardCopy();
    void contentComesBackWithLinesAndColours();
    void copyOfNothingLeavesClipboard();
};

void RichEditTest::changedOncePerEdit()
{
    LoggedBox logged;
    QTest::keyClicks(&logged.box, "ab");
    pasteInto(&logged.box, "cd\nef");
    QTest::keyClick(&logged.box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&logged.box, "x");
    QTest::keyClick(&logged.box, Qt::Key_Backspace);
    logged.box.setContent(QStringLiteral("new"));
    logged.box.select(0, 1);
    logged.box.replaceSelection(QStringLiteral("N"));

    // Typing logs once per key and a paste once in all. Ctrl+A and select() add no entry, and
    // typing x over the whole text goes straight from "abcd\nef" to "x", with no empty text logged
    // in between.
    QCOMPARE(logged.seen, (QStringList{"a", "ab", "abcd\nef", "x", "", "new", "New"}));
}

void RichEditTest::unchangedTextRaisesNothing()
{
    LoggedBox logged;
    logged.box.setContent(QStringLiteral("Bob"));
    logged.seen.clear();

    logged.box.setContent(QStringLiteral("Bob"));
    logged.box.select(1, 1);
    // Only the text counts as a change: turning the o red raises nothing, nor does replacing it
    // with another o.
    logged.box.setSelectionColour(hueloom::kRed);
    logged.box.replaceSelection(QStringLiteral("o"));
    logged.box.setContent(logged.box.richText());
    QCOMPARE(logged.seen, QStringList());
}

void RichEditTest::textLimitCutsInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    QTest::newRow("fits") << "abcdefghij" << 10 << 0 << "XYZ" << "abcdefghijXYZ";
    QTest::newRow("cut to fit") << "abcdefghij" << 10 << 0 << "XYZW" << "abcdefghijXYZ";
    // The selected letters are taken off before the room is counted: 13 - 3 leaves 10, so three of
    // the five pasted letters fit and YZ is dropped.
    QTest::newRow("selection makes room") << "abcdefghijklm" << 2 << 3 << "VWXYZ" << "abVWXfghijklm";
    QTest::newRow("full box refuses") << "abcdefghijklm" << 13 << 0 << "X" << "abcdefghijklm";
}

void RichEditTest::textLimitCutsInput()
{
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, pasted);

    LoggedBox logged;
    logged.box.setMaxLength(13);
    logged.box.setContent(text);
    logged.box.select(selectionStart, selectionLength);
    pasteInto(&logged.box, pasted);
    // QTEST looks up the expected column itself, so that column is not fetched above.
    QTEST(logged.box.text(), "expected");

    // Typing is held to the same limit.
    logged.box.setCaret(logged.box.length());
    // Each row ends with exactly 13 characters, so the Q must be refused. A row that left room
    // would fail here.
    QTest::keyClicks(&logged.box, "Q");
    QTEST(logged.box.text(), "expected");
}

void RichEditTest::inputKeepsControlCharactersOut_data()
{
    QTest::addColumn<bool>("acceptsLineBreaks");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    // The pair \r\n makes one line break, not two.
    QTest::newRow("line breaks of every kind") << true << "a\r\nb\rc\u2028d\u2029e" << "a\nb\nc\nd\ne";
    QTest::newRow("refused line breaks") << false << "a\r\nb\nc" << "abc";
    QTest::newRow("tab, escape, DEL and C1") << true << "a\tb\x1b" "c\x7f" "d\u0090e" << "abcde";
}

void RichEditTest::inputKeepsControlCharactersOut()
{
    QFETCH(bool, acceptsLineBreaks);
    QFETCH(QString, pasted);

    LoggedBox logged;
    logged.box.setAcceptsLineBreaks(acceptsLineBreaks);
    pasteInto(&logged.box, pasted);
    QTEST(logged.box.text(), "expected");
}

void RichEditTest::enterInSingleLineBoxDoesNothing()
{
    LoggedBox logged;
    logged.box.setAcceptsLineBreaks(false);
    QTest::keyClicks(&logged.box, "ab");
    QTest::keyClick(&logged.box, Qt::Key_Return);
    // Return and the keypad's Enter are different keys in Qt, and Shift with either usually
    // inserts a line separator in its text edits, so both ways in are tried.
    QTest::keyClick(&logged.box, Qt::Key_Enter, Qt::ShiftModifier);
    QCOMPARE(logged.seen, (QStringList{"a", "ab"}));
}

void RichEditTest::positionsCountCharacters()
{
    LoggedBox logged;
    logged.box.setMaxLength(4);
    // Each emoji takes two UTF-16 units in a QString. The pasted text is 7 units but 5 characters,
    // and the limit of 4 keeps 6 units, dropping only the c.
    pasteInto(&logged.box, QStringLiteral("a\U0001F600b\U0001F600c"));
    QCOMPARE(logged.box.text(), QStringLiteral("a\U0001F600b\U0001F600"));
    QCOMPARE(logged.box.length(), 4);

    logged.box.select(1, 1);
    logged.box.replaceSelection(QStringLiteral("x"));
    QCOMPARE(logged.box.text(), QStringLiteral("axb\U0001F600"));
    QCOMPARE(logged.box.selectionStart(), 2);
}

void RichEditTest::coloursAndClipboardCopy()
{
    LoggedBox logged;
    QTest::keyClicks(&logged.box, "abc");
    logged.box.select(1, 1);
    logged.box.setSelectionColour(hueloom::kRed);

    const hueloom::RichText text = logged.box.richText();
    QCOMPARE(markup(text), QStringLiteral("{yellow}a{red}b{yellow}c"));
    QCOMPARE(text.endColour, hueloom::kYellow);

    // The count runs from the start of the text and ignores the selection: b alone is selected,
    // yet ab is copied. A count past the end, such as the 10 below, copies everything.
    logged.box.copyToClipboard(2);
    QCOMPARE(clipboardMarkup(), QStringLiteral("{yellow}a{red}b"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab"));

    logged.box.copyToClipboard(10);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
}

void RichEditTest::contentComesBackWithLinesAndColours()
{
    LoggedBox logged;
    pasteInto(&logged.box, "ab\ncd");
    // A line break takes one position, so three characters from 1 are b, the break and c.
    logged.box.select(1, 3);
    logged.box.setSelectionColour(hueloom::kRed);
    const std::vector<hueloom::RichChar> saved = logged.box.content();
    QCOMPARE(markup({saved}), QStringLiteral("{yellow}a{red}b\nc{yellow}d"));

    // Other text has to come between, as setting the same text again would log nothing.
    logged.box.setContent(QStringLiteral("x"));
    logged.box.setContent({saved});
    QCOMPARE(logged.box.content(), saved);
    QCOMPARE(logged.box.text(), QStringLiteral("ab\ncd"));
    // The first entry, skipped here, is the paste's; the colouring added none.
    QCOMPARE(logged.seen.mid(1), (QStringList{"x", "ab\ncd"}));

    // A box without line breaks takes the text without them.
    logged.box.setAcceptsLineBreaks(false);
    logged.box.setContent({saved});
    QCOMPARE(logged.box.text(), QStringLiteral("abcd"));
}

void RichEditTest::copyOfNothingLeavesClipboard()
{
    LoggedBox logged;
    // The clipboard is shared with the tests before this one, so it gets a known text first.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    logged.box.copyToClipboard(3);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

QTEST_MAIN(RichEditTest)
#include "ui_rich_edit_test.moc"
