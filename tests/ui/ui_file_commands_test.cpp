// The File, Preferences and Help commands, and the first activation, with
// the dialogs and message boxes answered as a user would answer them.
#include "window_fixture.h"
#include "tests/system_reasons.h"

#include "ui/help_viewer.h"
#include "files/os/beside_names.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <optional>

#ifndef Q_OS_WIN
#include <sys/file.h>
#endif

namespace {

const QString kInitialCaption = QStringLiteral("Hueloom") + QString(47, u' ');

using hueloom::test::Failure;

QString reason(Failure failure)
{
    return QString::fromStdString(hueloom::test::systemReason(failure));
}

// Under the test's home: the folder that holds Hueloom.INI (%APPDATA%\Hueloom
// on Windows, $XDG_CONFIG_HOME elsewhere), and the folders where Help Contents
// looks for the guide (a Windows program keeps it in its own folder only).
#ifdef Q_OS_WIN
const QString kConfig = QStringLiteral("Hueloom");
const QStringList kHelpFolders{"start", "bin"};
#else
const QString kConfig = QStringLiteral("config");
const QStringList kHelpFolders{"start", "share/hueloom", "bin"};
#endif

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class FileCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstRunAsksForAFile_data();
    void firstRunAsksForAFile();
    void everyChosenFileCanBeSavedAtOnce_data();
    void everyChosenFileCanBeSavedAtOnce();
    void currentFileFollowsEachCommand();
    void firstRunDialogShowsDotFolders();
    void nextRunLoadsTheRememberedFileAndSaves();
    void storedFileThatNoLongerOpensIsReported();
    void deletedFileIsWrittenBack();
    void aReaderOfThePreferencesDelaysNoStart();
    void saveCutOffIsFinishedAtStartAndSaid();
    void saveAsThenSaveWritesBothFiles();
    void saveSaysWhatItDidInTheStatusBar_data();
    void saveSaysWhatItDidInTheStatusBar();
    void cancelledSaveAsWritesNothing();
    void failedSaveIsReportedAndTheWindowGoesOn();
    void saveSaysWhyThePreferencesCannotBeRead_data();
    void saveSaysWhyThePreferencesCannotBeRead();
    void byteOrderMarkedPreferencesAreReadAndKept();
    void nameLineWithAnotherKeyIsReplacedOnlyWhenTheUserSays_data();
    void nameLineWithAnotherKeyIsReplacedOnlyWhenTheUserSays();
    void unrememberedFileIsNeverOverwritten();
    void refusedSaveAdvisesWhatHelps_data();
    void refusedSaveAdvisesWhatHelps();
    void failedPreferencesWriteLeavesNoStaleNameLine_data();
    void failedPreferencesWriteLeavesNoStaleNameLine();
    void fileWithoutNameLineGetsOneAdded();
    void fileHoldingANulByteIsChangedOnlyAfterAYes_data();
    void fileHoldingANulByteIsChangedOnlyAfterAYes();
    void addedLineNoticeOnlyWithAWrite();
    void newEmptiesBothBoxesOnly();
    void fileOnTheCommandLineOpensAsOpenDoes_data();
    void fileOnTheCommandLineOpensAsOpenDoes();
    void saveAsAsksBeforeReplacingAnotherFile_data();
    void saveAsAsksBeforeReplacingAnotherFile();
    void saveAsOpensInTheLoadedFilesFolder();
    void recentFilesReopenTheLastFiveOpened();
    void helpComesFromTheStartupDirectory();
    void helpIsFoundWhereTheProgramIsInstalled_data();
    void helpIsFoundWhereTheProgramIsInstalled();

private:
    QString path(const QString& name) const { return home->filePath(name); }
    void remember(const QString& file);
    QString remembered() const;
    QAction* action(TForm1& form, const char* name) const;
    void typeRedBob(Window& window);
    void breakPreferences();
    void mendPreferences();

    std::unique_ptr<QTemporaryDir> home;
};

void FileCommandsTest::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    QDir(home->path()).mkpath(kConfig);
#ifdef Q_OS_WIN
    qputenv("APPDATA", home->path().toUtf8());
#else
    qputenv("XDG_CONFIG_HOME", path(kConfig).toUtf8());
#endif
    QDir::setCurrent(home->path());
}

void FileCommandsTest::remember(const QString& file)
{
    QSettings(path(kConfig + QStringLiteral("/Hueloom.INI")), QSettings::IniFormat).setValue("File/Filename", file);
}

QString FileCommandsTest::remembered() const
{
    return QSettings(path(kConfig + QStringLiteral("/Hueloom.INI")), QSettings::IniFormat)
        .value("File/Filename", "ERROR")
        .toString();
}

QAction* FileCommandsTest::action(TForm1& form, const char* name) const
{
    auto* found = form.findChild<QAction*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

// Types Bob, selects the B and clicks Red: the preview reads red B, yellow ob.
void FileCommandsTest::typeRedBob(Window& window)
{
    QTest::keyClicks(window.entry, QStringLiteral("Bob"));
    selectWithKeys(window.entry, 0, 1);
    QTest::mouseClick(window.button(QStringLiteral("Red")), Qt::LeftButton);
    QCOMPARE(markup(window.preview->richText()), QStringLiteral("{red}B{yellow}ob"));
}

// A file where the preferences folder should be: Hueloom.INI cannot be written.
void FileCommandsTest::breakPreferences()
{
    // A file where the preferences folder should be: Hueloom.INI cannot be written.
    QVERIFY(QDir(path(kConfig)).removeRecursively());
    writeFile(path(kConfig), "not a folder");
}

void FileCommandsTest::mendPreferences()
{
    QVERIFY(QFile::remove(path(kConfig)));
    QVERIFY(QDir(home->path()).mkpath(kConfig));
}

void FileCommandsTest::firstRunAsksForAFile_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("file chosen") << true;
    QTest::newRow("dialog cancelled") << false;
}

