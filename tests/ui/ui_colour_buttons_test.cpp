// The colour buttons colour the entry box's selection and bring the preview
// up to date at once.
#include "window_fixture.h"

#include <QTest>

// One user action: select length characters from start, counted from 0, then click the button with
// this caption. A length of 0 only places the caret.
struct ColourClick {
    int start;
    int length;
    const char* button;
};
using ColourClicks = QList<ColourClick>;
// Lets a list of clicks be stored in a QVariant, as a test data column requires.
Q_DECLARE_METATYPE(ColourClicks)

class ColourButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void colourSelection_data();
    void colourSelection();
};

// The expected previews follow from 11 bytes: one per character and one per colour change, with a
// yellow beginning free. All red leaves 1 + 10. Red in the middle costs two changes, so 9 letters
// remain. Gray, white and yellow runs cost three, so 8 remain.
void ColourButtonsTest::colourSelection_data()
{
    QTest::addColumn<ColourClicks>("clicks");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("expectedPreview");
    QTest::addColumn<int>("expectedCaret");

    QTest::newRow("all red") << ColourClicks{{0, 11, "Red"}} << "{red}ABCDEFGHIJK" << "{red}ABCDEFGHIJ" << 0;
    // A red K would need its colour byte as well, 10 + 2 = 12, so the preview stops at J.
    QTest::newRow("11th red") << ColourClicks{{10, 1, "Red"}} << "{yellow}ABCDEFGHIJ{red}K"
                              << "{yellow}ABCDEFGHIJ" << 10;
    QTest::newRow("4th to 6th red") << ColourClicks{{3, 3, "Red"}} << "{yellow}ABC{red}DEF{yellow}GHIJK"
                                    << "{yellow}ABC{red}DEF{yellow}GHI" << 3;
    QTest::newRow("yellow on yellow") << ColourClicks{{2, 4, "Yellow"}} << "{yellow}ABCDEFGHIJK"
                                      << "{yellow}ABCDEFGHIJK" << 2;
    QTest::newRow("nothing selected") << ColourClicks{{5, 0, "Red"}} << "{yellow}ABCDEFGHIJK"
                                      << "{yellow}ABCDEFGHIJK" << 5;
    QTest::newRow("all black") << ColourClicks{{0, 11, "Black"}} << "{black}ABCDEFGHIJK" << "{black}ABCDEFGHIJ"
                               << 0;
    // Going back to yellow must bring the 11th letter back into the preview, which the black step
    // had pushed out.
    QTest::newRow("all black, then all yellow")
        << ColourClicks{{0, 11, "Black"}, {0, 11, "Yellow"}} << "{yellow}ABCDEFGHIJK" << "{yellow}ABCDEFGHIJK" << 0;
    QTest::newRow("gray and white runs") << ColourClicks{{0, 2, "Gray"}, {2, 2, "White"}}
                                         << "{gray}AB{white}CD{yellow}EFGHIJK" << "{gray}AB{white}CD{yellow}EFGH" << 2;
}

void ColourButtonsTest::colourSelection()
{
    QFETCH(ColourClicks, clicks);

    Window window;
    // Eleven letters fill the preview exactly while they are yellow, so a single colour byte
    // already shows as a lost letter.
    QTest::keyClicks(window.entry, "ABCDEFGHIJK");
    for (const ColourClick& click : clicks) {
        // Selects anew for each click, because a click on a colour button leaves only a caret at
        // the start of the old selection.
        selectWithKeys(window.entry, click.start, click.length);
        QTest::mouseClick(window.button(click.button), Qt::LeftButton);
    }

    QTEST(markup(window.entry->richText()), "expectedName");
    QTEST(markup(window.preview->richText()), "expectedPreview");
    QTEST(window.entry->selectionStart(), "expectedCaret");
    QCOMPARE(window.entry->selectionLength(), 0);
}

QTEST_MAIN(ColourButtonsTest)
#include "ui_colour_buttons_test.moc"
