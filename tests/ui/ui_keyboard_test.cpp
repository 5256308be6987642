// The window without a mouse: shortcuts named in the hints press the
// buttons, and the character list works with the arrow keys and Enter.
#include "window_fixture.h"

#include "files/preferences.h"
#include "ui/languages.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The shortcut a hint names at its end: "... (Ctrl+1)".
QKeySequence shortcutInHint(const QWidget* control)
{
    // The pattern is tied to the end of the hint and allows no parentheses inside the group, so
    // "Text (bold) (Ctrl+1)" yields just "Ctrl+1". With no match captured(1) is empty and so is
    // the resulting sequence, which the caller has to check.
    const QRegularExpressionMatch match = QRegularExpression(R"(\(([^()]+)\)$)").match(control->toolTip());
    // The hint is written in the platform's own notation, so it has to be parsed as NativeText
    // too.
    return QKeySequence::fromString(match.captured(1), QKeySequence::NativeText);
}

// Sends Tab to whichever widget has the focus at that moment, eight times at most. The limit ends
// the loop when the target cannot be reached, so callers must compare the focus widget themselves
// afterwards. Some widget must have the focus beforehand, since the key is sent to it.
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
    void standardKeysRunTheirCommands_data();
    void standardKeysRunTheirCommands();
    void altAndALetterOpensEveryMenu_data();
    void altAndALetterOpensEveryMenu();
    void menuBarFocusShowsAndLettersAreNotLost_data();
    void menuBarFocusShowsAndLettersAreNotLost();
    void nameBoxMenuUndoesAndRedoes();
    void nameBoxMenuShowsTheKeysOfUndoAndRedo_data();
    void nameBoxMenuShowsTheKeysOfUndoAndRedo();
    void escapeClosesTheHelpWindow();

private:
    // A member rather than a local, because the environment variable set from it outlasts the test
    // row. Assigning the next directory deletes the one before.
    std::unique_ptr<QTemporaryDir> home;
};

void KeyboardTest::everyButtonIsPressedByTheShortcutInItsHint()
{
    Window window;
    // Shortcuts act only in the active window, so no key may be sent before this succeeds.
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    const QList<QToolButton*> buttons = window.form.findChildren<QToolButton*>(QRegularExpression("^SpeedButton"));
    // Without the count, a changed object name would leave the loop with fewer buttons, or none,
    // and the test would still pass.
    QCOMPARE(buttons.size(), 6);
    for (QToolButton* button : buttons) {
        const QKeySequence keys = shortcutInHint(button);
        QVERIFY2(!keys.isEmpty(), qPrintable(button->toolTip()));
        // The spy has to exist before the key is sent. Exactly one click is expected, and it is
        // counted without waiting.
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

    // Eleven letters are typed in each row. With four of the colours the preview keeps ten, so the
    // K drops off; with yellow, the colour that uncoloured text has anyway, all eleven stay.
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
    // Select the whole name, so the colour applies from the first letter on.
    QTest::keyClick(window.entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.entry, digit, Qt::ControlModifier);
    QTEST(markup(window.preview->richText()), "expectedPreview");
    // The selection is gone after colouring, so the next letter typed would not replace the name.
    QCOMPARE(window.entry->selectionLength(), 0);

    // Written as NativeText like the hints, because the comparison below is exact: "Change
    // selected text to Black (Ctrl+1)" where Ctrl is shown by that name.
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
    // Down, Down, Up walks to the first row, the second and back to the first. A list that began
    // with a current row would already be off by one at the first key.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        QTest::keyClick(window.characterList, key);
        picked << window.pickedCharacter->text();
    }
    QCOMPARE(picked, (QStringList{"Ç", "ü", "Ç"}));

    // The last Up left Ç current, so Return adds Ç. Down then moves to ü, which the keypad's Enter
    // and Ctrl+Return add once each: "Bob" becomes "BobÇüü".
    QTest::keyClick(window.characterList, Qt::Key_Return);
    QTest::keyClick(window.characterList, Qt::Key_Down);
    QTest::keyClick(window.characterList, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(window.characterList, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(window.entry->text(), QStringLiteral("BobÇüü"));
    QCOMPARE(window.preview->text(), QStringLiteral("BobÇüü"));
    // Adding a character leaves the focus in the list, so the arrow keys can go on picking.
    QCOMPARE(QApplication::focusWidget(), window.characterList);
}

// The commands every editor has, by the platform's own keys, from the name
// box. A settings file of the test's own, as Save writes it.
void KeyboardTest::standardKeysRunTheirCommands_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence::StandardKey>("command");
    QTest::addColumn<QString>("nameAfter");

    // New alone empties the name box. The other commands leave the typed name as it is, Open and
    // Save As because their dialogs are cancelled.
    QTest::newRow("New") << "New1" << QKeySequence::New << "";
    QTest::newRow("Open") << "Open1" << QKeySequence::Open << "Bob";
    QTest::newRow("Save") << "Save1" << QKeySequence::Save << "Bob";
    // Where the platform has no key for it, the one other platforms give it.
    QTest::newRow("Save As") << "SaveAs2" << (QKeySequence(QKeySequence::SaveAs).isEmpty() ? QKeySequence::UnknownKey : QKeySequence::SaveAs) << "Bob";
    QTest::newRow("Help Contents") << "HelpContents1" << QKeySequence::HelpContents << "Bob";
    QTest::newRow("Exit") << "Exit1" << QKeySequence::Quit << "Bob";
}

void KeyboardTest::standardKeysRunTheirCommands()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence::StandardKey, command);
    // UnknownKey serves as the mark for a platform without a Save As key and is turned into
    // Ctrl+Shift+S here. Any other command takes the platform's key.
    const QKeySequence keys = command == QKeySequence::UnknownKey ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                                                                  : QKeySequence(command);
    // Some platforms define no key for a command, as Windows has none for Quit. Such a row is
    // skipped, not failed.
    if (keys.isEmpty())
        QSKIP("the platform has no key for this command");

    // The preferences are redirected into a fresh directory, so the test does not touch those of
    // the user running it. This and the remembered file must be in place before the window is
    // activated: activation loads that file, and that is what enables Save.
    home = std::make_unique<QTemporaryDir>();
