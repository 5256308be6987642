// The loaded file is watched while it is open: another program's changes
// show in the status bar, a name this window saved being put back is said,
// and the watch never writes the file.
#include "window_fixture.h"

#include "files/os/beside_names.h"
#include "ui/languages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <QElapsedTimer>

#include <filesystem>
#include <functional>
#include <memory>

#ifndef Q_OS_WIN
#include <sys/file.h>
#endif


namespace {

#ifdef Q_OS_WIN
const QString kConfig = QStringLiteral("Hueloom");
#else
const QString kConfig = QStringLiteral("config");
#endif

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// How the game puts its settings on disk.
using GameWrite = std::function<bool(const QString& path, const QByteArray& bytes)>;

bool rewriteInPlace(const QString& path, const QByteArray& bytes)
{
    return writeFile(path, bytes);
}

bool replaceByRename(const QString& path, const QByteArray& bytes)
{
    const QString temporary = path + QStringLiteral(".tmp");
    if (!writeFile(temporary, bytes))
        return false;
    std::error_code failed;
    std::filesystem::rename(temporary.toStdWString(), path.toStdWString(), failed);
    return !failed;
}

// The delete is seen on its own before the file comes back.
bool deleteAndRecreate(const QString& path, const QByteArray& bytes, QSignalSpy& watchRead)
{
    if (!QFile::remove(path) || !watchRead.wait())
        return false;
    return writeFile(path, bytes);
}

// Answers each box that `act` opens, and keeps what it said.
QStringList answerBoxes(const std::function<void()>& act)
{
    QStringList said;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&said] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said << box->text();
            box->accept();
        }
    });
    answer.start();
    act();
    return said;
}

QString shownText(const QLabel* label)
{
    QTextDocument drawn;
    drawn.setHtml(label->text());
    return drawn.toPlainText().simplified();
}

// The watch's message, which offers the preference that answers it.
const QString kNameBack = QStringLiteral(
    "The game changed the name back: close the game, then save again.\n\n"
    "To have your name written again each time the game puts another one back, turn on "
    "Preferences > Keep My Name in the File.");

} // namespace

class FileWatchTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void anotherProgramsChangesShowAndAPutBackNameIsSaid_data();
    void anotherProgramsChangesShowAndAPutBackNameIsSaid();
    void aCutSaveIsSaidAndLeftToSave();
    void aDeletedFileIsSaidAndSaveCreatesItAgain();
    void theWatchWaitsForAnOpenBox();
    void keptChangesAreSaidOnlyBesideTheName_data();
    void keptChangesAreSaidOnlyBesideTheName();
    void keepMyNameSavesItAgainButNeverThePlayersEdits();
    void keepMyNameWaitsWhileTheFileIsBusy_data();
    void keepMyNameWaitsWhileTheFileIsBusy();
    void keepMyNameStopsWhenTheNameKeepsComingBack();
    void nameBackScreenshots();

private:
    QString path(const QString& name) const { return QDir(home->path()).filePath(name); }
    void remember(const QString& file) const
    {
        QSettings(path(kConfig + QStringLiteral("/Hueloom.INI")), QSettings::IniFormat).setValue("File/Filename", file);
    }
    std::unique_ptr<QTemporaryDir> home;
};

void FileWatchTest::init()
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

void FileWatchTest::anotherProgramsChangesShowAndAPutBackNameIsSaid_data()
{
    QTest::addColumn<bool>("deletes");
    QTest::addColumn<bool>("renames");
    QTest::newRow("rewrite in place") << false << false;
    QTest::newRow("replacement by rename") << false << true;
    QTest::newRow("delete and re-create") << true << false;
}

