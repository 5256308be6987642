// The window as a whole: its place and size, menus, focus order, covered
// boxes, glyphs, and a picture of it for the README.
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opensCentredWithPanelAsClientArea();
    void resizingMovesNothing();
    void menusAtStart();
    void tabVisitsTheVisibleControlsInReadingOrder();
    void listCoversThePickerBoxes();
    void nameBoxesFrameTheFocus();
    void screenReaderHearsNoBlankRowsNorHiddenBoxes();
    void previewForbidsPointerButTakesTyping();
    void previewIsDrawnOnOlive();
    void glyphsHaveTransparentCorners();
    void everyControlHasAnAccessibleNameAndDescription();
    void screenshot();
};

void MainWindowTest::opensCentredWithPanelAsClientArea()
{
    Window window;
    // The size is that of the central widget, so the menu bar and the status bar come on top of
    // it.
    QCOMPARE(window.form.centralWidget()->size(), QSize(612, 329));
    const QPoint screenCentre = window.form.screen()->availableGeometry().center();
    // The manhattan length adds the horizontal and the vertical offset, so one pixel off each way,
    // which rounding can cause, still passes. The available geometry leaves out the space taken by
    // panels and taskbars.
    QVERIFY((window.form.geometry().center() - screenCentre).manhattanLength() <= 2);
}

void MainWindowTest::resizingMovesNothing()
{
    Window window;
    // The search goes through nested children too. Each geometry is relative to its own parent, so
    // a moved container shows up as its own change.
    const QList<QWidget*> controls = window.form.centralWidget()->findChildren<QWidget*>();
    QList<QRect> before;
    for (QWidget* control : controls)
        before << control->geometry();

    // Larger first, then smaller than the content, so that a layout which stretches or squeezes
    // the controls would be noticed.
    window.form.resize(900, 700);
    window.form.resize(300, 200);
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), before[i]);
}

// Every menu opens with Alt and its letter; the commands every editor has
// carry the platform's own keys.
void MainWindowTest::menusAtStart()
{
    // As created: loading the remembered file on activation enables Save.
    TForm1 form;
    QStringList menus;
    for (QAction* menu : form.menuBar()->actions()) {
        QStringList items;
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            // toString gives the portable text by default, so a fixed key such as Ctrl+E reads the
            // same on each platform. A full entry looks like "&Save Ctrl+S (disabled)".
            const QString shortcut = item->shortcut().toString();
            items << item->text() + (shortcut.isEmpty() ? "" : " " + shortcut)
                         + (item->isEnabled() ? "" : " (disabled)");
        }
        menus << menu->text() + ": " + items.join(", ");
    }
    // Returns the key with a space before it, or nothing where the platform has no key for the
    // command. Without a Quit key the expected entry is then plain "E&xit", just as the loop above
    // builds it.
    const auto key = [](QKeySequence::StandardKey command) {
        const QString shortcut = QKeySequence(command).toString();
        return shortcut.isEmpty() ? shortcut : " " + shortcut;
    };
    // Texts, order, keys and enabled states are compared in one go, so a new or moved menu item
    // needs its change here too. New, Open, Save, Exit, Undo, Redo and Help Contents take their
    // keys from the platform; the rest are fixed.
    QCOMPARE(menus, (QStringList{"&File: &New" + key(QKeySequence::New) + ", &Open" + key(QKeySequence::Open)
                                     + ", Recent &Files, Edit &Current Name Ctrl+E (disabled), &Save"
                                     + key(QKeySequence::Save) + " (disabled), Save &As Ctrl+Shift+S"
                                     + ", E&xit" + key(QKeySequence::Quit),
                                 "&Edit: &Undo" + key(QKeySequence::Undo) + " (disabled), &Redo"
                                     + key(QKeySequence::Redo) + " (disabled), &Copy Name Ctrl+Shift+C, Copy as &Text"
                                     + ", &Paste as Name Ctrl+Shift+V, Use the Game's &Letters (disabled)",
                                 "&Names: &Keep This Name Ctrl+D, Kept &Names\u2026 Ctrl+Shift+O, &Import\u2026, &Export\u2026",
                                 "&Preferences: &Change Ini Directory, &Language\u2026, &Keep My Name in the File",
                                 "&Help: Help &Contents" + key(QKeySequence::HelpContents)}));
    QCOMPARE(QKeySequence(QKeySequence::HelpContents).toString(), QStringLiteral("F1"));
}

