#include "ui/unit1.h"

#include "files/name_keeping.h"
#include "ui/file_messages.h"
#include "ui/guarded_application.h"
#include "ui_tform1.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QTimer>

#include <utility>

namespace {

// A game writes its settings in several steps; the file is read once they
// have settled.
constexpr int kSettleTime = 150;  // ms

} // namespace

// Games rewrite their settings while they run and when they exit, often
// putting back the name they started with; the window shows what the file
// holds now and says when a name it saved was replaced.
void TForm1::watchLoadedFile(LoadedFile loaded)
{
    if (!fileWatcher_) {
        fileWatcher_ = new QFileSystemWatcher(this);
        fileWatchDelay_ = new QTimer(this);
        fileWatchDelay_->setObjectName(QStringLiteral("FileWatchDelay"));
        fileWatchDelay_->setSingleShot(true);
        fileWatchDelay_->setInterval(kSettleTime);
        connect(fileWatcher_, &QFileSystemWatcher::fileChanged, fileWatchDelay_, qOverload<>(&QTimer::start));
        connect(fileWatcher_, &QFileSystemWatcher::directoryChanged, fileWatchDelay_, qOverload<>(&QTimer::start));
        connect(fileWatchDelay_, &QTimer::timeout, this, &TForm1::loadedFileChanged);
    }
    if (loaded == LoadedFile::AsRead)
        savedName_.reset();
    if (loaded == LoadedFile::AsSaved) {
        const std::optional<std::string_view> name = gameFile_.document().encodedName();
        savedName_ = name ? std::optional<std::string>(*name) : std::nullopt;
    }
    watchedVersion_ = gameFile_.loadedVersion();

    // The folder's watch stays while the file is the same, so our own save's
    // events still reach the watch, which finds the version it knows.
    const QString path = textFromPath(gameFile_.loadedPath());
    const QString folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    if (!fileWatcher_->files().isEmpty())
        fileWatcher_->removePaths(fileWatcher_->files());
    for (const QString& watched : fileWatcher_->directories())
        if (watched != folder)
            fileWatcher_->removePath(watched);
    if (path.isEmpty())
        return;
    // Fails while the file is gone; the folder's watch sees it come back.
    fileWatcher_->addPath(path);
    if (!fileWatcher_->directories().contains(folder))
        fileWatcher_->addPath(folder);
}

// Reads only: the lines Save writes from and the player's boxes stay as they
// are, and a later Save still finds the other program's version and keeps it.
void TForm1::loadedFileChanged()
{
    const hueloom::os::Path& path = gameFile_.loadedPath();
    if (path.empty())
        return;
    // The path, not the file first watched: after a rename over it or its
    // re-creation, the watch moves to the file now there.
    const QString text = textFromPath(path);
    fileWatcher_->removePath(text);
    fileWatcher_->addPath(text);
    const std::optional<hueloom::os::FileIdentity> now = hueloom::os::identityOf(path);
    // Deleted: said until it comes back, and read then, whatever it is.
    if (!now && !hueloom::os::nameExists(path)) {
        watchedVersion_.reset();
        ui->StatusBar1->showFileGone();
        return;
    }
    // The version already shown, which includes the one our own save wrote.
    if (!now || now == watchedVersion_)
        return;
    // A look, not a load: never a torn file read as whole, and never a
    // write. A save that was cut off is said, and left to Save or Open.
    hueloom::FileContent content;
    const hueloom::FileResult read = hueloom::readWholeFile(path, content, hueloom::os::InputFile::Purpose::Look);
    if (read.has(hueloom::FileResult::Notice::CutSaveLeft)) {
        watchedVersion_ = now;
        tellOfFileChange(noticesMessage(read) + QLatin1Char('.'));
        return;
    }
    if (!read.ok())
        return;
    hueloom::GameFile onDisk;
    onDisk.loadContent(path, std::move(content));
    watchedVersion_ = onDisk.loadedVersion();
    const std::optional<std::string_view> name = onDisk.document().encodedName();
    showName(name, onDisk.document().nameLineWithOtherKey());

    if (savedName_ && hueloom::otherNamePutBack(*savedName_, name)) {
        if (ui->KeepMyName1->isChecked() && !keepNameStopped_) {
            keepNameOnceQuiet();
            return;
        }
        // Said once for each save.
        savedName_.reset();
        tellOfFileChange(tr("The game changed the name back: close the game, then save again.") +
                         QStringLiteral("\n\n") +
                         tr("To have your name written again each time the game puts another one back, turn on "
                            "Preferences > Keep My Name in the File."));
    }
}

// Opened, not run: the watch goes on while it shows, and a later change
// only updates its text. Never over another box: one left below a box of the
// watch blocks the window after the top one closes, so the message waits
// for it to close.
void TForm1::tellOfFileChange(const QString& message)
{
    QWidget* shown = QApplication::activeModalWidget();
    if (shown && shown != fileChangeBox_) {
        waitingFileChange_ = message;
        // Queued: the box's own caller may open the next one at once.
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            connect(dialog, &QDialog::finished, this, &TForm1::tellWaitingFileChange,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        else
            connect(shown, &QObject::destroyed, this, &TForm1::tellWaitingFileChange,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    waitingFileChange_.clear();
    if (!fileChangeBox_) {
        fileChangeBox_ = new QMessageBox(QMessageBox::Warning, GuardedApplication::title(), QString(),
                                         QMessageBox::Ok, this);
        fileChangeBox_->setObjectName(QStringLiteral("FileChangedOnDisk"));
        fileChangeBox_->setTextFormat(Qt::PlainText);
        fileChangeBox_->setAttribute(Qt::WA_DeleteOnClose);
    }
    fileChangeBox_->setText(message);
    fileChangeBox_->open();
}

void TForm1::tellWaitingFileChange()
{
    const QString message = std::exchange(waitingFileChange_, QString());
    if (!message.isEmpty())
        tellOfFileChange(message);
}