void FileWatchTest::anotherProgramsChangesShowAndAPutBackNameIsSaid()
{
    QFETCH(bool, deletes);
    QFETCH(bool, renames);
    const QString settings = path(QStringLiteral("game.cfg"));
    QVERIFY(writeFile(settings, "name=Old\r\nvolume=3\r\n"));
    remember(settings);

    Window window;
    auto* watchRead = window.form.findChild<QTimer*>(QStringLiteral("FileWatchDelay"));
    QVERIFY(watchRead);
    QSignalSpy reads(watchRead, &QTimer::timeout);
    QLabel* current = window.form.statusBar()->findChild<QLabel*>(QStringLiteral("CurrentName"));
    const auto shownName = [current] { return shownText(current); };
    const auto report = [&window] { return window.form.findChild<QMessageBox*>(QStringLiteral("FileChangedOnDisk")); };
    const GameWrite gameWrites = [&](const QString& file, const QByteArray& bytes) {
        if (deletes)
            return deleteAndRecreate(file, bytes, reads);
        return renames ? replaceByRename(file, bytes) : rewriteInPlace(file, bytes);
    };
    QCOMPARE(shownName(), QStringLiteral("game.cfg: Old"));

    // Before any save of ours, a change is shown and not reported.
    QVERIFY(gameWrites(settings, "name=Anna\r\nvolume=3\r\n"));
    QTRY_COMPARE(shownName(), QStringLiteral("game.cfg: Anna"));
    QVERIFY(!report());

    // Our own save is seen by the watch, and is no other program's change.
    QTest::keyClicks(window.entry, QStringLiteral("Bob"));
    auto* save = window.form.findChild<QAction*>(QStringLiteral("Save1"));
    // The other program changed the name line only, which Save replaces:
    // nothing of it was kept, and nothing is said.
    QCOMPARE(answerBoxes([save] { save->trigger(); }), QStringList());
    const QByteArray ours = readFile(settings);
    QVERIFY2(ours.contains("Bob"), ours.constData());
    QVERIFY(reads.wait());
    QVERIFY(!report());
    QCOMPARE(shownName(), QStringLiteral("game.cfg: Bob"));

    // The game exits and writes the name it started with.
    const QByteArray gameExit = "name=Old\r\nvolume=4\r\n";
    QVERIFY(gameWrites(settings, gameExit));
    QTRY_VERIFY(report());
    QCOMPARE(report()->text(), kNameBack);
    QCOMPARE(shownName(), QStringLiteral("game.cfg: Old"));
    // The player's edits stay, and the watch wrote nothing.
    QCOMPARE(window.entry->toPlainText(), QStringLiteral("Bob"));
    QCOMPARE(readFile(settings), gameExit);
    report()->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(!report());

    // The watch follows the path, whatever file is there now.
    QVERIFY(rewriteInPlace(settings, "name=Cyrus\r\nvolume=4\r\n"));
    QTRY_COMPARE(shownName(), QStringLiteral("game.cfg: Cyrus"));
    QVERIFY(!report());
}

// Another copy of Hueloom killed in the middle of a write in place: the file
// torn, both copies whole, as that save makes them.
void FileWatchTest::aCutSaveIsSaidAndLeftToSave()
{
    const QString settings = path(QStringLiteral("game.cfg"));
    QVERIFY(writeFile(settings, "a=1\r\nname=Old\r\n"));
    remember(settings);
    Window window;
    const auto report = [&window] { return window.form.findChild<QMessageBox*>(QStringLiteral("FileChangedOnDisk")); };

    const QString stem = path(QString::fromStdString(hueloom::os::ourPrefixFor(std::string_view("game.cfg"))) + "0badcafe");
    QVERIFY(plantCutSave(settings, stem, "a=1\r\nname=Zedd\r\n", "a=1\r\nname=Old\r\n"));
    // Cut once the new length was set, before the new content.
    const QByteArray torn("a=1\r\nname=Old\r\n\0", 16);
    QVERIFY(writeFile(settings, torn));
    const QStringList copies = QDir(home->path()).entryList({QStringLiteral(".~hueloom-*")}, QDir::Files | QDir::Hidden);
    QCOMPARE(copies.size(), 2);

    // Said, and nothing written: the torn file and both copies stay.
    QTRY_VERIFY(report());
    QVERIFY2(report()->text().contains(QStringLiteral("was cut off before it ended; the next save or load of it finishes it")),
             qPrintable(report()->text()));
    QCOMPARE(readFile(settings), torn);
    QCOMPARE(QDir(home->path()).entryList({QStringLiteral(".~hueloom-*")}, QDir::Files | QDir::Hidden), copies);
    report()->button(QMessageBox::Ok)->click();

    // Save finishes it, keeps its lines and writes the player's name.
    QTest::keyClicks(window.entry, QStringLiteral("Bob"));
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    window.form.findChild<QAction*>(QStringLiteral("Save1"))->trigger();
    const QByteArray saved = readFile(settings);
    QVERIFY2(saved.startsWith("a=1\r\nname=") && saved.contains("Bob"), saved.constData());
    QCOMPARE(QDir(home->path()).entryList({QStringLiteral(".~hueloom-*")}, QDir::Files | QDir::Hidden), QStringList());
}