// Tab goes through what the user sees, in reading order: the two name boxes
// at the top, then the list and the notice below them. Each shows that it
// has the focus.
void MainWindowTest::tabVisitsTheVisibleControlsInReadingOrder()
{
    Window window;
    QApplication::setActiveWindow(&window.form);
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QCOMPARE(QApplication::focusWidget(), window.entry);

    QStringList visited;
    // Four steps visit the three other controls and come back to the name box, which shows that
    // the order is a closed round.
    for (int i = 0; i < 4; ++i) {
        QWidget* left = QApplication::focusWidget();
        QTest::keyClick(left, Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        visited << focused->objectName();
        QVERIFY2(focused->isVisible(), qPrintable(focused->objectName()));
        QWidget* client = window.form.centralWidget();
        // isVisible is true even for a control that lies behind another, so this asks what is on
        // top at its centre. The answer may be an inner part such as a viewport, hence the check
        // for an ancestor.
        QWidget* shown = client->childAt(focused->mapTo(client, focused->rect().center()));
        QVERIFY2(shown == focused || focused->isAncestorOf(shown), qPrintable(focused->objectName()));
        // The control looks different with the focus: a caret, a frame or
        // a marked item, right away.
        window.form.setFocus();
        const QImage unfocused = focused->grab().toImage();
        // The focus was moved away for the picture and must return before the next round, because
        // the next Tab starts from whichever widget has it.
        focused->setFocus(Qt::TabFocusReason);
        QVERIFY2(focused->grab().toImage() != unfocused, qPrintable(focused->objectName()));
    }
    QCOMPARE(visited, (QStringList{"RichEdit4", "ListBox1", "Memo1", "RichEdit2"}));
}

void MainWindowTest::listCoversThePickerBoxes()
{
    Window window;
    QWidget* client = window.form.centralWidget();
    // The boxes are covered, not removed: the list has to be what is found at the centre of each.
    for (QWidget* covered : QList<QWidget*>{window.pickedItem, window.pickedCharacter}) {
        const QPoint centre = covered->mapTo(client, covered->rect().center());
        QWidget* shown = client->childAt(centre);
        QVERIFY2(shown == window.characterList || window.characterList->isAncestorOf(shown),
                 qPrintable(covered->objectName()));
    }
}

// More than a thin caret: a frame in the highlight colour round the box
// that has the focus, and none round the other.
void MainWindowTest::nameBoxesFrameTheFocus()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClick(window.entry, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.preview);
    // Looks down the second pixel column of the box and counts the rows in the highlight colour.
    // More than three quarters must match: of 100 rows, at least 76. A caret is too short for
    // that, while a few odd rows at the corners do no harm.
    const auto framed = [](RichEdit* box) {
        const QImage picture = box->viewport()->grab().toImage();
        // The colour is taken from the Active group, since a palette may hold another highlight
        // for inactive windows.
        const QColor highlight = box->palette().color(QPalette::Active, QPalette::Highlight);
        const qreal ratio = picture.devicePixelRatio();
        int found = 0;
        const int height = box->viewport()->height();
        // Rows are counted in logical pixels and scaled to the picture: at a ratio of 2, row 10 is
        // read at pixel (2, 20).
        for (int y = 0; y < height; ++y)
            found += QColor(picture.pixel(int(1 * ratio), int(y * ratio))) == highlight;
        return found > height * 3 / 4;
    };
    QVERIFY(framed(window.preview));
    QVERIFY(!framed(window.entry));
    // Going back checks that the frame leaves the box that lost the focus, and does not just
    // appear on the new one.
    QTest::keyClick(window.preview, Qt::Key_Backtab);
    QVERIFY(framed(window.entry));
    QVERIFY(!framed(window.preview));
}

// Screen readers read the list's rows and the controls that show: the
// list's blank rows say they hold no character, and the picker's boxes
// behind the list are not reported as shown.
void MainWindowTest::screenReaderHearsNoBlankRowsNorHiddenBoxes()
{
    Window window;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window.characterList);
    QStringList blank;
    int rows = 0;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* row = list->child(i);
        // The list may have children that are not rows, such as scroll bars, so only list items
        // are counted.
        if (row->role() != QAccessible::ListItem)
            continue;
        ++rows;
        // A name made of spaces counts as blank too, since nothing of it would be read out. The
        // index is kept for the failure message.
        if (row->text(QAccessible::Name).trimmed().isEmpty())
            blank << QString::number(i);
    }
    // Without this a list that exposed no rows would pass, as there would be no blank one among
    // them.
    QCOMPARE(rows, window.characterList->count());
    QVERIFY2(blank.isEmpty(), qPrintable(blank.join(", ")));
    for (QWidget* covered : QList<QWidget*>{window.pickedItem, window.pickedCharacter})
        QVERIFY2(QAccessible::queryAccessibleInterface(covered)->state().invisible, qPrintable(covered->objectName()));
}

void MainWindowTest::previewForbidsPointerButTakesTyping()
{
    Window window;
    // The cursor is asked of the viewport, the part of the box that the pointer is over.
    QCOMPARE(window.preview->viewport()->cursor().shape(), Qt::ForbiddenCursor);
    QTest::keyClicks(window.preview, "xy");
    // Return must not start a second line: the text stays "xy".
    QTest::keyClick(window.preview, Qt::Key_Return);
    QCOMPARE(window.preview->text(), QStringLiteral("xy"));

    auto* notice = window.form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    // The notice takes the focus but not the typing, so its text is the same before and after.
    const QString text = notice->toPlainText();
    QTest::keyClicks(notice, "xy");
    QCOMPARE(notice->toPlainText(), text);
}

