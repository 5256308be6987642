// The Names menu and the Edit commands that share a name as text, driven by
// keys as a player drives them.
#include "window_fixture.h"

#include "ui/languages.h"
#include "ui/names_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The folder inside the temporary home that holds the settings and the kept names. Here APPDATA is
// the home itself, so the folder has the program's name; elsewhere XDG_CONFIG_HOME is the folder.
const QString kConfig = QStringLiteral("Hueloom");
#else
const QString kConfig = QStringLiteral("config");
#endif

// Reads the bytes as they lie on disk, without text translation, so a wrong line ending would show
// in a comparison. A file that can't be opened gives "<missing>", which tells it from an empty
// one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces the whole file. It is closed on return, so a window or process started afterwards reads
// all of it. A failed QVERIFY leaves only this helper: the failure is recorded, but the calling
// test runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Most tests here write a names file, drive a real window by keys or actions, and compare the
// file's bytes, the entry or the status bar with what is expected. They share only the temporary
// home, which init() replaces before each test and each data row, so no kept name passes from one
// to the next.
class KeptNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startUpReadsNoKeptNames();
    void keptNameIsRecalledFromTheMenuInOneUndoStep();
    void theNamesMenuPicksANameByItsKeptNumber_data();
    void theNamesMenuPicksANameByItsKeptNumber();
    void aNameUsedInTheKeptNamesWindowIsOneUndoStep();
    void pasteAsNameTakesMarkupAndRefusesWhatItCannotRead_data();
    void pasteAsNameTakesMarkupAndRefusesWhatItCannotRead();
    void copyAsTextCopiesWhatSaveWrites();
    void exportedNamesImportAsThemselves();
    void namesPastTheLastNumberAreRefused();
    void namesKeptAtOnceByTheWindowAndTheCommandLineAllStay();
    void theKeptNamesWindowFollowsTheCommandLine();
    void keptNamesWindowScreenshots();

private:
    QString path(const QString& name) const { return home->filePath(name); }
    // The one place that builds this path; it must match the environment that init() sets, or the
    // tests would look at a file the program doesn't use.
    QString namesFile() const { return path(kConfig + "/Hueloom Names.txt"); }
    void pasteAsName(Window& window, const QString& text);
    QMenu* openNamesMenu(Window& window);
    QString statusMessage(Window& window) const { return window.form.statusBar()->currentMessage(); }

    // Owns the temporary directory and deletes it with its files when replaced or destroyed.
    // path() reads through it, so it is valid only after init().
    std::unique_ptr<QTemporaryDir> home;
};

// Qt Test calls this by its name before each test function and data row; if a check in it fails,
// that test is not run.
void KeptNamesTest::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    // QFile creates no folders, so the folder has to be there before the first writeFile().
    QDir(home->path()).mkpath(kConfig);
#ifdef Q_OS_WIN
    // Set before any window is made. The processes that some tests start inherit the environment
    // too, and so work on the same names file.
    qputenv("APPDATA", home->path().toUtf8());
#else
    qputenv("XDG_CONFIG_HOME", path(kConfig).toUtf8());
#endif
    // A settings file is remembered, so no dialog opens at start.
    writeFile(path("game.cfg"), "name=Old\r\n");
    // Written after the home is known, as it holds the full path of the game.cfg just made.
    writeFile(path(kConfig + "/Hueloom.INI"), "[File]\nFilename=" + path("game.cfg").toUtf8() + "\n");
}

