// The status bar: the budget in a player's words after every change, and
// the name the loaded settings file holds, which Edit Current Name takes
// into the entry box.
#include "window_fixture.h"

#include "files/preferences.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace {

QLabel* label(const Window& window, const char* name)
{
    return window.form.statusBar()->findChild<QLabel*>(QString::fromLatin1(name));
}

// What the label shows: its plain text, and the name drawn on the olive
// background as markup, colours included.
struct Shown {
    QString text;
    QString name;
};

Shown shownName(const Window& window)
{
    QTextDocument drawn;
    drawn.setHtml(label(window, "CurrentName")->text());
    hueloom::RichText name;
    for (auto it = drawn.firstBlock().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (format.background().color() != QColor(128, 128, 0) || !format.hasProperty(QTextFormat::ForegroundBrush))
            continue;
        const QColor colour = format.foreground().color();
        for (char32_t c : it.fragment().text().toUcs4())
            name.chars.push_back({c, hueloom::colourFromRgb(colour.red(), colour.green(), colour.blue())});
    }
    return {drawn.toPlainText(), markup(name)};
}

QString accessibleText(QWidget* widget, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The box that the next step opens is closed as soon as it shows.
void closeNextBox()
{
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
}

} // namespace

class StatusBarTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void budgetInWords_data();
    void budgetInWords();
    void currentNameFollowsLoadsAndSaves();
    void currentNameShowsEachLetterAsTheGameDoes_data();
    void currentNameShowsEachLetterAsTheGameDoes();
    void nameLineWithAnotherKeyShowsItsKey_data();
    void nameLineWithAnotherKeyShowsItsKey();
    void editCurrentNameIsAnUndoableChange();
    void fileWithoutNameLineHasNoNameToEdit();
    void saveAsTellsWhereTheCopyWentInPassing();
    void longFileNameIsElidedInItsMiddle_data();
    void longFileNameIsElidedInItsMiddle();
    void longNameInTheFileNeverWidensTheWindow_data();
    void longNameInTheFileNeverWidensTheWindow();

private:
    QString remember(const QByteArray& settings);
    QAction* action(const Window& window, const char* name) const
    {
        return window.form.findChild<QAction*>(QString::fromLatin1(name));
    }

    std::unique_ptr<QTemporaryDir> home;
};

void StatusBarTest::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
#ifdef Q_OS_WIN
    qputenv("APPDATA", home->path().toLocal8Bit());
#else
    qputenv("XDG_CONFIG_HOME", home->path().toUtf8());
#endif
}