void FileCommandsTest::firstRunAsksForAFile()
{
    QFETCH(bool, choose);
    const QString settings = path(QStringLiteral("settings.ini"));
    writeFile(settings, "a=1\r\nname=Old\r\nusername=x\r\nb=2\r\n");

    // The dialog says what it wants, and starts in the home folder.
    QString caption;
    QString folder;
    DialogAnswers answers{[&](QWidget* w) {
        caption = w->windowTitle();
        folder = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
        choose ? chooseFile(settings)(w) : cancel(w);
    }};
    Window window;
    QTRY_VERIFY(answers.allAnswered());
    QCOMPARE(answers.seen, QStringList{"OpenDialog1"});
    QCOMPARE(caption, QStringLiteral("Choose the game's settings file"));
    QCOMPARE(folder, QDir::home().absolutePath());

    // A chosen file is loaded and remembered as at any later start, so Save
    // writes it at once.
    QCOMPARE(action(window.form, "Save1")->isEnabled(), choose);
    if (!choose) {
        QCOMPARE(window.form.windowTitle().left(kInitialCaption.size()), kInitialCaption);
        QCOMPARE(remembered(), QStringLiteral("ERROR"));
        return;
    }
    QCOMPARE(window.form.windowTitle(), QStringLiteral("Hueloom Name Editor - settings.ini"));
    QCOMPARE(remembered(), settings);
    // The next open dialog starts with an empty file name field.
    QString nextFileName = QStringLiteral("<no dialog>");
    DialogAnswers reopen{[&](QWidget* w) {
        nextFileName = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        caption = w->windowTitle();
        cancel(w);
    }};
    action(window.form, "Open1")->trigger();
    QCOMPARE(nextFileName, QString());
    QCOMPARE(caption, QStringLiteral("Open"));
    // Save As proposes the chosen file; the last name line (username=) is the one replaced.
    typeRedBob(window);
    DialogAnswers saveAs{press(QMessageBox::Yes), [&](QWidget* w) {
        QCOMPARE(qobject_cast<QFileDialog*>(w)->selectedFiles().value(0), settings);
        qobject_cast<QDialog*>(w)->accept();
    }};
    action(window.form, "SaveAs2")->trigger();
    QVERIFY(saveAs.allAnswered());
    QCOMPARE(readFile(settings), QByteArray("a=1\r\nname=Old\r\nname=\x03" "B\x01ob\r\nb=2\r\n"));
    QVERIFY(action(window.form, "Save1")->isEnabled());
}

// Save is there as soon as a file is loaded and remembered, whichever
// command chose it: the player who types and presses Ctrl+S gets it written.
void FileCommandsTest::everyChosenFileCanBeSavedAtOnce_data()
{
    QTest::addColumn<QString>("command");  // none: the first-run dialog
    QTest::newRow("first-run dialog") << QString();
    QTest::newRow("Change Ini Directory") << "ChangeIniDirectory1";
    QTest::newRow("Open") << "Open1";
}

void FileCommandsTest::everyChosenFileCanBeSavedAtOnce()
{
    QFETCH(QString, command);
    const QString settings = path(QStringLiteral("settings.cfg"));
    writeFile(settings, "name=Bob\r\nservername=x\r\nvolume=3\r\n");
    // Without the first-run dialog, Save starts disabled: the stored file is gone.
    if (!command.isEmpty())
        remember(path(QStringLiteral("gone.cfg")));
    DialogAnswers startup{command.isEmpty() ? chooseFile(settings) : pressOk};
    Window window;
    QTRY_VERIFY(startup.allAnswered());
    if (!command.isEmpty()) {
        QVERIFY(!action(window.form, "Save1")->isEnabled());
        DialogAnswers choice{chooseFile(settings)};
        action(window.form, command.toLatin1().constData())->trigger();
        QVERIFY(choice.allAnswered());
    }
    QVERIFY(action(window.form, "Save1")->isEnabled());
    // Back from the dialog, the window is the player's again.
    QApplication::setActiveWindow(&window.form);
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, QStringLiteral("Al"));
    DialogAnswers question{press(QMessageBox::Yes)};
    QTest::keySequence(window.entry, QKeySequence::Save);
    QCOMPARE(readFile(settings), QByteArray("name=Bob\r\nname=Al\r\nvolume=3\r\n"));
}

// The window's file through a player's commands, from none at all to a
// next start with the stored file. After each: the caption, Save, the file
// the status bar names, and where Open and Save As start and what they
// propose. Open starts in the loaded file's folder, and proposes again a
// name that did not open, in its folder; Save As proposes the file opened or
// the last name chosen in it, in the loaded file's folder, and at start-up
// only the folder.
void FileCommandsTest::currentFileFollowsEachCommand()
{
    for (const char* folder : {"first", "second", "third", "copies", "fourth"})
        QVERIFY(QDir(home->path()).mkpath(folder));
    const QString first = path(QStringLiteral("first/game.cfg"));
    const QString second = path(QStringLiteral("second/other.cfg"));
    const QString missing = path(QStringLiteral("third/missing.cfg"));
    const QString copy = path(QStringLiteral("copies/copy.cfg"));
    const QString last = path(QStringLiteral("fourth/last.cfg"));
    const QString lastCopy = path(QStringLiteral("copies/last-copy.cfg"));
    for (const QString& file : {first, second, last})
        writeFile(file, "name=Old\r\n");

    // The player goes to the file's folder and types its name. (selectFile()
    // leaves alone a name field that has the focus, as in a dialog shown
    // before.)
    const auto typeName = [](const QString& file) {
        return [file](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            dialog->setDirectory(QFileInfo(file).absolutePath());
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(file).fileName());
            static_cast<QDialog*>(dialog)->accept();
        };
    };
    std::optional<Window> window;
    // Without Hueloom.INI, a start opens the first-run dialog.
    const auto start = [&](std::optional<DialogAnswers::Answer> firstRun) {
        std::optional<DialogAnswers> answers;
        if (firstRun)
            answers.emplace(std::initializer_list<DialogAnswers::Answer>{*firstRun});
        window.reset();
        window.emplace();
        if (firstRun) {
            QTRY_VERIFY(answers->allAnswered());
            QCOMPARE(answers->seen.value(0), QStringLiteral("OpenDialog1"));
        }
    };
    const auto run = [&](const char* command, const char* dialog,
                         std::initializer_list<DialogAnswers::Answer> answers) {
        DialogAnswers answered(answers);
        action(window->form, command)->trigger();
        QVERIFY(answered.allAnswered());
        QCOMPARE(answered.seen.value(0), QString::fromLatin1(dialog));
    };
    // Under the test's folder, or the user's home (~), where the first-run dialog starts.
    const auto shown = [&](const QString& file) {
        if (file.isEmpty() || file == QDir::homePath())
            return file.isEmpty() ? file : QStringLiteral("~");
        return QDir(home->path()).relativeFilePath(file);
    };
    // The dialog's caption, its folder and the name it proposes; cancelled.
    const auto proposal = [&](const char* command) {
        QString seen = QStringLiteral("<no dialog>");
        DialogAnswers probe{[&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            seen = dialog->windowTitle() + " in " + shown(dialog->directory().absolutePath()) + ": " +
                   dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            cancel(w);
        }};
        action(window->form, command)->trigger();
        return seen;
    };

    const QString none;
    const QString kFirstCaption = QStringLiteral("<first caption>");
    const QString editor = QStringLiteral("Hueloom Name Editor - ");
    struct Step {
        const char* name;
        std::function<void()> command;
        QString caption;
        bool saveEnabled;
        QString barFile;  // relative to home; none: nothing loaded
        QString open;     // caption in folder: proposed name
        QString saveAs;
    };
    const Step steps[] = {
        {"start with no file, first-run dialog cancelled", [&] { start(cancel); },
         kFirstCaption, false, none, "Open in ~: ", "Save As in ~: "},
        {"next start, first-run choice of a file", [&] { start(typeName(first)); },
         editor + "game.cfg", true, "first/game.cfg", "Open in first: ", "Save As in first: game.cfg"},
        {"Open of a good file", [&] { run("Open1", "OpenDialog1", {typeName(second)}); },
         editor + "other.cfg", true, "second/other.cfg", "Open in second: ", "Save As in second: other.cfg"},
        {"Open of a file that fails to load", [&] { run("Open1", "OpenDialog1", {typeName(missing), pressOk}); },
         editor + "other.cfg", true, "second/other.cfg", "Open in third: missing.cfg", "Save As in second: other.cfg"},
        {"Save As", [&] { run("SaveAs2", "SaveDialog1", {typeName(copy)}); },
         editor + "other.cfg", true, "second/other.cfg", "Open in third: missing.cfg", "Save As in second: copy.cfg"},
        {"Change Ini Directory", [&] { run("ChangeIniDirectory1", "OpenDialog1", {typeName(last)}); },
         editor + "last.cfg", true, "fourth/last.cfg", "Open in fourth: ", "Save As in fourth: last.cfg"},
        {"Save As to another folder", [&] { run("SaveAs2", "SaveDialog1", {typeName(lastCopy)}); },
         editor + "last.cfg", true, "fourth/last.cfg", "Open in fourth: ", "Save As in fourth: last-copy.cfg"},
        {"next start, the stored file", [&] { start(std::nullopt); },
         kFirstCaption, true, "fourth/last.cfg", "Open in fourth: ", "Save As in fourth: "},
    };
    for (const Step& step : steps) {
        step.command();
        if (QTest::currentTestFailed())
            return;
        const QString title = window->form.windowTitle();
        const QStringList observed{
            step.name,
            title.startsWith(kInitialCaption) ? kFirstCaption : title,
            action(window->form, "Save1")->isEnabled() ? "Save enabled" : "Save disabled",
            shown(QDir::fromNativeSeparators(window->form.statusBar()->findChild<QLabel*>("CurrentName")->toolTip())),
            proposal("Open1"),
            proposal("SaveAs2"),
        };
        const QStringList expected{step.name, step.caption, step.saveEnabled ? "Save enabled" : "Save disabled",
                                   step.barFile, step.open, step.saveAs};
        // One line each, so that a failure names its step.
        QCOMPARE(observed.join(" | "), expected.join(" | "));
    }
}

