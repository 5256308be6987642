// The character list offers special characters; Add Character puts the
// chosen one into the name.
#include "window_fixture.h"

#include "core/name_tables.h"

#include <QSignalSpy>
#include <QTest>

// Each test function builds its own Window, so no text or pick carries over from one to the next.
// A slot ending in _data supplies the rows for the slot of the same name without that ending, and
// Qt Test pairs them by name, so rename both together.
class CharacterPickerTest : public QObject
{
    Q_OBJECT

private slots:
    void itemsOfferTheTableCharacters();
    void choosingPicksTheCharacter_data();
    void choosingPicksTheCharacter();
    void choosingTheHeldItemAgainChangesNothing();
    void arrowKeysPickEachItem();
    void addCharacter_data();
    void addCharacter();
    void blankRowsAddAndRemoveNothing_data();
    void blankRowsAddAndRemoveNothing();
    void addCharacterIntoEmptiedEntryBox();
    void addedCharacterTakesTheColourTypingWould();
};

void CharacterPickerTest::itemsOfferTheTableCharacters()
{
    Window window;
    // 40 characters in rows 0 to 39, then four blank rows, 40 to 43. The blank rows are selectable
    // too, and the tests below rely on these row numbers.
    QCOMPARE(window.characterList->count(), 44);
    for (int row = 0; row < 44; ++row) {
        const QString item = window.characterList->item(row)->text();
        if (row >= 40) {
            QVERIFY2(item.isEmpty(), qPrintable(item));
            continue;
        }
        // "#ddd - c": the item number is the byte the game gets for c.
        const int code = item.mid(1, 3).toInt();
        // Index 7 is the first position after the prefix: "#128 - Ç " has the code at 1 to 3 and Ç
        // at 7. Spaces after the character, which some items have, are not looked at here.
        const char32_t character = item.at(7).unicode();
        QCOMPARE(item.left(7), QStringLiteral("#%1 - ").arg(code));
        // The expected value is an optional, so a character for which writtenByte gives no byte
        // fails here as well as one with a different byte.
        QCOMPARE(hueloom::writtenByte(character), std::optional<std::uint8_t>(code));
    }
}

// The item text is expected with its trailing spaces, none, one or two, while the picked character
// is expected without them.
void CharacterPickerTest::choosingPicksTheCharacter_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expectedItem");
    QTest::addColumn<QString>("expectedCharacter");

    QTest::newRow("first") << 0 << QStringLiteral("#128 - Ç ") << QStringLiteral("Ç");
    QTest::newRow("no trailing space") << 17 << QStringLiteral("#145 - æ") << QStringLiteral("æ");
    QTest::newRow("two trailing spaces") << 31 << QStringLiteral("#161 - í  ") << QStringLiteral("í");
    QTest::newRow("Ñ without space") << 35 << QStringLiteral("#165 - Ñ") << QStringLiteral("Ñ");
    QTest::newRow("last character") << 39 << QStringLiteral("#225 - ß ") << QStringLiteral("ß");
    QTest::newRow("empty item") << 40 << QString() << QString();
}

void CharacterPickerTest::choosingPicksTheCharacter()
{
    QFETCH(int, row);

    Window window;
    window.chooseItem(5);  // something picked before, so an empty item has to clear it
    window.chooseItem(row);
    QTEST(window.pickedItem->text(), "expectedItem");
    QTEST(window.pickedCharacter->text(), "expectedCharacter");
}

// Rows 40 and 41 are different rows with the same empty text. Going from one to the other must
// leave both fields silent, not set them to empty again.
void CharacterPickerTest::choosingTheHeldItemAgainChangesNothing()
{
    Window window;
    window.chooseItem(0);
    window.chooseItem(40);
    QCOMPARE(window.pickedCharacter->text(), QString());

    // The spies are created after the first two choices, whose changes would otherwise be counted.
    QSignalSpy itemChanges(window.pickedItem, &QLineEdit::textChanged);
    QSignalSpy characterChanges(window.pickedCharacter, &RichEdit::changed);
    window.chooseItem(41);
    QCOMPARE(itemChanges.count(), 0);
    QCOMPARE(characterChanges.count(), 0);
}

void CharacterPickerTest::arrowKeysPickEachItem()
{
    Window window;
    QTest::keyClicks(window.entry, "Bob");
    // Starts the list at row 0, so three presses of Down reach rows 1, 2 and 3. Ç itself is not in
    // the expected list because it was picked before the loop.
    window.chooseItem(0);
    QStringList picked;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(window.characterList, Qt::Key_Down);
        picked << window.pickedCharacter->text();
    }
    QCOMPARE(picked, (QStringList{"ü", "é", "â"}));

    // The button must use the last character reached by key, â, and not the one chosen through
    // chooseItem.
    QTest::mouseClick(window.button("Add Character"), Qt::LeftButton);
    QCOMPARE(window.entry->text(), QStringLiteral("Bobâ"));
}