#ifdef Q_OS_WIN
    qputenv("APPDATA", home->path().toLocal8Bit());
#else
    qputenv("XDG_CONFIG_HOME", home->path().toUtf8());
#endif
    const QString settings = home->filePath(QStringLiteral("settings.cfg"));
    QFile file(settings);
    // Eight characters and the two of the line end make the 10 bytes. The file is not opened in
    // text mode, so "\r\n" is written as it stands on each platform.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("name=Old\r\n") == 10);
    // Closing flushes the contents before the window reads them, and lets the same object be
    // opened for reading later.
    file.close();
    QVERIFY(hueloom::writePreferredFile(settings.toStdString()).ok());

    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, "Bob");
    // Set up before the key is sent, because a command that shows a dialog may not return until
    // the dialog is closed.
    QSignalSpy triggered(window.form.findChild<QAction*>(action), &QAction::triggered);
    // The dialogs that Open and Save As show are cancelled.
    QTimer cancel;
    // A modal dialog runs its own event loop inside the key press below, so code after that press
    // could not close it. The timer still fires in that loop, and it repeats because the moment
    // the dialog appears is not known.
    connect(&cancel, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    cancel.start(10);
    QTest::keySequence(window.entry, keys);
    QCOMPARE(triggered.count(), 1);
    QTEST(window.entry->text(), "nameAfter");
    // Save writes back to the remembered file. Reading it without text mode checks the line end as
    // well as the name.
    if (action == "Save1") {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("name=Bob\r\n"));
    }
}

// Alt and the underlined letter open each menu; Alt and a letter never
// type into the name.
void KeyboardTest::altAndALetterOpensEveryMenu_data()
{
    QTest::addColumn<Qt::Key>("letter");
    QTest::addColumn<QString>("menu");

    QTest::newRow("Alt+F") << Qt::Key_F << "File1";
    QTest::newRow("Alt+E") << Qt::Key_E << "Edit1";
    QTest::newRow("Alt+P") << Qt::Key_P << "Preferences1";
    QTest::newRow("Alt+H") << Qt::Key_H << "Help1";
    // An empty menu name marks the row in which no menu belongs to the letter; only the name box
    // is checked then.
    QTest::newRow("Alt+Z, no menu's key") << Qt::Key_Z << "";
}

void KeyboardTest::altAndALetterOpensEveryMenu()
{
    QFETCH(Qt::Key, letter);
    QFETCH(QString, menu);

    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, "Bob");
    QTest::keyClick(window.entry, letter, Qt::AltModifier);
    if (menu.isEmpty()) {
        QCOMPARE(window.entry->text(), QStringLiteral("Bob"));
        return;
    }
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), menu);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QCOMPARE(window.entry->text(), QStringLiteral("Bob"));
}