// Linux games keep their settings in dot-folders: the first-run dialog
// lists them, so the player finds ~/.mygame/ by looking.
void FileCommandsTest::firstRunDialogShowsDotFolders()
{
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral(".mygame")));
    const QString settings = path(QStringLiteral(".mygame/settings.cfg"));
    writeFile(settings, "name=Old\r\n");
    QStringList listed;
    DialogAnswers answers{[&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        dialog->setDirectory(home->path());
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        for (int wait = 0; view && wait < 100 && !listed.contains(".mygame"); ++wait) {
            QTest::qWait(20);
            listed.clear();
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        }
        // As the player does: the folder's name, the file's, and Enter.
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        fileName->clear();
        QTest::keyClicks(fileName, QStringLiteral(".mygame/settings.cfg"));
        QTest::keyClick(fileName, Qt::Key_Return);
    }};
    Window window;
    QTRY_VERIFY(answers.allAnswered());
    QVERIFY2(listed.contains(".mygame"), qPrintable(listed.join(", ")));
    QCOMPARE(remembered(), settings);
}

void FileCommandsTest::nextRunLoadsTheRememberedFileAndSaves()
{
    const QString settings = path(QStringLiteral("game.cfg"));
    writeFile(settings, "seta x \"1\"\r\nname=Old\xE3\r\nfov=90\r\n");
    remember(settings);

    DialogAnswers none{};
    Window window;
    QVERIFY(action(window.form, "Save1")->isEnabled());
    QCOMPARE(window.form.windowTitle().left(kInitialCaption.size()), kInitialCaption);

    typeRedBob(window);
    window.preview->select(1, 2);
    action(window.form, "Save1")->trigger();
    QCOMPARE(readFile(settings), QByteArray("seta x \"1\"\r\nname=\x03" "B\x01ob\r\nfov=90\r\n"));
    // The clipboard holds what was read, the preview its caret at the start.
    QCOMPARE(clipboardMarkup(), QStringLiteral("{red}B{yellow}ob"));
    QCOMPARE(window.preview->selectionStart(), 0);
    QCOMPARE(window.preview->selectionLength(), 0);
    QVERIFY(none.seen.isEmpty());
}