void CharacterPickerTest::addCharacter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");  // -1: nothing chosen
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("expectedName");

    QTest::newRow("appends") << "Bob" << 0 << 1 << QStringLiteral("BobÇ");
    QTest::newRow("10 characters reach 11") << "ABCDEFGHIJ" << 0 << 1 << QStringLiteral("ABCDEFGHIJÇ");
    // The first press brings the name to 11 characters, ending in Ç. The second replaces that Ç
    // with another, so the text stays the same and does not grow to 12.
    QTest::newRow("11 characters: the 11th is replaced") << "ABCDEFGHIJ" << 0 << 2 << QStringLiteral("ABCDEFGHIJÇ");
    QTest::newRow("ß into a full name") << "ABCDEFGHIJK" << 39 << 1 << QStringLiteral("ABCDEFGHIJß");
}

void CharacterPickerTest::addCharacter()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, presses);
    QFETCH(QString, expectedName);

    Window window;
    QTest::keyClicks(window.entry, name);
    // Selects the second and third characters. If the button replaced the selection, "Bob" would
    // become "BÇ" instead of "BobÇ".
    selectWithKeys(window.entry, 1, 2);  // whatever the user selected is not kept
    if (row >= 0)
        window.chooseItem(row);
    for (int i = 0; i < presses; ++i)
        QTest::mouseClick(window.button("Add Character"), Qt::LeftButton);

    QCOMPARE(window.entry->text(), expectedName);
    // The caret ends up behind the added character with nothing selected, even when the 11th was
    // replaced.
    QCOMPARE(window.entry->selectionStart(), int(expectedName.size()));
    QCOMPARE(window.entry->selectionLength(), 0);
    QCOMPARE(window.preview->text(), expectedName);
}

// Nothing picked, or a blank row at the end of the list: Add Character
// changes nothing, not even the 11th character of a full name.
void CharacterPickerTest::blankRowsAddAndRemoveNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");  // -1: nothing chosen

    // The short names would show a stray character being added, the full ones the 11th being
    // removed to make room for nothing.
    QTest::newRow("nothing chosen, short name") << "ABCDEFGHIJ" << -1;
    QTest::newRow("nothing chosen, full name") << "ABCDEFGHIJK" << -1;
    QTest::newRow("first blank row, full name") << "ABCDEFGHIJK" << 40;
    QTest::newRow("last blank row, full name") << "ABCDEFGHIJK" << 43;
    QTest::newRow("blank row, short name") << "Bob" << 41;
}

void CharacterPickerTest::blankRowsAddAndRemoveNothing()
{
    QFETCH(QString, name);
    QFETCH(int, row);

    Window window;
    QTest::keyClicks(window.entry, name);
    if (row >= 0) {
        window.chooseItem(0);  // a character picked first, which the blank row clears
        window.chooseItem(row);
    }
    selectWithKeys(window.entry, 1, 2);
    QTest::mouseClick(window.button("Add Character"), Qt::LeftButton);
    // Return in the list is tried as well as the button, and must also leave the name alone.
    QTest::keyClick(window.characterList, Qt::Key_Return);

    QCOMPARE(window.entry->text(), name);
    QCOMPARE(window.preview->text(), name);
    // The selection survives untouched, unlike after a real addition, which moves the caret to the
    // end.
    QCOMPARE(window.entry->selectionStart(), 1);
    QCOMPARE(window.entry->selectionLength(), 2);
}

void CharacterPickerTest::addCharacterIntoEmptiedEntryBox()
{
    Window window;
    QTest::keyClicks(window.entry, "Bob");
    window.chooseItem(0);
    // Emptying the box leaves the picked Ç in place, so the button still has something to add. The
    // preview is checked first to show that the old name is gone from there too.
    QTest::keyClick(window.entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.entry, Qt::Key_Delete);
    QCOMPARE(window.preview->text(), QString());

    QTest::mouseClick(window.button("Add Character"), Qt::LeftButton);
    QCOMPARE(markup(window.entry->richText()), QStringLiteral("{yellow}Ç"));
    QCOMPARE(markup(window.preview->richText()), QStringLiteral("{yellow}Ç"));
}

void CharacterPickerTest::addedCharacterTakesTheColourTypingWould()
{
    Window window;
    QTest::keyClicks(window.entry, "Bob");
    selectWithKeys(window.entry, 0, 3);
    QTest::mouseClick(window.button("White"), Qt::LeftButton);
    window.chooseItem(0);
    QTest::mouseClick(window.button("Add Character"), Qt::LeftButton);
    // Markup names a colour where a run begins, so a single {white} in front shows that Ç joined
    // the white run. A yellow Ç would read {white}Bob{yellow}Ç.
    QCOMPARE(markup(window.entry->richText()), QStringLiteral("{white}BobÇ"));
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CharacterPickerTest)
#include "ui_character_picker_test.moc"