// Puts the text on the clipboard, then presses Ctrl+Shift+V in the entry. Where a refusal is
// expected, the caller has its DialogAnswers ready before the call.
void KeptNamesTest::pasteAsName(Window& window, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(window.entry, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
}

// Opens the menu by Alt+N, as a player would, and waits for a popup while events run. Returns null
// if none appears in time or the popup is no QMenu, so callers check the result first.
QMenu* KeptNamesTest::openNamesMenu(Window& window)
{
    // A menu's Alt key works only in the active window, and another window may have been active
    // before.
    QApplication::setActiveWindow(&window.form);
    window.entry->setFocus();
    QTest::keyClick(window.entry, Qt::Key_N, Qt::AltModifier);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
        return nullptr;
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Start-up is as fast with many names as with none: the window opens the
// file only when a command needs it. Linux tells each open of a file.
void KeptNamesTest::startUpReadsNoKeptNames()
{
#ifdef Q_OS_WIN
    QSKIP("the opens of a file are watched with inotify");
#else
    // The file is written before the watch is set: inotify needs an existing path, and the test's
    // own opening must not be counted.
    writeFile(namesFile(), "next\t2\n1\t{red}B{yellow}ob\n");
    // Non-blocking, so that a read with no event waiting fails at once instead of hanging the
    // test.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(namesFile()).constData(), IN_OPEN) >= 0);
    // Reading takes the waiting events out of the queue, so a second call reports only what was
    // opened since the first.
    const auto opened = [watch] {
        char events[4096];
        return ::read(watch, events, sizeof events) > 0;
    };
    {
        Window window;
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        // Typing and then handling the pending events gives work put off during start-up a chance
        // to run before the check.
        QTest::keyClicks(window.entry, QStringLiteral("Al"));
        QCoreApplication::processEvents();
        QVERIFY2(!opened(), "the window opened the kept names as it started");
        QMenu* menu = openNamesMenu(window);
        QVERIFY(menu);
        menu->close();
    }
    QVERIFY2(opened(), "the Names menu read no kept names");
    ::close(watch);
#endif
}

// Follows one name from paste to file to menu and back to the entry. Ctrl+D keeps the name, Ctrl+N
// empties the entry, and the digit in the menu recalls it.
void KeptNamesTest::keptNameIsRecalledFromTheMenuInOneUndoStep()
{
    Window window;
    pasteAsName(window, QStringLiteral("{red}B{yellow}ob"));
    QTest::keyClick(window.entry, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(statusMessage(window), QStringLiteral("Kept as number 1"));
    // The first line holds the number the next name will get; after it comes one line per name:
    // number, tab, markup.
    QCOMPARE(readFile(namesFile()), QByteArray("next\t2\n1\t{red}B{yellow}ob\n"));
    // The same name again is not kept twice.
    QTest::keyClick(window.entry, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(statusMessage(window), QStringLiteral("Already kept as number 1"));
    QCOMPARE(readFile(namesFile()), QByteArray("next\t2\n1\t{red}B{yellow}ob\n"));

    // A new name, kept too: it comes first in the menu, under its number.
    QTest::keyClick(window.entry, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClicks(window.entry, QStringLiteral("Ann"));
    QTest::keyClick(window.entry, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(window.entry, Qt::Key_N, Qt::ControlModifier);

    QMenu* menu = openNamesMenu(window);
    QVERIFY(menu);
    QStringList items;
    for (const QAction* item : menu->actions())
        if (!item->isSeparator())
            items << item->text();
    // Names stand newest first, between the commands. The ampersand makes the digit the item's
    // key.
    QCOMPARE(items, (QStringList{"&Keep This Name", "Kept &Names…", "&2 Ann", "&1 Bob", "&Import…", "&Export…"}));
    // 1 is Bob's kept number, not his place: he is the second name listed. A menu that counted
    // places would give Ann.
    QTest::keyClick(menu, Qt::Key_1);
    QCOMPARE(markup(window.entry->richText()), QStringLiteral("{red}B{yellow}ob"));
    QCOMPARE(markup(window.preview->richText()), QStringLiteral("{red}B{yellow}ob"));
    QTest::keyClick(window.entry, Qt::Key_Z, Qt::ControlModifier);
    // A single undo brings back the empty entry, so the recall did not split into clearing and
    // inserting.
    QCOMPARE(window.entry->length(), 0);
}

// The Names menu's numbers are the kept numbers, which the command line's
// `set --kept` takes too; typing one picks its name, however many digits it has.
void KeptNamesTest::theNamesMenuPicksANameByItsKeptNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("picked");
    // No other number in the file begins with 3, so the digit picks at once.
    QTest::newRow("one digit") << "3" << "{red}B{yellow}ob";
    // After the 1, both 1 and 12 are possible and the menu has to stay open; the 2 leaves only 12.
    QTest::newRow("two digits") << "12" << "{white}Dozen";
    // Enter settles for 1 although 12 begins with it too.
    QTest::newRow("a number others begin with, and Enter") << "1\r" << "{yellow}Zed";
    // There is no number 2, but 20 begins with it, so Enter picks 20.
    QTest::newRow("the start of one number, and Enter") << "2\r" << "{gray}Cy";
    // No number begins with 9, so that digit is dropped and the 3 after it picks as if typed
    // first.
    QTest::newRow("a number not shown, then one shown") << "93" << "{red}B{yellow}ob";
}

void KeptNamesTest::theNamesMenuPicksANameByItsKeptNumber()
{
    QFETCH(QString, typed);
    // The numbers are out of order on purpose: the menu must list the names as the file does, not
    // sorted.
    writeFile(namesFile(), "next\t21\n12\t{white}Dozen\n3\t{red}B{yellow}ob\n1\t{yellow}Zed\n20\t{gray}Cy\n");
    Window window;
    QMenu* menu = openNamesMenu(window);
    QVERIFY(menu);
    QStringList items;
    for (const QAction* item : menu->actions())
        if (item->data().isValid())
            items << item->text();
    // Only numbers of one digit have an ampersand. A mnemonic on the 1 of 12 would compete with
    // that of number 1.
    QCOMPARE(items, (QStringList{"12 Dozen", "&3 Bob", "&1 Zed", "20 Cy"}));
    // Before each key the same menu must still be open; a pick made too early would fail here and
    // not as a wrong name later. Digits have the same value as their Qt key codes, and \r is sent
    // as Return.
    for (const QChar key : typed) {
        QVERIFY2(QApplication::activePopupWidget() == menu, "the menu closed before the number was whole");
        QTest::keyClick(menu, key == u'\r' ? Qt::Key_Return : Qt::Key(key.unicode()));
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTEST(markup(window.entry->richText()), "picked");
}

// Uses a name from the Kept Names window, undoes it, then opens the window again to see that it
// has caught up.
void KeptNamesTest::aNameUsedInTheKeptNamesWindowIsOneUndoStep()
{
    writeFile(namesFile(), "next\t3\n2\t{red}B{yellow}ob\n1\t{white}Ann\n");
    Window window;
    QTest::keyClicks(window.entry, QStringLiteral("Was"));
    QTest::keyClick(window.entry, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    auto* names = window.form.findChild<NamesWindow*>();
    QVERIFY(names && QTest::qWaitForWindowExposed(names));
    // The window opens with the focus in its list, so the keys work without a click.
    QWidget* list = names->focusWidget();
    QVERIFY(list);
    // The list starts on its first row, number 2, Bob; Down goes to number 1, Ann, and Return uses
    // it.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(markup(window.entry->richText()), QStringLiteral("{white}Ann"));
    QCOMPARE(markup(window.preview->richText()), QStringLiteral("{white}Ann"));
    // Used, it leaves the way to the name it gave.
    QVERIFY(!names->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &window.form);
    QCOMPARE(QApplication::focusWidget(), window.entry);
    QTest::keyClick(window.entry, Qt::Key_Z, Qt::ControlModifier);
    // One undo brings back the typed text, shown as yellow, the colour typed letters have here.
    QCOMPARE(markup(window.entry->richText()), QStringLiteral("{yellow}Was"));
    // Opened again, it shows a name kept meanwhile; Escape closes it.
    pasteAsName(window, QStringLiteral("{gray}Cy"));
    QTest::keyClick(window.entry, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(window.entry, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QTest::qWaitForWindowActive(names));
    // The file said next 3, so Cy got number 3, and the reopened window has that name selected. It
    // is the same NamesWindow object as before, hidden and shown again.
    QCOMPARE(names->selectedNumber(), std::optional<int>(3));
    QTest::keyClick(names->focusWidget(), Qt::Key_Escape);
    QVERIFY(!names->isVisible());
}

// An empty refusal means the paste succeeds. In the refused rows the entry column repeats the text
// typed beforehand, which must stay untouched.
void KeptNamesTest::pasteAsNameTakesMarkupAndRefusesWhatItCannotRead_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("refusal");
    // The line end after the name is dropped, while the one inside "Ann\nBob" below is refused.
    QTest::newRow("markup") << "{red}B{yellow}ob\r\n" << "{red}B{yellow}ob" << "";
    // Tags are read in either case and spelling and come back as {gray}; a doubled brace stands
    // for one literal brace.
    QTest::newRow("grey and literal brace") << "{GREY}{{x" << "{gray}{{x" << "";
    QTest::newRow("clan tag") << "{KoS}Bob" << "{yellow}Was" << "unknown tag {KoS}";
    QTest::newRow("unclosed") << "{red" << "{yellow}Was" << "unclosed '{' in markup";
    QTest::newRow("two lines") << "Ann\nBob" << "{yellow}Was" << "control character U+000A";
    QTest::newRow("nothing") << "" << "{yellow}Was" << "the clipboard holds no text";
}

void KeptNamesTest::pasteAsNameTakesMarkupAndRefusesWhatItCannotRead()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, entry);
    QFETCH(QString, refusal);
    Window window;
    QTest::keyClicks(window.entry, QStringLiteral("Was"));
    // Set up before the paste, so that a refusal's message finds its answer waiting.
    DialogAnswers answers{pressOk};
    pasteAsName(window, clipboard);
    QCOMPARE(markup(window.entry->richText()), entry);
    if (refusal.isEmpty()) {
        // A paste that succeeds must not open a dialog, not even one that was answered.
        QVERIFY(answers.seen.isEmpty());
        return;
    }
    // The message is handled while events run, so its text is read only after this wait.
    QVERIFY(QTest::qWaitFor([&] { return answers.allAnswered(); }));
    QVERIFY2(answers.seen.value(0).contains(refusal), qPrintable(answers.seen.value(0)));
    // A plain paste takes the same text as letters.
    if (clipboard == "{KoS}Bob") {
        window.entry->clear();
        QTest::keyClick(window.entry, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window.entry->toPlainText(), clipboard);
    }
}

void KeptNamesTest::copyAsTextCopiesWhatSaveWrites()
{
    Window window;
    // Past the places: Save writes what the preview holds.
    pasteAsName(window, QStringLiteral("{red}a{white}b{red}c{white}d{red}e{white}f{{"));
    // Triggers the action by its object name, so the test depends on neither a menu caption nor a
    // key.
    window.form.findChild<QAction*>(QStringLiteral("CopyAsText1"))->trigger();
    // The text stops after the e: the sixth coloured letter and the brace, which the entry still
    // took, are not copied.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("{red}a{white}b{red}c{white}d{red}e"));
}

// A round trip: the names one library exports are imported into another that already holds one of
// them.
void KeptNamesTest::exportedNamesImportAsThemselves()
{
    writeFile(namesFile(), "next\t9\n8\t{red}B{yellow}ob\n7\t{white}{{KoS}\n");
    {
        Window window;
        // The name is chosen without an ending; the file is written as shared.txt.
        DialogAnswers save{chooseFile(path("shared"))};
        window.form.findChild<QAction*>(QStringLiteral("Export1"))->trigger();
        QVERIFY(QTest::qWaitFor([&] { return save.allAnswered(); }));
        QCOMPARE(statusMessage(window), QStringLiteral("2 names exported to %1").arg(QDir::toNativeSeparators(path("shared.txt"))));
    }
    // The shared file holds markup only, in the list's order. The numbers 8 and 7 stay behind, as
    // they mean nothing in another library.
    QCOMPARE(readFile(path("shared.txt")), QByteArray("{red}B{yellow}ob\n{white}{{KoS}\n"));

    // Into another player's library, beside a name kept already and a line
    // that is no name.
    writeFile(namesFile(), "next\t2\n1\t{white}{{KoS}\n");
    // The added line is the third, which is the number the report has to give.
    writeFile(path("shared.txt"), readFile(path("shared.txt")) + "{purple}x\n");
    Window window;
    // Two dialogs follow each other: the file choice, then the report, which is why the report is
    // read from seen.value(1).
    DialogAnswers open{chooseFile(path("shared.txt")), pressOk};
    window.form.findChild<QAction*>(QStringLiteral("Import1"))->trigger();
    QVERIFY(QTest::qWaitFor([&] { return open.allAnswered(); }));
    const QString report = open.seen.value(1);
    QVERIFY2(report.contains("1 name imported") && report.contains("1 name was kept already") &&
                 report.contains("line 3: unknown tag {purple}"),
             qPrintable(report));
    // Only Bob is new: he takes number 2, goes to the top and moves next to 3. The name kept
    // already keeps its number 1, and the unreadable line did not stop the import.
    QCOMPARE(readFile(namesFile()), QByteArray("next\t3\n2\t{red}B{yellow}ob\n1\t{white}{{KoS}\n"));
}

// Once the last number is given, Keep This Name and Import keep nothing,
// say why, and write nothing.
void KeptNamesTest::namesPastTheLastNumberAreRefused()
{
    // next is one past 1073741823, the last number that can be given, so the library counts as
    // full though it holds a single name.
    const QByteArray full = "next\t1073741824\n1073741823\t{yellow}Ann\n";
    writeFile(namesFile(), full);
    writeFile(path("shared.txt"), "Ann\nBob\n");
    Window window;
    QTest::keyClicks(window.entry, QStringLiteral("Bob"));
    DialogAnswers keep{pressOk};
    QTest::keyClick(window.entry, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&] { return keep.allAnswered(); }));
    // Only the end of the message is compared, as something else stands before the colon.
    QVERIFY2(keep.seen.value(0).endsWith(": Not kept: every number up to 1073741823 has been given to a kept name."),
             qPrintable(keep.seen.value(0)));

    DialogAnswers import{chooseFile(path("shared.txt")), pressOk};
    window.form.findChild<QAction*>(QStringLiteral("Import1"))->trigger();
    QVERIFY(QTest::qWaitFor([&] { return import.allAnswered(); }));
    QVERIFY2(import.seen.value(1).endsWith(": Nothing imported: the file holds more new names than there are numbers "
                                           "left for kept names, which end at 1073741823."),
             qPrintable(import.seen.value(1)));
    // Compared after both attempts, so neither may have changed a byte.
    QCOMPARE(readFile(namesFile()), full);
}

// Eight processes and the window write the same file at the same time. If one wrote back a list it
// had read before another's change, a name would be lost.
void KeptNamesTest::namesKeptAtOnceByTheWindowAndTheCommandLineAllStay()
{
#ifdef Q_OS_WIN
    QSKIP("the command line is started from the Linux side of the tests");
#else
    Window window;
    constexpr int kEach = 8;
    // Held by pointer, since a QProcess can be neither copied nor moved into a vector.
    std::vector<std::unique_ptr<QProcess>> cli;
    for (int i = 0; i < kEach; ++i) {
        cli.push_back(std::make_unique<QProcess>());
        // start() returns without waiting for the process to end, so the processes overlap with
        // the names kept below.
        cli.back()->start(QStringLiteral(HUELOOM_CLI), {"names", "add", QStringLiteral("{red}Cli%1").arg(i)});
    }
    for (int i = 0; i < kEach; ++i) {
        QTest::keyClick(window.entry, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClicks(window.entry, QStringLiteral("Win%1").arg(i));
        QTest::keyClick(window.entry, Qt::Key_D, Qt::ControlModifier);
        // Which number a name gets depends on who wrote first, so only the eight characters before
        // it are compared.
        QCOMPARE(statusMessage(window).left(8), QStringLiteral("Kept as "));
    }
    for (const auto& process : cli) {
        // Every process must have ended before the file is read, or its name might not be there
        // yet.
        QVERIFY(process->waitForFinished(30000));
        QVERIFY2(process->exitCode() == 0, process->readAllStandardError().constData());
    }
    const QByteArray names = readFile(namesFile());
    for (int i = 0; i < kEach; ++i) {
        QVERIFY2(names.contains("\t{red}Cli" + QByteArray::number(i) + "\n"), names.constData());
        QVERIFY2(names.contains("\t{yellow}Win" + QByteArray::number(i) + "\n"), names.constData());
    }
    // The next line and 2 * 8 names make 17 lines, so no name is there twice either.
    QCOMPARE(names.count('\n'), 1 + 2 * kEach);
#endif
}

// The window open beside the main window: a name kept there shows at once
// and leaves the window's Undo as it was; one the command line adds shows
// without a key pressed, and Undo no longer acts on names that changed.
void KeptNamesTest::theKeptNamesWindowFollowsTheCommandLine()
{
#ifdef Q_OS_WIN
    QSKIP("the command line is started from the Linux side of the tests");
#else
    writeFile(namesFile(), "next\t3\n2\t{red}B{yellow}ob\n1\t{white}Ann\n");
    Window window;
    QTest::keyClick(window.entry, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    auto* names = window.form.findChild<NamesWindow*>();
    QVERIFY(names && QTest::qWaitForWindowActive(names));
    auto* list = names->findChild<QListView*>(QStringLiteral("KeptNames"));
    QPushButton* undo = nullptr;
    // The button is found by its English caption, ampersand included.
    for (QPushButton* button : names->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("U&ndo"))
            undo = button;
    QVERIFY(list && undo);
    QApplication::setActiveWindow(names);
    list->setFocus();
    // Home goes to the first row, Bob, and Delete removes that name at once. next stays at 3: a
    // freed number is not given again.
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(readFile(namesFile()), QByteArray("next\t3\n1\t{white}Ann\n"));
    QVERIFY(undo->isEnabled());

    QApplication::setActiveWindow(&window.form);
    window.entry->setFocus();
    QTest::keyClicks(window.entry, QStringLiteral("Cy"));
    QTest::keyClick(window.entry, Qt::Key_D, Qt::ControlModifier);
    // Ann and the new Cy. The list is up to date without waiting, as the name was kept in this
    // same process.
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(names->selectedNumber(), std::optional<int>(3));
    QVERIFY(undo->isEnabled());

    QProcess cli;
    cli.start(QStringLiteral(HUELOOM_CLI), {"names", "add", "{gray}Dee"});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    // The change comes from another process and is noticed only while events run, hence the
    // retrying compare.
    QTRY_COMPARE(list->model()->rowCount(), 3);
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Dee"));
    // Dee went in above Cy, but the selection stays with number 3 and not with the row.
    QCOMPARE(names->selectedNumber(), std::optional<int>(3));
    QVERIFY(!undo->isEnabled());
    // Read after the command line's change, so the comparison below shows whether Ctrl+Z wrote
    // anything.
    const QByteArray written = readFile(namesFile());
    QApplication::setActiveWindow(names);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(readFile(namesFile()), written);
#endif
}

// The pictures of the Kept Names window for the README, in English and
// German, at the scale the test runs at.
void KeptNamesTest::keptNamesWindowScreenshots()
{
    for (const QString& language : {kEnglish, QStringLiteral("de")}) {
        // Installed before the window is made, so its texts are created in that language.
        installTranslators(*qApp, language);
        // Both languages run within one test and so share a home; writing the file anew gives both
        // pictures the same names.
        writeFile(namesFile(), "next\t7\n6\t{red}K{white}o{red}S{yellow}Bob\n5\t{white}Event{red}42\n"
                               "4\t{gray}Shadow\n3\t{black}Ni{white}ght\n2\t{red}B{yellow}ob\n1\tAnn\n");
        Window window;
        QTest::keyClick(window.entry, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        auto* names = window.form.findChild<NamesWindow*>();
        QVERIFY(names && QTest::qWaitForWindowExposed(names));
        names->selectNumber(5);
        // Lets the selection and the layout settle before the picture is taken.
        QCoreApplication::processEvents();
        // The language and the pixel ratio are part of the name, so runs at other scales don't
        // overwrite each other: German at ratio 2 ends in -de-2x.png.
        QVERIFY(names->grab().save(QStringLiteral(HUELOOM_SCREENSHOT_DIR "/hueloom-kept-names-%1-%2x.png")
                                       .arg(language)
                                       .arg(names->devicePixelRatio())));
    }
    // The translators belong to the application and outlive the window, so English is put back for
    // whatever runs next.
    installTranslators(*qApp, kEnglish);
}

// Creates the application object, then runs the private slots in the order they are declared.
QTEST_MAIN(KeptNamesTest)
#include "ui_kept_names_test.moc"