// Deleted while it was open (the game's own reset, say): Save writes it back
// whole, from the lines it had.
void FileCommandsTest::deletedFileIsWrittenBack()
{
    const QString settings = path(QStringLiteral("game.cfg"));
    writeFile(settings, "a=1\r\nname=Old\r\n");
    remember(settings);
    DialogAnswers none{};
    Window window;
    QVERIFY(QFile::remove(settings));

    typeRedBob(window);
    QTest::keyClick(window.entry, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(readFile(settings), QByteArray("a=1\r\nname=\x03" "B\x01ob\r\n"));
    QVERIFY2(none.seen.isEmpty(), qPrintable(none.seen.join('\n')));
}

void FileCommandsTest::storedFileThatNoLongerOpensIsReported()
{
    const QString missing = path(QStringLiteral("gone.cfg"));
    remember(missing);

    DialogAnswers answers{pressOk};
    Window window;
    QTRY_VERIFY(answers.allAnswered());
    QCOMPARE(answers.seen, QStringList{"Hueloom: Cannot open file " + QDir::toNativeSeparators(missing) + ": " + reason(Failure::MissingFile) + "."});
    QVERIFY(!action(window.form, "Save1")->isEnabled());
    QTest::keyClicks(window.entry, QStringLiteral("Al"));
    QCOMPARE(markup(window.preview->richText()), QStringLiteral("{yellow}Al"));
}

// A program that only reads Hueloom.INI (a backup, `flock -s`) holds a
// shared lock on it: the window still starts at once with the stored file.
void FileCommandsTest::aReaderOfThePreferencesDelaysNoStart()
{
#ifdef Q_OS_WIN
    QSKIP("a reader's shared flock is POSIX");
#else
    const QString settings = path(QStringLiteral("game.cfg"));
    writeFile(settings, "name=Old\r\n");
    // Listed already, so the start has nothing to write.
    QFile ini(path(kConfig + QStringLiteral("/Hueloom.INI")));
    writeFile(ini.fileName(), "[File]\nFilename=" + settings.toUtf8() + "\n[Recent Files]\nFile1=" + settings.toUtf8() + "\n");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(::flock(ini.handle(), LOCK_SH), 0);

    QElapsedTimer started;
    started.start();
    DialogAnswers none{};
    Window window;
    QVERIFY2(started.elapsed() < 2000, qPrintable(QString::number(started.elapsed())));
    QVERIFY(action(window.form, "Save1")->isEnabled());
    QVERIFY(none.seen.isEmpty());
#endif
}

void FileCommandsTest::saveCutOffIsFinishedAtStartAndSaid()
{
    // A write in place killed after it set the new length: both copies whole.
    const QString settings = path(QStringLiteral("game.cfg"));
    writeFile(settings, QByteArray("a=1\r\nname=Old\r\n\0\0", 17));
    const QString stem = path(QString::fromStdString(hueloom::os::ourPrefixFor(std::string_view("game.cfg"))) + "0badcafe");
    QVERIFY(plantCutSave(settings, stem, "a=1\r\nname=Bobby\r\n", "a=1\r\nname=Old\r\n"));
    remember(settings);

    DialogAnswers answers{pressOk};
    Window window;
    QTRY_VERIFY(answers.allAnswered());
    QVERIFY2(answers.seen.value(0).contains(QStringLiteral("was cut off before it ended; it has been finished")),
             qPrintable(answers.seen.value(0)));
    QCOMPARE(readFile(settings), QByteArray("a=1\r\nname=Bobby\r\n"));
    QCOMPARE(QDir(home->path()).entryList(QStringList{QStringLiteral(".~hueloom-*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

void FileCommandsTest::saveAsThenSaveWritesBothFiles()
{
    const QString opened = path(QStringLiteral("opened.cfg"));
    const QString copy = path(QStringLiteral("copy.cfg"));
    writeFile(opened, "x=1\r\nname=Old\r\n");
    remember(opened);

    Window window;
    typeRedBob(window);
    DialogAnswers answers{chooseFile(copy)};
    action(window.form, "SaveAs2")->trigger();
    QVERIFY(answers.allAnswered());
    const QByteArray expected("x=1\r\nname=\x03" "B\x01ob\r\n");
    QCOMPARE(readFile(copy), expected);
    QCOMPARE(readFile(opened), QByteArray("x=1\r\nname=Old\r\n"));

    // Save still goes to the remembered file, not to the Save As one.
    action(window.form, "Save1")->trigger();
    QCOMPARE(readFile(opened), expected);
    QCOMPARE(remembered(), opened);
}

// Save's keys say in the status bar what they did: that the file was
// saved, the same name again too, or, with no file to save to, how to open one.
void FileCommandsTest::saveSaysWhatItDidInTheStatusBar_data()
{
    QTest::addColumn<QByteArray>("file");  // none: no file is chosen at the first start
    QTest::addColumn<bool>("saveAsFirst");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<QString>("message");
    const QString noFile = QStringLiteral("No settings file is open: choose one with File > Open (%1)")
                               .arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText));
    QTest::newRow("a new name") << QByteArray("a=1\r\nname=Old\r\n") << false
                                << QByteArray("a=1\r\nname=Bob\r\n") << "Saved to game.cfg";
    QTest::newRow("the name the file holds") << QByteArray("a=1\r\nname=Bob\r\n") << false
                                             << QByteArray("a=1\r\nname=Bob\r\n") << "Saved to game.cfg";
    QTest::newRow("no file loaded") << QByteArray() << false << QByteArray("<missing>") << noFile;
    QTest::newRow("no file loaded, a copy saved as") << QByteArray() << true << QByteArray("<missing>") << noFile;
}

void FileCommandsTest::saveSaysWhatItDidInTheStatusBar()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, saveAsFirst);
    const QString settings = path(QStringLiteral("game.cfg"));
    if (!file.isEmpty()) {
        writeFile(settings, file);
        remember(settings);
    }
    DialogAnswers startup{cancel};
    Window window;
    if (file.isEmpty())
        QTRY_VERIFY(startup.allAnswered());
    QApplication::setActiveWindow(&window.form);
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    QTest::keyClicks(window.entry, QStringLiteral("Bob"));
    if (saveAsFirst) {
        DialogAnswers saveAs{chooseFile(path(QStringLiteral("copy.cfg")))};
        action(window.form, "SaveAs2")->trigger();
        QVERIFY(saveAs.allAnswered());
        QApplication::setActiveWindow(&window.form);
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
    }
    // Twice: the second time says it again.
    for (int i = 0; i < 2; ++i) {
        window.form.statusBar()->clearMessage();
        QTest::keySequence(window.entry, QKeySequence::Save);
        QTEST(window.form.statusBar()->currentMessage(), "message");
    }
    QTEST(readFile(settings), "fileAfter");
}

void FileCommandsTest::cancelledSaveAsWritesNothing()
{
    remember(QStringLiteral("ERROR"));
    // "ERROR" stored by hand reads as no file: the open dialog comes, cancelled.
    DialogAnswers answers{cancel};
    Window window;
    QTRY_VERIFY(answers.allAnswered());

    DialogAnswers saveAs{cancel};
    action(window.form, "SaveAs2")->trigger();
    QVERIFY(saveAs.allAnswered());
    QVERIFY(!action(window.form, "Save1")->isEnabled());
    QCOMPARE(QDir(home->path()).entryList(QDir::Files), QStringList());
}

void FileCommandsTest::failedSaveIsReportedAndTheWindowGoesOn()
{
    QDir(home->path()).mkpath(QStringLiteral("game"));
    const QString settings = path(QStringLiteral("game/settings.cfg"));
    writeFile(settings, "name=Old\r\n");
    remember(settings);

    Window window;
    typeRedBob(window);
    // A folder in the file's place; the file's own folder stays, as the
    // window watches it.
    QVERIFY(QFile::remove(settings));
    QVERIFY(QDir().mkdir(settings));

    DialogAnswers answers{pressOk};
    action(window.form, "Save1")->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.seen, QStringList{"Hueloom: Cannot create file " + QDir::toNativeSeparators(settings) + ": not a regular file."});

    // The window keeps working, and the buffer still holds the name line.
    const QString elsewhere = path(QStringLiteral("elsewhere.cfg"));
    DialogAnswers saveAs{chooseFile(elsewhere)};
    action(window.form, "SaveAs2")->trigger();
    QCOMPARE(readFile(elsewhere), QByteArray("name=\x03" "B\x01ob\r\n"));
}

// Hueloom.INI changed while the window is open.
void FileCommandsTest::saveSaysWhyThePreferencesCannotBeRead_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reason");  // none: the save goes through

    QTest::newRow("deleted") << "delete" << reason(Failure::MissingFile);
    QTest::newRow("a folder now") << "folder" << "not a regular file";
    QTest::newRow("a byte order mark first") << "mark" << QString();
}