// The game's colours read on it as in the game, as on the kept names and
// the status bar's name.
void MainWindowTest::previewIsDrawnOnOlive()
{
    Window window;
    const QImage drawn = window.preview->viewport()->grab().toImage();
    // The pixel lies near the lower right corner, away from where text starts, so it shows the
    // background alone.
    QCOMPARE(drawn.pixelColor(drawn.width() - 2, drawn.height() - 2), QColor(128, 128, 0));
}

void MainWindowTest::glyphsHaveTransparentCorners()
{
    Window window;
    for (const char* caption : {"Black", "Gray", "Red", "Yellow", "White", "Add Character"}) {
        const QImage glyph = window.button(caption)->icon().pixmap(16, 16).toImage();
        // The size is checked first, because the pixels read below, up to row 15, exist only in a
        // picture of the full size.
        QCOMPARE(glyph.size(), QSize(16, 16));
        // The lower left corner has to be fully transparent, while a point inside the glyph,
        // checked next, is fully opaque. An icon that is empty or has a solid background fails one
        // of the two.
        QVERIFY2(qAlpha(glyph.pixel(0, 15)) == 0, caption);
        QVERIFY2(qAlpha(glyph.pixel(8, 10)) == 255, caption);
    }
    // The button must look different when it is disabled.
    const QIcon addCharacter = window.button("Add Character")->icon();
    QVERIFY(addCharacter.pixmap(16, 16, QIcon::Disabled).toImage()
            != addCharacter.pixmap(16, 16, QIcon::Normal).toImage());
}

void MainWindowTest::everyControlHasAnAccessibleNameAndDescription()
{
    Window window;
    // The pattern is anchored at both ends, so the unnamed inner parts of the controls are left
    // out.
    const QRegularExpression control("^(RichEdit\\d|SpeedButton\\d|Label\\d|Bevel\\d|ListBox1|Edit4|Memo1|Panel1"
                                     "|StatusBar1|Budget|CurrentName)$");
    QStringList described;
    for (QWidget* widget : window.form.findChildren<QWidget*>(control)) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        const QString name = accessible->text(QAccessible::Name);
        const QString description = accessible->text(QAccessible::Description);
        QVERIFY2(!name.isEmpty() && !description.isEmpty(), qPrintable(widget->objectName()));
        described << widget->objectName();
    }
    // Guards the pattern: a control that was renamed or removed would otherwise drop out of the
    // check unnoticed. A new control whose name matches changes this number.
    QCOMPARE(described.size(), 22);

    // The colour buttons say their colour, and the key that presses them.
    for (const char* colour : {"Black", "Gray", "Red", "Yellow", "White"}) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window.button(colour));
        QCOMPARE(button->text(QAccessible::Name), QString(colour));
        QVERIFY(button->text(QAccessible::Description).startsWith(QString("Change selected text to ") + colour + " (Ctrl+"));
    }
}

void MainWindowTest::screenshot()
{
    Window window;
    QTest::keyClicks(window.entry, "Hueloom");
    // The arguments are a start and a length. This selects the "H"; 3 and 2 further down select
    // the "lo" of "Hueloom".
    selectWithKeys(window.entry, 0, 1);
    QTest::mouseClick(window.button("Red"), Qt::LeftButton);
    selectWithKeys(window.entry, 3, 2);
    QTest::mouseClick(window.button("White"), Qt::LeftButton);
    window.chooseItem(0);
    QTest::mouseClick(window.button("Add Character"), Qt::LeftButton);
    // Letters that were given no colour are reported as yellow, so "ue" and "om" carry it. The
    // text still ends in "om": the character picked above does not appear in the preview.
    QCOMPARE(markup(window.preview->richText()), QStringLiteral("{red}H{yellow}ue{white}lo{yellow}om"));

    const QImage picture = window.form.grab().toImage();
    // The picture is of the whole window, so the point is converted from the box to the window: 30
    // pixels in from the right edge and 55 down, clear of the typed name.
    const QPoint inEntryBox = window.entry->mapTo(&window.form, QPoint(window.entry->width() - 30, 55));
    QCOMPARE(QColor(picture.pixel(inEntryBox)), QColor(0, 128, 128));
    // QStringLiteral works at compile time, so HUELOOM_SCREENSHOT has to be a string literal. A
    // path that cannot be written fails the test.
    QVERIFY(picture.save(QStringLiteral(HUELOOM_SCREENSHOT)));
}

QTEST_MAIN(MainWindowTest)
#include "ui_main_window_test.moc"