// The bar says so until the file is back, and Save says that it made it.
void FileWatchTest::aDeletedFileIsSaidAndSaveCreatesItAgain()
{
    const QString settings = path(QStringLiteral("settings.cfg"));
    QVERIFY(writeFile(settings, "name=ABCDEFGHIJKZ\r\nvolume=3\r\n"));
    remember(settings);
    Window window;
    QLabel* current = window.form.statusBar()->findChild<QLabel*>(QStringLiteral("CurrentName"));
    QCOMPARE(shownText(current), QStringLiteral("settings.cfg: ABCDEFGHIJKZ"));

    QVERIFY(QFile::remove(settings));
    QTRY_COMPARE(shownText(current), QStringLiteral("settings.cfg was deleted"));

    QTest::keyClicks(window.entry, QStringLiteral("Bob"));
    QCOMPARE(answerBoxes([&window] { QTest::keyClick(window.entry, Qt::Key_S, Qt::ControlModifier); }), QStringList());
    QCOMPARE(window.form.statusBar()->currentMessage(), QStringLiteral("settings.cfg had been deleted: created it again"));
    const QByteArray created = readFile(settings);
    QVERIFY2(created.contains("Bob") && created.endsWith("\r\nvolume=3\r\n"), created.constData());
    QCOMPARE(shownText(current), QStringLiteral("settings.cfg: Bob"));

    // A file that another program puts there is read as it is.
    QVERIFY(QFile::remove(settings));
    QTRY_COMPARE(shownText(current), QStringLiteral("settings.cfg was deleted"));
    QVERIFY(writeFile(settings, "name=Cyrus\r\n"));
    QTRY_COMPARE(shownText(current), QStringLiteral("settings.cfg: Cyrus"));
}

// Save's "those changes were kept" is still open when the game puts its name
// back: the watch's warning comes after it, never over it, and the window
// answers the keys once both are closed.
void FileWatchTest::theWatchWaitsForAnOpenBox()
{
    const QString settings = path(QStringLiteral("game.cfg"));
    QVERIFY(writeFile(settings, "name=Old\r\nvolume=3\r\n"));
    remember(settings);
    Window window;
    QLabel* current = window.form.statusBar()->findChild<QLabel*>(QStringLiteral("CurrentName"));
    const auto report = [&window] { return window.form.findChild<QMessageBox*>(QStringLiteral("FileChangedOnDisk")); };
    QSignalSpy reads(window.form.findChild<QTimer*>(QStringLiteral("FileWatchDelay")), &QTimer::timeout);
    QVERIFY(rewriteInPlace(settings, "name=Old\r\nvolume=4\r\n"));
    QVERIFY(reads.wait());

    QTest::keyClicks(window.entry, QStringLiteral("Bob"));
    bool nameBackSeen = false;
    bool stacked = true;
    QString keptNotice;
    QTimer::singleShot(0, [&] {
        auto* kept = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!kept)
            return;
        keptNotice = kept->text();
        rewriteInPlace(settings, "name=Old\r\nvolume=4\r\n");
        // The bar and the warning follow the same read.
        nameBackSeen = QTest::qWaitFor([&] { return shownText(current) == QStringLiteral("game.cfg: Old"); });
        stacked = report() && report()->isVisible();
        kept->accept();
    });
    QTest::keyClick(window.entry, Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(keptNotice.contains(QStringLiteral("those changes were kept")), qPrintable(keptNotice));
    QVERIFY(nameBackSeen);
    QVERIFY(!stacked);
    QTRY_VERIFY(report() && report()->isVisible());
    QCOMPARE(report()->text(), kNameBack);
    report()->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(!report());
    // No box is left below to block the window; the offscreen platform
    // gives the activation back as a window manager does.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QApplication::setActiveWindow(&window.form);

    QCOMPARE(answerBoxes([&window] { QTest::keyClick(window.entry, Qt::Key_S, Qt::ControlModifier); }), QStringList());
    const QByteArray saved = readFile(settings);
    QVERIFY2(saved.contains("Bob") && saved.endsWith("\r\nvolume=4\r\n"), saved.constData());
    QCOMPARE(window.form.statusBar()->currentMessage(), QStringLiteral("Saved to game.cfg"));
}