void FileCommandsTest::saveSaysWhyThePreferencesCannotBeRead()
{
    QFETCH(QString, change);
    QFETCH(QString, reason);
    const QString settings = path(QStringLiteral("game.cfg"));
    const QString ini = path(kConfig + QStringLiteral("/Hueloom.INI"));
    writeFile(settings, "a=1\r\nname=Old\r\n");
    remember(settings);
    Window window;
    typeRedBob(window);

    QVERIFY(QFile::remove(ini));
    if (change == "folder")
        QVERIFY(QDir().mkpath(ini));
    if (change == "mark")
        writeFile(ini, "\xEF\xBB\xBF[File]\r\nFilename=" + settings.toUtf8() + "\r\n");
    DialogAnswers save{pressOk};
    action(window.form, "Save1")->trigger();
    if (reason.isEmpty()) {
        QVERIFY2(save.seen.isEmpty(), qPrintable(save.seen.join('\n')));
        QCOMPARE(readFile(settings), QByteArray("a=1\r\nname=\x03" "B\x01ob\r\n"));
        return;
    }
    QCOMPARE(save.seen, QStringList{"Hueloom: Not saved: Save writes to the file that " + QDir::toNativeSeparators(ini) +
                                    " names, and it cannot be read: " + reason + ". To save into " +
                                    QDir::toNativeSeparators(settings) + ", choose it with File > Save As."});
    QCOMPARE(readFile(settings), QByteArray("a=1\r\nname=Old\r\n"));
}

// A byte order mark before [File]: the start-up reads the path behind it,
// and an Open stores the new path in that section, the mark kept.
void FileCommandsTest::byteOrderMarkedPreferencesAreReadAndKept()
{
    const QString first = path(QStringLiteral("first.cfg"));
    const QString second = path(QStringLiteral("second.cfg"));
    const QString ini = path(kConfig + QStringLiteral("/Hueloom.INI"));
    writeFile(first, "name=One\r\n");
    writeFile(second, "name=Two\r\n");
    writeFile(ini, "\xEF\xBB\xBF[File]\r\nFilename=" + first.toUtf8() + "\r\n");

    // An open dialog here would mean the stored path was not read.
    std::optional<DialogAnswers> startup(std::in_place, std::initializer_list<DialogAnswers::Answer>{cancel});
    Window window;
    QVERIFY2(startup->seen.isEmpty(), qPrintable(startup->seen.join('\n')));
    QVERIFY(action(window.form, "Save1")->isEnabled());
    startup.reset();

    DialogAnswers open{chooseFile(second)};
    action(window.form, "Open1")->trigger();
    QVERIFY(open.allAnswered());
    // The recent files follow in a section of their own.
    const QByteArray written = readFile(ini);
    QVERIFY2(written.startsWith("\xEF\xBB\xBF[File]\r\nFilename=" + second.toUtf8() + "\r\n[Recent Files]\r\n"),
             written.constData());
    QCOMPARE(written.count("[File]"), 1);
}

// The last line that contains "name=" is the name line, whatever its key;
// the user sees that line and decides.
// The question shows the line Save replaces and, when there is one, the
// name= line a player takes for the name, which stays.
void FileCommandsTest::nameLineWithAnotherKeyIsReplacedOnlyWhenTheUserSays_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("kept");  // none: the file has no name= line
    QTest::newRow("yes saves") << true << QByteArray("name=Old\r\nservername=My Server\r\n") << "name=Old";
    QTest::newRow("no writes nothing") << false << QByteArray("name=Old\r\nservername=My Server\r\n") << "name=Old";
    QTest::newRow("the later of two name= lines") << true
        << QByteArray("name=A\r\nx=1\r\nname=Old\r\nservername=My Server\r\n") << "name=Old";
    QTest::newRow("no name= line") << true << QByteArray("a=1\r\nservername=My Server\r\n") << QString();
}

void FileCommandsTest::nameLineWithAnotherKeyIsReplacedOnlyWhenTheUserSays()
{
    QFETCH(bool, yes);
    QFETCH(QByteArray, before);
    QFETCH(QString, kept);
    const QString settings = path(QStringLiteral("game.cfg"));
    const QByteArray replaced = before.left(before.indexOf("servername=")) + "name=\x03" "B\x01ob\r\n";
    writeFile(settings, before);
    remember(settings);
    Window window;
    typeRedBob(window);

    DialogAnswers save{press(yes ? QMessageBox::Yes : QMessageBox::No)};
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QTest::keySequence(window.entry, QKeySequence::Save);
    QCOMPARE(save.seen.size(), 1);
    const QString question = save.seen[0];
    QVERIFY2(question.contains("\n\nservername=My Server\n\n"), qPrintable(question));
    if (kept.isEmpty())
        QVERIFY2(!question.contains("stays"), qPrintable(question));
    else
        QVERIFY2(question.contains("stays as it is:\n\n" + kept + "\n\n") &&
                     question.indexOf("servername=") < question.indexOf("\n" + kept),
                 qPrintable(question));
    QCOMPARE(readFile(settings), yes ? replaced : before);

    // After a No the lines are as loaded, so the next save asks again; after
    // a Yes the line is the name line.
    DialogAnswers again{press(QMessageBox::Yes), pressOk};
    action(window.form, "Save1")->trigger();
    QCOMPARE(again.seen.size(), yes ? 0 : 1);
    QCOMPARE(readFile(settings), replaced);
}

void FileCommandsTest::unrememberedFileIsNeverOverwritten()
{
    const QString first = path(QStringLiteral("first.cfg"));
    const QString second = path(QStringLiteral("second.cfg"));
    writeFile(first, "first=1\r\nname=One\r\n");
    writeFile(second, "second=2\r\nname=Two\r\n");
    remember(first);

    Window window;
    breakPreferences();

    DialogAnswers open{chooseFile(second), pressOk};
    action(window.form, "Open1")->trigger();
    QVERIFY(open.allAnswered());
    QCOMPARE(open.seen.value(1), "Hueloom: Unable to write to Hueloom.INI: " + reason(Failure::FileInFolderPlace) + ".");
    QCOMPARE(window.form.windowTitle().left(kInitialCaption.size()), kInitialCaption);

    // Hueloom.INI could not follow, so Save must not put second.cfg's lines into first.cfg.
    mendPreferences();
    remember(first);
    typeRedBob(window);
    DialogAnswers save{pressOk};
    action(window.form, "Save1")->trigger();
    QVERIFY(save.allAnswered());
    QVERIFY2(save.seen.value(0).contains("Not saved"), qPrintable(save.seen.value(0)));
    QCOMPARE(readFile(first), QByteArray("first=1\r\nname=One\r\n"));
    QCOMPARE(readFile(second), QByteArray("second=2\r\nname=Two\r\n"));
}