// Alt alone, or Escape out of a menu, leaves the focus on the menu bar: the
// bar marks its item, a menu's letter opens it whether typed as a capital
// or not, and any other letter reaches the name. In every language, as a
// keyboard sends it: a capital comes with Shift.
void KeyboardTest::menuBarFocusShowsAndLettersAreNotLost_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("throughMenu");
    QList<QString> languages{kEnglish};
    // English comes first, then each translation, with two rows per language: two translations
    // would make six rows.
    for (const Language& language : translatedLanguages())
        languages << language.code;
    for (const QString& language : languages) {
        QTest::addRow("%s, Alt pressed and released", qPrintable(language)) << language << false;
        QTest::addRow("%s, Escape after a menu", qPrintable(language)) << language << true;
    }
}

void KeyboardTest::menuBarFocusShowsAndLettersAreNotLost()
{
    QFETCH(QString, language);
    QFETCH(bool, throughMenu);
    // Installed before the window is built, so that its menus are made with this language's texts
    // and letters.
    installTranslators(*qApp, language);
    // A failed check returns early from the test. The guard restores English on that path too, so
    // later tests do not run in this row's language.
    const auto speakEnglishAfter = qScopeGuard([] { installTranslators(*qApp, kEnglish); });
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QMenuBar* bar = window.form.menuBar();
    // Taken while the name box has the focus, to be compared with the bar once the focus is there.
    const QImage unfocused = bar->grab().toImage();
    QString menuLetters;
    QString otherLetters;
    for (const QAction* menu : bar->actions()) {
        // The letter after the ampersand opens the menu: in "&File" the ampersand is at 0, so the
        // letter is at 1. In a text with no ampersand indexOf gives -1, and the first character is
        // taken.
        const int key = menu->text().indexOf(u'&') + 1;
        menuLetters += menu->text().at(key).toUpper();
        for (const QChar c : menu->text())
            otherLetters += c.toUpper();
    }
    // What stays are letters that open no menu. File, Edit, Names, Preferences and Help open with
    // F, E, N, P and H, which leaves "ILDITAMSRRCSL"; repeats are kept.
    otherLetters.removeIf([&](QChar c) { return !c.isLetter() || menuLetters.contains(c); });
    QVERIFY2(!otherLetters.isEmpty(), qPrintable(menuLetters));

    const auto focusTheBar = [&] {
        if (throughMenu) {
            // A capital's character code doubles as its Qt::Key here. The text is left empty so
            // that the event itself carries nothing to type.
            QTest::sendKeyEvent(QTest::Click, window.entry, Qt::Key(menuLetters.front().unicode()), QString(),
                                Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        } else {
            QTest::keyClick(window.entry, Qt::Key_Alt, Qt::AltModifier);
        }
        QCOMPARE(QApplication::focusWidget(), bar);
    };
    const auto type = [](const QChar letter) {
        const bool capital = letter.isUpper();
        // The key is given for the capital in both cases, and only the text and Shift tell them
        // apart: "ü" is sent as the key of "Ü" with the text "ü". The receiver is looked up on
        // each call, so typing follows the focus when it moves.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(letter.toUpper().unicode()),
                            QString(letter), capital ? Qt::ShiftModifier : Qt::NoModifier);
    };

    // The letters were collected in the order of the bar's actions, so index i stands for the same
    // menu in both.
    for (qsizetype i = 0; i < menuLetters.size(); ++i) {
        for (const bool capital : {true, false}) {
            focusTheBar();
            // A failed check in the lambda returns from the lambda only. Without this the loop
            // would go on with the focus in the wrong place.
            if (QTest::currentTestFailed())
                return;
            QVERIFY(bar->grab().toImage() != unfocused);
            const QChar letter = capital ? menuLetters.at(i) : menuLetters.at(i).toLower();
            type(letter);
            QTRY_VERIFY2(QApplication::activePopupWidget(), qPrintable(QString(letter)));
            QCOMPARE(QApplication::activePopupWidget(), bar->actions().at(i)->menu());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            // The first Escape closed the menu and left the focus on the bar; this second one
            // gives it back to the name box, where the next round has to start.
            QTest::keyClick(bar, Qt::Key_Escape);
            QCOMPARE(QApplication::focusWidget(), window.entry);
        }
    }
    // None of the letters that opened a menu may have been typed into the name as well.
    QCOMPARE(window.entry->text(), QString());

    // A word of the menus' other letters, its first a capital, reaches the
    // name whole.
    const QString word = otherLetters.left(1) + otherLetters.mid(1, 3).toLower();
    // The bar is focused once for the whole word, which in English is "Ildi". The first letter
    // goes to the bar and the name box has the focus at the end.
    focusTheBar();
    if (QTest::currentTestFailed())
        return;
    for (const QChar letter : word)
        type(letter);
    QCOMPARE(window.entry->text(), word);
    QCOMPARE(QApplication::focusWidget(), window.entry);
}