// Save replaces the name line, so a change of it alone kept nothing.
void FileWatchTest::keptChangesAreSaidOnlyBesideTheName_data()
{
    QTest::addColumn<QByteArray>("otherProgramWrites");
    QTest::addColumn<bool>("said");
    QTest::newRow("the name line only") << QByteArray("a=1\r\nname=Anna\r\nb=2\r\n") << false;
    QTest::newRow("another line") << QByteArray("a=1\r\nname=Old\r\nb=3\r\n") << true;
    QTest::newRow("both") << QByteArray("a=0\r\nname=Anna\r\nb=2\r\n") << true;
    QTest::newRow("a line added") << QByteArray("a=1\r\nname=Old\r\nb=2\r\nc=3\r\n") << true;
    QTest::newRow("a line removed") << QByteArray("a=1\r\nname=Old\r\n") << true;
}

void FileWatchTest::keptChangesAreSaidOnlyBesideTheName()
{
    QFETCH(QByteArray, otherProgramWrites);
    QFETCH(bool, said);
    const QString settings = path(QStringLiteral("game.cfg"));
    QVERIFY(writeFile(settings, "a=1\r\nname=Old\r\nb=2\r\n"));
    remember(settings);
    Window window;
    QVERIFY(rewriteInPlace(settings, otherProgramWrites));
    QTest::keyClicks(window.entry, QStringLiteral("Bob"));
    const QStringList boxes =
        answerBoxes([&window] { QTest::keyClick(window.entry, Qt::Key_S, Qt::ControlModifier); });
    QVERIFY(readFile(settings).contains("name=Bob"));
    const QString kept = QStringLiteral("The file was changed by another program since it was loaded; those changes "
                                        "were kept.");
    QCOMPARE(boxes, said ? QStringList{kept} : QStringList());
}