// A settings file of the test's own, remembered, so the window loads it.
QString StatusBarTest::remember(const QByteArray& settings)
{
    const QString path = home->filePath(QStringLiteral("settings.cfg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
        qFatal("cannot write %s", qPrintable(path));
    if (!hueloom::writePreferredFile(path.toStdString()).ok())
        qFatal("cannot remember %s", qPrintable(path));
    return path;
}

void StatusBarTest::budgetInWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("redStart");
    QTest::addColumn<int>("redLength");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << "" << 0 << 0 << "0 of 11 places used";
    QTest::newRow("yellow name") << "Bob" << 0 << 0 << "3 of 11 places used";
    QTest::newRow("red B") << "Bob" << 0 << 1 << "5 of 11 places used · a colour change takes one place";
    QTest::newRow("11 yellow") << "ABCDEFGHIJK" << 0 << 0 << "11 of 11 places used";
    QTest::newRow("11 red") << "ABCDEFGHIJK" << 0 << 11
                            << "11 of 11 places used · 1 character left out · a colour change takes one place";
    QTest::newRow("red run in the middle")
        << "ABCDEFGHIJK" << 3 << 3 << "11 of 11 places used · 2 characters left out · a colour change takes one place";
    QTest::newRow("red 11th no longer fits")
        << "ABCDEFGHIJK" << 10 << 1 << "10 of 11 places used · 1 character left out · a colour change takes one place";
}

void StatusBarTest::budgetInWords()
{
    QFETCH(QString, typed);
    QFETCH(int, redStart);
    QFETCH(int, redLength);
    remember("name=Bob\r\n");

    Window window;
    QTest::keyClicks(window.entry, typed);
    if (redLength > 0) {
        selectWithKeys(window.entry, redStart, redLength);
        QTest::mouseClick(window.button("Red"), Qt::LeftButton);
    }
    QTEST(label(window, "Budget")->text(), "expected");
    // A screen reader reads what the status bar shows.
    QTEST(accessibleText(label(window, "Budget"), QAccessible::Name), "expected");
}

void StatusBarTest::currentNameFollowsLoadsAndSaves()
{
    const QString settings = remember("a=1\r\nname=\x03" "Bo\x01" "b\r\n");
    Window window;
    QCOMPARE(shownName(window).text, QStringLiteral("settings.cfg:  Bob "));
    QCOMPARE(shownName(window).name, QStringLiteral("{red}Bo{yellow}b"));
    QCOMPARE(accessibleText(label(window, "CurrentName"), QAccessible::Description),
             QStringLiteral("Bo in red, b in yellow"));

    // Typing changes nothing until the name is saved.
    QTest::keyClicks(window.entry, "Al");
    QCOMPARE(shownName(window).name, QStringLiteral("{red}Bo{yellow}b"));
    action(window, "Save1")->trigger();
    QCOMPARE(readFile(settings), QByteArray("a=1\r\nname=Al\r\n"));
    QCOMPARE(shownName(window).name, QStringLiteral("{yellow}Al"));

    // A save that fails leaves the file, and so the shown name, as it was.
    QVERIFY(QFile::remove(settings));
    QVERIFY(QDir().mkdir(settings));
    QTest::keyClicks(window.entry, "x");
    closeNextBox();
    action(window, "Save1")->trigger();
    QCOMPARE(shownName(window).name, QStringLiteral("{yellow}Al"));
}

// One rule for every letter, the preview's: the game's glyph of the byte
// saved. Edit Current Name still takes the letters that save as those bytes.
void StatusBarTest::currentNameShowsEachLetterAsTheGameDoes_data()
{
    QTest::addColumn<QByteArray>("nameLine");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edited");
    // Bob with é, then €, © and Ω as Save writes them.
    QTest::newRow("saved letters") << QByteArray("name=\x03" "B\x01ob\x82\x80\xA9?") << "{red}B{yellow}obéÇ⌐?"
                                   << "{red}B{yellow}obéÇ©?";
    QTest::newRow("control bytes") << QByteArray("name=A\x07" "B\x1b", 9) << "{yellow}A\\x07B\\x1b"
                                   << "{yellow}AB";
}

void StatusBarTest::currentNameShowsEachLetterAsTheGameDoes()
{
    QFETCH(QByteArray, nameLine);
    remember(nameLine + "\r\n");
    Window window;
    QTEST(shownName(window).name, "shown");
    action(window, "EditCurrentName1")->trigger();
    QTEST(markup(window.entry->richText()), "edited");
}

// A name line whose key is not name (it comes last) shows with its key, on
// opening, when another program wrote it, and in words for a screen reader;
// once the name is saved into it, it is the name's own line.
void StatusBarTest::nameLineWithAnotherKeyShowsItsKey_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("servername= after name=")
        << QByteArray("name=Bob\r\nservername=\x03x\r\n") << "settings.cfg: servername= x " << "{red}x";
    QTest::newRow("name= indented") << QByteArray("a=1\r\n  name=Ann\r\n") << "settings.cfg:   name= Ann "
                                    << "{yellow}Ann";
}

void StatusBarTest::nameLineWithAnotherKeyShowsItsKey()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, text);
    const QString path = remember(settings);
    Window window;
    QTEST(shownName(window).text, "text");
    QTEST(shownName(window).name, "name");
    const QString key = text.mid(text.indexOf(u':') + 2).section(u'=', 0, 0) + u'=';
    QVERIFY2(accessibleText(label(window, "CurrentName"), QAccessible::Description).startsWith(key),
             qPrintable(accessibleText(label(window, "CurrentName"), QAccessible::Description)));

    QTest::keyClicks(window.entry, "Al");
    DialogAnswers replace{press(QMessageBox::Yes)};
    action(window, "Save1")->trigger();
    QVERIFY(replace.allAnswered());
    QCOMPARE(shownName(window).text, QStringLiteral("settings.cfg:  Al "));

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size());
    file.close();
    QTRY_COMPARE(shownName(window).text, text);
}