// The name box's own menu steps through the window's history, as Edit >
// Undo and Redo do.
void KeyboardTest::nameBoxMenuUndoesAndRedoes()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, "Bob");
    const auto chooseFromMenu = [&](const char* item) {
        bool chosen = false;
        // Started before the menu is asked for, since a menu that runs its own event loop would
        // hold up the code below. The timer fires inside that loop and does the choosing there.
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions()) {
                // A disabled item does not count as chosen, so a wrongly disabled Undo or Redo
                // fails the check at the end by its name.
                if (action->objectName() == QLatin1StringView(item) && action->isEnabled()) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    chosen = true;
                }
            }
            // With nothing clicked the menu would stay open, so it is closed here to let the code
            // below go on.
            if (!chosen)
                menu->close();
        });
        // The viewport is the part of the box that receives mouse events, so the event goes there,
        // with the same point given in its own and in screen coordinates.
        const QPoint at = window.entry->viewport()->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, window.entry->viewport()->mapToGlobal(at));
        QApplication::sendEvent(window.entry->viewport(), &click);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY2(chosen, item);
    };
    // One step of history is one typed letter: "Bob" goes back to "Bo", and Redo brings the "b"
    // back. The preview has to follow.
    chooseFromMenu("edit-undo");
    QCOMPARE(window.entry->text(), QStringLiteral("Bo"));
    QCOMPARE(window.preview->text(), QStringLiteral("Bo"));
    chooseFromMenu("edit-redo");
    QCOMPARE(window.entry->text(), QStringLiteral("Bob"));
}

// The name box's menu names the keys of Undo and Redo, whether they can be
// used now or not.
void KeyboardTest::nameBoxMenuShowsTheKeysOfUndoAndRedo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("undone");
    QTest::newRow("nothing to undo or redo") << "" << 0;
    QTest::newRow("something to undo") << "Bob" << 0;
    QTest::newRow("something to undo and to redo") << "Bob" << 1;
    // Undoing the single letter uses up the history, so only Redo is left. In the row above, "Bo"
    // remains and both are possible.
    QTest::newRow("something to redo") << "B" << 1;
}

void KeyboardTest::nameBoxMenuShowsTheKeysOfUndoAndRedo()
{
    QFETCH(QString, typed);
    QFETCH(int, undone);
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, typed);
    for (int i = 0; i < undone; ++i)
        QTest::keySequence(window.entry, QKeySequence::Undo);
    QStringList shown;
    QTimer::singleShot(50, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (auto* menu = qobject_cast<QMenu*>(popup)) {
            for (const QAction* item : menu->actions()) {
                // A menu text holds its key after a tab, so "Undo\tCtrl+Z" gives "Ctrl+Z". An item
                // without a key adds an empty string, which makes the comparison fail.
                if (item->objectName() == "edit-undo" || item->objectName() == "edit-redo")
                    shown << item->text().section(u'\t', 1);
            }
        }
        // Closes a popup of any kind, even one that is not a QMenu, so that the test cannot hang
        // on it.
        if (popup)
            popup->close();
    });
    const QPoint at = window.entry->viewport()->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, window.entry->viewport()->mapToGlobal(at));
    QApplication::sendEvent(window.entry->viewport(), &click);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    const QStringList keys{QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText),
                           QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText)};
    QCOMPARE(shown, keys);
}

void KeyboardTest::escapeClosesTheHelpWindow()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QTest::keySequence(window.entry, QKeySequence::HelpContents);
    auto* help = window.form.findChild<QWidget*>(QStringLiteral("HelpViewer"));
    QVERIFY(help && help->isVisible());
    // Escape goes to the help window, so that window must be the active one first.
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    // Escape may close the help window only, not the window that owns it.
    QVERIFY(window.form.isVisible());
}

// The class is declared with Q_OBJECT in a source file, so its moc output has to be included here,
// after the declaration it relies on.
QTEST_MAIN(KeyboardTest)
#include "ui_keyboard_test.moc"