void FileCommandsTest::refusedSaveAdvisesWhatHelps_data()
{
    QTest::addColumn<bool>("loadFails");
    QTest::addColumn<bool>("saveAsFirst");
    QTest::addColumn<QString>("advice");

    // Save As writes the open file's settings where the user wants them;
    // once it has, or with nothing open, only Open makes Save write a file.
    QTest::newRow("after an Open whose preferences write failed") << false << false << "File > Save As.";
    QTest::newRow("right after a Save As") << false << true << "File > Open.";
    QTest::newRow("nothing loaded") << true << true << "File > Open first.";
}

void FileCommandsTest::refusedSaveAdvisesWhatHelps()
{
    QFETCH(bool, loadFails);
    QFETCH(bool, saveAsFirst);
    QFETCH(QString, advice);
    const QString first = path(QStringLiteral("first.cfg"));
    const QString second = path(QStringLiteral("second.cfg"));
    writeFile(first, "name=One\r\n");
    writeFile(second, "name=Two\r\n");
    remember(first);
    if (loadFails)
        QVERIFY(QFile::remove(first));

    std::optional<DialogAnswers> cannotOpen;
    if (loadFails)
        cannotOpen.emplace(std::initializer_list<DialogAnswers::Answer>{pressOk});
    Window window;
    if (loadFails) {
        QTRY_VERIFY(cannotOpen->allAnswered());
    } else {
        breakPreferences();
        DialogAnswers open{chooseFile(second), pressOk};
        action(window.form, "Open1")->trigger();
        QVERIFY(open.allAnswered());
        mendPreferences();
        remember(first);
    }
    typeRedBob(window);
    if (saveAsFirst) {
        DialogAnswers saveAs{chooseFile(path(QStringLiteral("copy.cfg")))};
        action(window.form, "SaveAs2")->trigger();
        QVERIFY(saveAs.allAnswered());
    }

    DialogAnswers save{pressOk, pressOk};
    action(window.form, "Save1")->trigger();
    QCOMPARE(save.seen.size(), 1);
    QVERIFY2(save.seen[0].startsWith("Hueloom: Not saved:"), qPrintable(save.seen[0]));
    QVERIFY2(save.seen[0].endsWith(advice), qPrintable(save.seen[0]));
    QVERIFY(!QFile::exists(first) || readFile(first) == "name=One\r\n");
}

// After Open loaded second.cfg, Hueloom.INI could not be written. The name
// line index must still be second.cfg's, not the one left from first.cfg,
// where second.cfg holds another line.
void FileCommandsTest::failedPreferencesWriteLeavesNoStaleNameLine_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("a line with name= in it") << QByteArray("a=1\r\nservername=keep\r\nb=2\r\nname=Two\r\n")
                                              << QByteArray("a=1\r\nservername=keep\r\nb=2\r\nname=\x03" "B\x01ob\r\n");
    QTest::newRow("a line without it") << QByteArray("a=1\r\nkeep=1\r\nname=Two\r\n")
                                       << QByteArray("a=1\r\nkeep=1\r\nname=\x03" "B\x01ob\r\n");
}

void FileCommandsTest::failedPreferencesWriteLeavesNoStaleNameLine()
{
    QFETCH(QByteArray, second);
    const QString first = path(QStringLiteral("first.cfg"));
    const QString secondPath = path(QStringLiteral("second.cfg"));
    writeFile(first, "x=1\r\nname=One\r\n");
    writeFile(secondPath, second);
    remember(first);

    Window window;
    breakPreferences();
    DialogAnswers open{chooseFile(secondPath), pressOk};
    action(window.form, "Open1")->trigger();
    QVERIFY(open.allAnswered());
    QCOMPARE(open.seen.value(1), "Hueloom: Unable to write to Hueloom.INI: " + reason(Failure::FileInFolderPlace) + ".");

    typeRedBob(window);
    const QString copy = path(QStringLiteral("copy.cfg"));
    // Only the save dialog: no notice of an added line.
    DialogAnswers saveAs{chooseFile(copy), pressOk};
    action(window.form, "SaveAs2")->trigger();
    QCOMPARE(saveAs.seen, QStringList{"SaveDialog1"});
    QTEST(readFile(copy), "saved");
}

void FileCommandsTest::fileWithoutNameLineGetsOneAdded()
{
    const QString settings = path(QStringLiteral("plain.cfg"));
    writeFile(settings, "a=1\r\nb=2\r\n");
    remember(settings);

    Window window;
    typeRedBob(window);
    DialogAnswers answers{pressOk};
    action(window.form, "Save1")->trigger();
    QVERIFY(answers.allAnswered());
    QVERIFY2(answers.seen.value(0).contains("added"), qPrintable(answers.seen.value(0)));
    QCOMPARE(readFile(settings), QByteArray("a=1\r\nb=2\r\nname=\x03" "B\x01ob\r\n"));

    // The added line is the name line from now on: a second save replaces it.
    DialogAnswers quiet{};
    action(window.form, "Save1")->trigger();
    QVERIFY(quiet.seen.isEmpty());
    QCOMPARE(readFile(settings), QByteArray("a=1\r\nb=2\r\nname=\x03" "B\x01ob\r\n"));
}

// A NUL byte is in no text settings file: Save, and Save As over the loaded
// file, ask before changing it. Enter takes the default, No, which leaves the
// file byte for byte and says nothing more; Y writes it as any Save does.
void FileCommandsTest::fileHoldingANulByteIsChangedOnlyAfterAYes_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Save, Enter") << false << false;
    QTest::newRow("Save, Y") << false << true;
    QTest::newRow("Save As over it, Enter") << true << false;
    QTest::newRow("Save As over it, Y") << true << true;
}

void FileCommandsTest::fileHoldingANulByteIsChangedOnlyAfterAYes()
{
    QFETCH(bool, saveAs);
    QFETCH(bool, yes);
    const QString settings = path(QStringLiteral("binary.cfg"));
    const QByteArray before("\x7F" "ELF\0\x01\r\rname=x\nz\0", 17);
    writeFile(settings, before);
    remember(settings);
    Window window;
    typeRedBob(window);

    const DialogAnswers::Answer key = [yes](QWidget* w) {
        QVERIFY(qobject_cast<QMessageBox*>(w));
        QTest::keyClick(w, yes ? Qt::Key_Y : Qt::Key_Return);
    };
    std::optional<DialogAnswers> answers;
    if (saveAs) {
        answers.emplace(std::initializer_list<DialogAnswers::Answer>{chooseFile(settings), key, pressOk});
        action(window.form, "SaveAs2")->trigger();
    } else {
        answers.emplace(std::initializer_list<DialogAnswers::Answer>{key, pressOk});
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        QTest::keySequence(window.entry, QKeySequence::Save);
    }
    QTRY_COMPARE(answers->seen.size(), saveAs ? 2 : 1);
    const QString question = answers->seen.last();
    QVERIFY2(question.contains(QStringLiteral("binary.cfg holds a NUL byte")) &&
                 question.endsWith(QStringLiteral("Save the name into it all the same?")),
             qPrintable(question));
    QTest::qWait(200);
    QCOMPARE(answers->seen.size(), saveAs ? 2 : 1);
    QCOMPARE(readFile(settings),
             yes ? QByteArray("\x7F" "ELF\0\x01\r\n\r\nname=\x03" "B\x01ob\r\nz\0", 24) : before);
    QCOMPARE(window.form.statusBar()->currentMessage().startsWith(QStringLiteral("Saved")), yes);
}