void StatusBarTest::editCurrentNameIsAnUndoableChange()
{
    remember("name=\x03" "Bo\x01" "bABCDEFGHIJ\r\n");
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QTest::keyClicks(window.entry, "Al");

    QTest::keySequence(window.entry, action(window, "EditCurrentName1")->shortcut());
    // The name, cut to the game's 11 characters, with the caret at its end.
    QCOMPARE(markup(window.entry->richText()), QStringLiteral("{red}Bo{yellow}bABCDEFGH"));
    QCOMPARE(window.entry->selectionStart(), 11);
    QCOMPARE(markup(window.preview->richText()), QStringLiteral("{red}Bo{yellow}bABCDEF"));
    QCOMPARE(label(window, "Budget")->text(),
             QStringLiteral("11 of 11 places used · 2 characters left out · a colour change takes one place"));

    QTest::keySequence(window.entry, QKeySequence::Undo);
    QCOMPARE(markup(window.entry->richText()), QStringLiteral("{yellow}Al"));
    QCOMPARE(markup(window.preview->richText()), QStringLiteral("{yellow}Al"));
    QTest::keySequence(window.entry, QKeySequence::Redo);
    QCOMPARE(markup(window.entry->richText()), QStringLiteral("{red}Bo{yellow}bABCDEFGH"));
}

void StatusBarTest::fileWithoutNameLineHasNoNameToEdit()
{
    remember("a=1\r\n");
    Window window;
    QCOMPARE(shownName(window).text, QStringLiteral("settings.cfg has no name line"));
    QVERIFY(!action(window, "EditCurrentName1")->isEnabled());

    QTest::keyClicks(window.entry, "Al");
    closeNextBox();  // the name was added as the last line
    action(window, "Save1")->trigger();
    QCOMPARE(shownName(window).name, QStringLiteral("{yellow}Al"));
    QVERIFY(action(window, "EditCurrentName1")->isEnabled());
}

// The bar names the file that Save writes, and the name in it. Save As
// writes elsewhere: a message that passes says where.
void StatusBarTest::saveAsTellsWhereTheCopyWentInPassing()
{
    const QString settings = remember("name=Old\r\n");
    Window window;
    QTest::keyClicks(window.entry, "Al");
    const QString copy = home->filePath(QStringLiteral("copy.cfg"));
    QTimer::singleShot(0, [copy] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        dialog->selectFile(copy);
        static_cast<QDialog*>(dialog)->accept();
    });
    action(window, "SaveAs2")->trigger();
    QCOMPARE(readFile(copy), QByteArray("name=Al\r\n"));
    QCOMPARE(shownName(window).text, QStringLiteral("settings.cfg:  Old "));
    QCOMPARE(label(window, "CurrentName")->toolTip(), QDir::toNativeSeparators(settings));
    QCOMPARE(window.form.statusBar()->currentMessage(), "Saved as " + QDir::toNativeSeparators(copy));
    QTRY_COMPARE_WITH_TIMEOUT(window.form.statusBar()->currentMessage(), QString(), 15000);

    action(window, "Save1")->trigger();
    QCOMPARE(shownName(window).text, QStringLiteral("settings.cfg:  Al "));
}

// However long the file's name, the bar keeps the grip and the budget in
// view; the whole path is in the label's hint.
void StatusBarTest::longFileNameIsElidedInItsMiddle_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::newRow("short") << 8;
    QTest::newRow("long") << 120;
    QTest::newRow("longer than the window") << 200;
}