// The pictures of a name put back by the game, for the README and the guide,
// in English and German, at the scale the test runs at: the window with its
// status bar, and the warning over it.
// The game's exit writes its old name and a setting of its own: the name is
// saved again and the setting kept. With an edit the player has not saved,
// nothing is written behind their back, and the status bar says why.
void FileWatchTest::keepMyNameSavesItAgainButNeverThePlayersEdits()
{
    const QString settings = path(QStringLiteral("game.cfg"));
    QVERIFY(writeFile(settings, "name=Old\r\nvolume=3\r\n"));
    remember(settings);
    Window window;
    auto* keep = window.form.findChild<QAction*>(QStringLiteral("KeepMyName1"));
    QVERIFY(keep && keep->isCheckable() && !keep->isChecked());
    keep->trigger();
    QCOMPARE(QSettings(path(kConfig + QStringLiteral("/Hueloom.INI")), QSettings::IniFormat).value("Options/KeepName"),
             QVariant(QStringLiteral("1")));
    const auto report = [&window] { return window.form.findChild<QMessageBox*>(QStringLiteral("FileChangedOnDisk")); };
    const auto message = [&window] { return window.form.statusBar()->currentMessage(); };

    QTest::keyClicks(window.entry, QStringLiteral("Bob"));
    window.form.findChild<QAction*>(QStringLiteral("Save1"))->trigger();
    QCOMPARE(readFile(settings), QByteArray("name=Bob\r\nvolume=3\r\n"));

    QVERIFY(replaceByRename(settings, "name=Old\r\nvolume=4\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(readFile(settings), QByteArray("name=Bob\r\nvolume=4\r\n"), 10000);
    QVERIFY2(message().startsWith(QStringLiteral("Your name was written again at ")), qPrintable(message()));
    QVERIFY2(message().endsWith(QStringLiteral("; the game had written 'Old'")), qPrintable(message()));
    QVERIFY(!report());

    // Typed, not saved: the game's write stays as it is.
    QTest::keyClicks(window.entry, QStringLiteral("X"));
    const QByteArray gameExit = "name=Old\r\nvolume=5\r\n";
    QVERIFY(rewriteInPlace(settings, gameExit));
    QTRY_VERIFY_WITH_TIMEOUT(message().contains(QStringLiteral("Not written again")), 10000);
    QCOMPARE(readFile(settings), gameExit);
    QCOMPARE(window.entry->toPlainText(), QStringLiteral("BobX"));

    // Remembered for the next start.
    Window next;
    QVERIFY(next.form.findChild<QAction*>(QStringLiteral("KeepMyName1"))->isChecked());
}

void FileWatchTest::keepMyNameWaitsWhileTheFileIsBusy_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("open for writing") << false;
#ifndef Q_OS_WIN
    QTest::newRow("its lock held") << true;
#endif
}

// The game still writing, or another program holding the file's lock: the
// window writes nothing until they let go, and never stops to wait.
void FileWatchTest::keepMyNameWaitsWhileTheFileIsBusy()
{
    QFETCH(bool, locked);
    const QString settings = path(QStringLiteral("game.cfg"));
    QVERIFY(writeFile(settings, "name=Old\r\nvolume=3\r\n"));
    remember(settings);
    Window window;
    window.form.findChild<QAction*>(QStringLiteral("KeepMyName1"))->trigger();
    QTest::keyClicks(window.entry, QStringLiteral("Bob"));
    window.form.findChild<QAction*>(QStringLiteral("Save1"))->trigger();

    const QByteArray gameExit = "name=Old\r\nvolume=4\r\n";
    auto busy = std::make_unique<QFile>(settings);
    if (locked) {
        QVERIFY(replaceByRename(settings, gameExit));
        QVERIFY(busy->open(QIODevice::ReadOnly));
#ifndef Q_OS_WIN
        QCOMPARE(::flock(busy->handle(), LOCK_EX), 0);
#endif
    } else {
        QVERIFY(busy->open(QIODevice::WriteOnly));
        QCOMPARE(busy->write(gameExit), gameExit.size());
        QVERIFY(busy->flush());
    }
    // Past the quiet time, the window's events keep flowing.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2500) {
        QElapsedTimer step;
        step.start();
        QTest::qWait(50);
        QVERIFY2(step.elapsed() < 1000, "the window stopped to wait");
    }
    QCOMPARE(readFile(settings), gameExit);
    busy.reset();
    QTRY_COMPARE_WITH_TIMEOUT(readFile(settings), QByteArray("name=Bob\r\nvolume=4\r\n"), 10000);
}