// The notice says what a write did, so a cancelled Save As and a refused
// Save show none; the first write that carries the added line does.
void FileCommandsTest::addedLineNoticeOnlyWithAWrite()
{
    const QString settings = path(QStringLiteral("plain.cfg"));
    writeFile(settings, "a=1\r\n");
    remember(settings);
    Window window;
    typeRedBob(window);

    {
        DialogAnswers cancelled{cancel, pressOk};
        action(window.form, "SaveAs2")->trigger();
        QCOMPARE(cancelled.seen, QStringList{"SaveDialog1"});
    }
    remember(path(QStringLiteral("another.cfg")));
    {
        DialogAnswers refused{pressOk, pressOk};
        action(window.form, "Save1")->trigger();
        QCOMPARE(refused.seen.size(), 1);
        QVERIFY2(refused.seen[0].contains("Not saved"), qPrintable(refused.seen[0]));
    }
    remember(settings);
    DialogAnswers written{pressOk, pressOk};
    action(window.form, "Save1")->trigger();
    QCOMPARE(written.seen.size(), 1);
    QVERIFY2(written.seen[0].contains("added as its last line"), qPrintable(written.seen[0]));
    QCOMPARE(readFile(settings), QByteArray("a=1\r\nname=\x03" "B\x01ob\r\n"));
}

void FileCommandsTest::newEmptiesBothBoxesOnly()
{
    const QString settings = path(QStringLiteral("keep.cfg"));
    writeFile(settings, "name=Keep\r\n");
    remember(settings);
    Window window;
    typeRedBob(window);
    window.chooseItem(0);

    action(window.form, "New1")->trigger();
    QCOMPARE(window.entry->text(), QString());
    QCOMPARE(window.preview->text(), QString());
    QVERIFY(action(window.form, "Save1")->isEnabled());
    QCOMPARE(window.pickedCharacter->text(), QStringLiteral("Ç"));
    QCOMPARE(readFile(settings), QByteArray("name=Keep\r\n"));
}

// `hueloom FILE`: the file is opened as File > Open opens it, in place of
// the stored one, and a file that cannot be read is told the same way.
void FileCommandsTest::fileOnTheCommandLineOpensAsOpenDoes_data()
{
    QTest::addColumn<bool>("readable");
    QTest::newRow("a settings file") << true;
    QTest::newRow("a missing file") << false;
}

void FileCommandsTest::fileOnTheCommandLineOpensAsOpenDoes()
{
    QFETCH(bool, readable);
    const QString stored = path(QStringLiteral("stored.cfg"));
    writeFile(stored, "name=Stored\r\n");
    remember(stored);
    const QString named = path(QStringLiteral("named.cfg"));
    if (readable)
        writeFile(named, "a=1\r\nname=Old\r\n");

    DialogAnswers answers{pressOk};
    TForm1 form;
    form.openAtStart(named);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (!readable) {
        QTRY_VERIFY(answers.allAnswered());
        QCOMPARE(answers.seen.value(0), "Hueloom: Cannot open file " + QDir::toNativeSeparators(named) + ": " + reason(Failure::MissingFile) + ".");
        QVERIFY(!action(form, "Save1")->isEnabled());
        QCOMPARE(remembered(), stored);
        return;
    }
    QTRY_COMPARE(form.windowTitle(), QStringLiteral("Hueloom Name Editor - named.cfg"));
    QVERIFY(answers.seen.isEmpty());
    QVERIFY(action(form, "Save1")->isEnabled());
    QCOMPARE(remembered(), named);
    auto* entry = form.findChild<RichEdit*>(QStringLiteral("RichEdit2"));
    QTest::keyClicks(entry, QStringLiteral("Al"));
    QTest::keySequence(entry, QKeySequence::Save);
    QCOMPARE(readFile(named), QByteArray("a=1\r\nname=Al\r\n"));
    QCOMPARE(readFile(stored), QByteArray("name=Stored\r\n"));
}

// Save As onto another file that exists asks first, as the dialog does
// elsewhere: No goes back to the dialog, Yes replaces the file. The loaded
// file itself and a new file are written without a question.
void FileCommandsTest::saveAsAsksBeforeReplacingAnotherFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray saved("x=1\r\nname=\x03" "B\x01ob\r\n");
    QTest::newRow("another file, No") << "other.cfg" << true << false << QByteArray("keep me\r\n");
    QTest::newRow("another file, Yes") << "other.cfg" << true << true << saved;
    QTest::newRow("the loaded file") << "opened.cfg" << false << false << saved;
    QTest::newRow("a new file") << "new.cfg" << false << false << saved;
}

void FileCommandsTest::saveAsAsksBeforeReplacingAnotherFile()
{
    QFETCH(QString, target);
    QFETCH(bool, asked);
    QFETCH(bool, replace);
    const QString opened = path(QStringLiteral("opened.cfg"));
    writeFile(opened, "x=1\r\nname=Old\r\n");
    writeFile(path(QStringLiteral("other.cfg")), "keep me\r\n");
    remember(opened);

    Window window;
    typeRedBob(window);
    const auto answer = [](QMessageBox::StandardButton button) {
        return [button](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(button)->click(); };
    };
    std::optional<DialogAnswers> answers;
    if (!asked)
        answers.emplace(std::initializer_list<DialogAnswers::Answer>{chooseFile(path(target))});
    else if (replace)
        answers.emplace(std::initializer_list<DialogAnswers::Answer>{chooseFile(path(target)), answer(QMessageBox::Yes)});
    else
        answers.emplace(std::initializer_list<DialogAnswers::Answer>{chooseFile(path(target)), answer(QMessageBox::No), cancel});
    QTest::keySequence(window.entry, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QVERIFY(answers->allAnswered());
    if (asked) {
        QCOMPARE(answers->seen.value(1), QStringLiteral("Save As: other.cfg already exists.\nDo you want to replace it?"));
        if (!replace)
            QCOMPARE(answers->seen.value(2), QStringLiteral("SaveDialog1"));
    } else {
        QCOMPARE(answers->seen, QStringList{"SaveDialog1"});
    }
    QTEST(readFile(path(target)), "expected");
}

void FileCommandsTest::saveAsOpensInTheLoadedFilesFolder()
{
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral("game")));
    const QString settings = path(QStringLiteral("game/settings.cfg"));
    writeFile(settings, "name=Old\r\n");
    remember(settings);

    Window window;
    QString folder;
    DialogAnswers answers{[&](QWidget* w) {
        folder = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
        cancel(w);
    }};
    action(window.form, "SaveAs2")->trigger();
    QVERIFY(answers.allAnswered());
    QCOMPARE(folder, path(QStringLiteral("game")));
}

