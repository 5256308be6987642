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

#include <filesystem>
#include <functional>
#include <memory>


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

} // namespace

class FileWatchTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void anotherProgramsChangesShowAndAPutBackNameIsSaid_data();
    void anotherProgramsChangesShowAndAPutBackNameIsSaid();
    void aCutSaveIsSaidAndLeftToSave();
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
    const auto shownName = [current] {
        QTextDocument drawn;
        drawn.setHtml(current->text());
        return drawn.toPlainText().simplified();
    };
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
    // Save says that it kept the other program's changes.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    save->trigger();
    const QByteArray ours = readFile(settings);
    QVERIFY2(ours.contains("Bob"), ours.constData());
    QVERIFY(reads.wait());
    QVERIFY(!report());
    QCOMPARE(shownName(), QStringLiteral("game.cfg: Bob"));

    // The game exits and writes the name it started with.
    const QByteArray gameExit = "name=Old\r\nvolume=4\r\n";
    QVERIFY(gameWrites(settings, gameExit));
    QTRY_VERIFY(report());
    QCOMPARE(report()->text(), QStringLiteral("The game changed the name back: close the game, then save again."));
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

// The pictures of a name put back by the game, for the README and the guide,
// in English and German, at the scale the test runs at: the window with its
// status bar, and the warning over it.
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
    }
    installTranslators(*qApp, kEnglish);
}

QTEST_MAIN(FileWatchTest)
#include "ui_file_watch_test.moc"