// Another copy keeping another name, as the game here: after three
// put-backs within a minute the window stops and says so, until a Save.
void FileWatchTest::keepMyNameStopsWhenTheNameKeepsComingBack()
{
    const QString settings = path(QStringLiteral("game.cfg"));
    QVERIFY(writeFile(settings, "name=Old\r\nvolume=3\r\n"));
    remember(settings);
    Window window;
    window.form.findChild<QAction*>(QStringLiteral("KeepMyName1"))->trigger();
    QTest::keyClicks(window.entry, QStringLiteral("Bob"));
    auto* save = window.form.findChild<QAction*>(QStringLiteral("Save1"));
    save->trigger();
    const auto message = [&window] { return window.form.statusBar()->currentMessage(); };

    for (int volume = 4; volume <= 6; ++volume) {
        const QByteArray ours = "name=Bob\r\nvolume=" + QByteArray::number(volume) + "\r\n";
        QVERIFY(replaceByRename(settings, "name=Old\r\nvolume=" + QByteArray::number(volume) + "\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(readFile(settings), ours, 10000);
    }
    // One answer to one change: the file stays as the last answer wrote it.
    const std::filesystem::path file(settings.toStdU16String());
    const std::optional<hueloom::os::FileIdentity> answered = hueloom::os::identityOf(file);
    QVERIFY(answered);
    QTest::qWait(1500);
    QVERIFY(hueloom::os::identityOf(file) == answered);

    const QByteArray fourth = "name=Old\r\nvolume=7\r\n";
    QVERIFY(replaceByRename(settings, fourth));
    QTRY_VERIFY_WITH_TIMEOUT(message().contains(QStringLiteral("three times within a minute")), 10000);
    QCOMPARE(readFile(settings), fourth);

    // The player's Save starts keeping again.
    answerBoxes([save] { save->trigger(); });
    QVERIFY(replaceByRename(settings, "name=Old\r\nvolume=8\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(readFile(settings), QByteArray("name=Bob\r\nvolume=8\r\n"), 10000);
}

void FileWatchTest::nameBackScreenshots()
{
    for (const QString& language : {kEnglish, QStringLiteral("de")}) {
        installTranslators(*qApp, language);
        init();
        const QString settings = path(QStringLiteral("game.cfg"));
        QVERIFY(writeFile(settings, "name=Old\r\nvolume=3\r\n"));
        remember(settings);
        Window window;
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        QTest::keyClicks(window.entry, QStringLiteral("Bob"));
        QTest::keyClick(window.entry, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(readFile(settings).contains("Bob"));
        QVERIFY(rewriteInPlace(settings, "name=Old\r\nvolume=4\r\n"));
        QMessageBox* warning = nullptr;
        QTRY_VERIFY((warning = window.form.findChild<QMessageBox*>(QStringLiteral("FileChangedOnDisk"))));
        QCoreApplication::processEvents();
        QImage picture = window.form.grab().toImage();
        const QPixmap box = warning->grab();
        QPainter painter(&picture);
        painter.drawPixmap((window.form.width() - warning->width()) / 2, (window.form.height() - warning->height()) / 2,
                           box);
        painter.end();
        QVERIFY(picture.save(QStringLiteral(HUELOOM_SCREENSHOT_DIR "/hueloom-name-put-back-%1-%2x.png")
                                 .arg(language)
                                 .arg(window.form.devicePixelRatio())));
        warning->button(QMessageBox::Ok)->click();

        // With Keep My Name in the File, the status bar after the game's next exit.
        window.form.findChild<QAction*>(QStringLiteral("KeepMyName1"))->trigger();
        answerBoxes([&window] { window.form.findChild<QAction*>(QStringLiteral("Save1"))->trigger(); });
        QCOMPARE(readFile(settings), QByteArray("name=Bob\r\nvolume=4\r\n"));
        QVERIFY(rewriteInPlace(settings, "name=Old\r\nvolume=5\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(readFile(settings), QByteArray("name=Bob\r\nvolume=5\r\n"), 10000);
        const QString said = window.form.statusBar()->currentMessage();
        QVERIFY2(said.endsWith(language == kEnglish ? QStringLiteral("'Old'") : QStringLiteral("„Old“ geschrieben")),
                 qPrintable(said));
        QVERIFY(window.form.grab().save(QStringLiteral(HUELOOM_SCREENSHOT_DIR "/hueloom-name-written-again-%1-%2x.png")
                                            .arg(language)
                                            .arg(window.form.devicePixelRatio())));
    }
    installTranslators(*qApp, kEnglish);
}

QTEST_MAIN(FileWatchTest)
#include "ui_file_watch_test.moc"