// File > Recent Files, by the keyboard: the last five files opened, newest
// first; a missing one is shown but cannot be chosen; Clear List empties it.
void FileCommandsTest::recentFilesReopenTheLastFiveOpened()
{
    QStringList files;
    for (int i = 1; i <= 6; ++i) {
        files << path(QStringLiteral("game%1.cfg").arg(i));
        writeFile(files.back(), "name=Game" + QByteArray::number(i) + "\r\n");
    }
    remember(files[0]);
    Window window;
    for (int i = 1; i < 6; ++i) {
        DialogAnswers open{chooseFile(files[i])};
        action(window.form, "Open1")->trigger();
        QVERIFY(open.allAnswered());
    }
    QVERIFY(QFile::remove(files[4]));
    // The offscreen platform leaves the closed dialog active.
    QApplication::setActiveWindow(&window.form);
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();

    const auto openRecentFiles = [&]() -> QMenu* {
        QTest::keyClick(window.entry, Qt::Key_F, Qt::AltModifier);
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
            return nullptr;
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F);
        const bool opened = QTest::qWaitFor([] { return QApplication::activePopupWidget()->objectName() == "RecentFiles1"; });
        return opened ? qobject_cast<QMenu*>(QApplication::activePopupWidget()) : nullptr;
    };
    QMenu* recent = openRecentFiles();
    QVERIFY(recent);
    // Each item: its access key, and the path, shortened in its middle if
    // long, and whole in its hint.
    const QList<QAction*> items = recent->actions();
    QCOMPARE(items.size(), 7);
    QStringList shown;
    for (QAction* item : items.mid(0, 5)) {
        QVERIFY(item->text().startsWith(QStringLiteral("&%1 ").arg(shown.size() + 1)));
        QVERIFY2(item->text().endsWith(item->toolTip()) || item->text().contains(u'…'), qPrintable(item->text()));
        shown << item->toolTip() + (item->isEnabled() ? "" : " (disabled)");
    }
    QCOMPARE(shown, (QStringList{QDir::toNativeSeparators(files[5]), QDir::toNativeSeparators(files[4]) + " (disabled)",
                                 QDir::toNativeSeparators(files[3]), QDir::toNativeSeparators(files[2]),
                                 QDir::toNativeSeparators(files[1])}));
    QVERIFY(items[5]->isSeparator());
    QCOMPARE(items[6]->text(), QStringLiteral("&Clear List"));
    QTest::keyClick(recent, Qt::Key_3);
    QTRY_COMPARE(window.form.windowTitle(), QStringLiteral("Hueloom Name Editor - game4.cfg"));
    QCOMPARE(remembered(), files[3]);
    QVERIFY(action(window.form, "Save1")->isEnabled());

    recent = openRecentFiles();
    QVERIFY(recent);
    QCOMPARE(recent->actions().value(0)->toolTip(), QDir::toNativeSeparators(files[3]));
    QTest::keyClick(recent, Qt::Key_C);
    // The list has a section of its own; [File] stays as it was.
    recent = openRecentFiles();
    QVERIFY(recent);
    QCOMPARE(recent->actions().value(0)->text(), QStringLiteral("No recent files"));
    QTest::keyClick(recent, Qt::Key_Escape);
    QCOMPARE(remembered(), files[3]);
}

void FileCommandsTest::helpComesFromTheStartupDirectory()
{
    writeFile(path(QStringLiteral("help1.hlp")), "# Guide\n\nPick a colour.\n");
    remember(path(QStringLiteral("absent.cfg")));
    DialogAnswers failure{pressOk};
    Window window;
    QTRY_VERIFY(failure.allAnswered());

    // Dialogs may move the current folder; the guide is still found where the program started.
    QDir::setCurrent(QDir::tempPath());
    action(window.form, "HelpContents1")->trigger();
    auto* viewer = window.form.findChild<QTextBrowser*>(QStringLiteral("HelpViewer"));
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(viewer->toPlainText().contains("Pick a colour."));

    // A missing guide is told in the help window, not in a failure box.
    QVERIFY(QFile::remove(path(QStringLiteral("help1.hlp"))));
    DialogAnswers none{};
    action(window.form, "HelpContents1")->trigger();
    QVERIFY(viewer->toPlainText().contains("Cannot find the help file"));
    QVERIFY(none.seen.isEmpty());

    action(window.form, "Exit1")->trigger();
    QVERIFY(!viewer->isVisible());
    QVERIFY(!window.form.isVisible());
}

void FileCommandsTest::helpIsFoundWhereTheProgramIsInstalled_data()
{
    QTest::addColumn<QStringList>("guides");  // the folders that hold one
    QTest::addColumn<QString>("shown");

    QTest::newRow("start-up folder first") << QStringList{"start", "share/hueloom", "bin"} << "start";
#ifndef Q_OS_WIN
    QTest::newRow("installed data beside bin") << QStringList{"share/hueloom", "bin"} << "share/hueloom";
#endif
    QTest::newRow("the program's folder") << QStringList{"bin"} << "bin";
    QTest::newRow("nowhere") << QStringList{} << QString();
}

void FileCommandsTest::helpIsFoundWhereTheProgramIsInstalled()
{
    QFETCH(QStringList, guides);
    QFETCH(QString, shown);
    for (const char* folder : {"start", "bin"})
        QVERIFY(QDir(home->path()).mkpath(folder));
    for (const QString& folder : guides) {
        QVERIFY(QDir(home->path()).mkpath(folder));
        writeFile(path(folder + "/help1.hlp"), "# Guide in " + folder.toUtf8() + "\n");
    }

    HelpViewer viewer(nullptr);
    viewer.showContents(helpFilePlaces(path("start"), path("bin")));
    if (!shown.isEmpty()) {
        QCOMPARE(viewer.toPlainText(), "Guide in " + shown);
        return;
    }
    // The message names every place it looked.
    QVERIFY(viewer.toPlainText().startsWith("Cannot find the help file help1.hlp."));
    for (const QString& folder : kHelpFolders)
        QVERIFY2(viewer.toPlainText().contains(QDir::toNativeSeparators(path(folder + "/help1.hlp"))),
                 qPrintable(viewer.toPlainText()));
}

QTEST_MAIN(FileCommandsTest)
#include "ui_file_commands_test.moc"