void StatusBarTest::longFileNameIsElidedInItsMiddle()
{
    QFETCH(int, nameLength);
    const QString folder = home->filePath(QStringLiteral("game"));
    QVERIFY(QDir().mkpath(folder));
    const QString fileName = QString(nameLength - 4, u'x').replace(0, 1, u'A').append(QStringLiteral(".cfg"));
    const QString settings = folder + u'/' + fileName;
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("name=Bob\r\n") == 10);
    file.close();
    QVERIFY(hueloom::writePreferredFile(settings.toStdString()).ok());

    Window window;
    // The longest words the budget has.
    QTest::keyClicks(window.entry, "ABCDEFGHIJK");
    selectWithKeys(window.entry, 3, 3);
    QTest::mouseClick(window.button("Red"), Qt::LeftButton);
    QLabel* current = label(window, "CurrentName");
    QCOMPARE(current->toolTip(), QDir::toNativeSeparators(settings));
    const QString shown = shownName(window).text;
    QVERIFY2(shown.endsWith(".cfg:  Bob ") && shown.startsWith(u'A'), qPrintable(shown));
    QCOMPARE(shown.contains(u'…'), nameLength > 8);

    // The layout follows the new texts once events are processed.
    QLabel* budget = label(window, "Budget");
    QTRY_COMPARE(current->width(), current->sizeHint().width());
    const QSizeGrip* grip = window.form.statusBar()->findChild<QSizeGrip*>();
    QVERIFY(grip && grip->isVisible());
    QVERIFY(current->geometry().right() < grip->geometry().left());
    // The budget's words are whole, the name is whole and nothing is cut.
    QVERIFY2(budget->width() >= budget->fontMetrics().horizontalAdvance(budget->text()), qPrintable(budget->text()));
    QVERIFY(budget->geometry().right() < current->geometry().left());
}

// The window has a fixed width: a long name line, or a binary file's, is
// cut at the end of the shown name, and the next file does not widen it.
void StatusBarTest::longNameInTheFileNeverWidensTheWindow_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("nameStart");
    QTest::newRow("a long name") << "name=" + QByteArray("LongPlayerName").repeated(10) + "\r\n" << "LongPlayerName";
    QByteArray binary("name=");
    for (int i = 0; i < 4096; ++i)
        binary += char(i * 37 % 256 == '\n' || i * 37 % 256 == '\r' ? 'x' : i * 37 % 256);
    QTest::newRow("a binary file") << binary << QString();
}

void StatusBarTest::longNameInTheFileNeverWidensTheWindow()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, nameStart);
    remember("name=Bob\r\n");
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    const int width = window.form.width();
    const QString wide = home->filePath(QStringLiteral("wide.cfg"));
    QFile file(wide);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size());
    file.close();

    QTimer::singleShot(0, [wide] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        dialog->selectFile(wide);
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::keySequence(window.entry, QKeySequence::Open);
    QCOMPARE(label(window, "CurrentName")->toolTip(), QDir::toNativeSeparators(wide));
    QLabel* current = label(window, "CurrentName");
    const QSizeGrip* grip = window.form.statusBar()->findChild<QSizeGrip*>();
    for (int settle = 0; settle < 5; ++settle) {
        QTest::qWait(20);
        QCOMPARE(window.form.width(), width);
    }
    const QString shown = shownName(window).text;
    QVERIFY2(shown.startsWith(QStringLiteral("wide.cfg:  ") + nameStart) && shown.endsWith(QStringLiteral("… ")),
             qPrintable(shown));
    QVERIFY(current->geometry().right() < grip->geometry().left());
    QVERIFY(current->sizeHint().width() <= current->width());

    // Another file, and the window is as it was.
    QApplication::setActiveWindow(&window.form);
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    const QString small = remember("name=Al\r\n");
    QTimer::singleShot(0, [small] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        dialog->selectFile(small);
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::keySequence(window.entry, QKeySequence::Open);
    QTRY_COMPARE(shownName(window).text, QStringLiteral("settings.cfg:  Al "));
    QTest::qWait(20);
    QCOMPARE(window.form.width(), width);
}

QTEST_MAIN(StatusBarTest)
#include "ui_status_bar_test.moc"
