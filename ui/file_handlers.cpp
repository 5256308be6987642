#include "ui/unit1.h"

#include "files/preferences.h"
#include "ui/file_messages.h"
#include "ui/guarded_application.h"
#include "ui/help_viewer.h"
#include "ui/languages.h"
#include "ui_tform1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

void TForm1::FormActivate()
{
    // The help file is looked for here, wherever the dialogs lead later.
    startupDirectory_ = QDir::currentPath();
    // A file named on the command line is opened as File > Open opens it;
    // the stored file is not read, so a file that fails leaves none loaded.
    if (!fileToOpen_.isEmpty()) {
        openFile(fileToOpen_);
        return;
    }
    const std::optional<std::string> stored = hueloom::readPreferredFile();
    if (!stored) {
        chooseFirstFile();
        return;
    }
    const QString path = QString::fromStdString(*stored);
    if (loadGameFile(path)) {
        setCurrentFile(path, FileChange::OpenedAtStart);
        rememberRecentFile(path);
    }
}

// The dialog opens before the user has asked for anything, so its caption
// says what it wants, and it starts where the user's own files are.
void TForm1::chooseFirstFile()
{
    QFileDialog* dialog = openDialog();
    dialog->setWindowTitle(tr("Choose the game's settings file"));
    dialog->setDirectory(QDir::homePath());
    chooseAndLoadFile();
    if (OpenDialog1)
        OpenDialog1->setWindowTitle(QFileDialog::tr("Open"));
}

bool TForm1::loadGameFile(const QString& path)
{
    const hueloom::FileResult loaded = gameFile_.LoadFromFile(pathFromText(path));
    if (!loaded.ok()) {
        showFailure(failureMessage(loaded));
        return false;
    }
    setCurrentFile(path, FileChange::Loaded);
    showNotices(loaded);
    return true;
}

void TForm1::chooseAndLoadFile()
{
    QFileDialog* dialog = openDialog();
    if (dialog->exec() != QDialog::Accepted)
        return;
    if (!openFile(dialog->selectedFiles().value(0)))
        return;
    // The next open dialog starts with an empty file name field; a dialog
    // cannot clear its own, so the next one is a fresh dialog.
    OpenDialog1.release()->deleteLater();
}

// Each step runs only when the one before it succeeded, so a file that did
// not load is never remembered, and the caption always names the file that
// Hueloom.INI names. Once both are done, Save writes that file, whichever
// command chose it: the first-run dialog and Change Ini Directory too.
bool TForm1::openFile(const QString& path)
{
    if (!loadGameFile(path))
        return false;
    if (const hueloom::FileResult stored = hueloom::writePreferredFile(path.toStdString()); !stored.ok()) {
        showFailure(failureMessage(stored));
        return false;
    }
    setCurrentFile(path, FileChange::Opened);
    rememberRecentFile(path);
    return true;
}

void TForm1::setCurrentFile(const QString& path, FileChange change)
{
    if (change == FileChange::Loaded)
        savedAsSinceLoad_ = false;
    // Save's advice differs once Save As has written the loaded lines.
    if (change == FileChange::SavedAs)
        savedAsSinceLoad_ = true;
    if (change == FileChange::Opened) {
        setWindowTitle(tr("Hueloom Name Editor - %1").arg(QFileInfo(path).fileName()));
        saveDialog()->selectFile(path);
    }
    if (change == FileChange::Opened || change == FileChange::OpenedAtStart || change == FileChange::SavedAs)
        ui->Save1->setEnabled(true);
    // The bar keeps naming the file that Save writes; where a copy went is
    // news of the moment. Opening follows a load, which showed it already.
    if (change == FileChange::Loaded || change == FileChange::Saved ||
        (change == FileChange::SavedAs && gameFile_.isLoadedFile(pathFromText(path))))
        showCurrentName();
    watchLoadedFile(path, change);
}

void TForm1::New1Click()
{
    ui->RichEdit2->setContent(QString());
    ui->RichEdit4->setContent(QString());
}

void TForm1::Open1Click()
{
    chooseAndLoadFile();
}

void TForm1::ChangeIniDirectory1Click()
{
    chooseAndLoadFile();
}

void TForm1::Exit1Click()
{
    // The guide is only needed while the program runs.
    if (helpViewer_)
        helpViewer_->close();
    close();
}

void TForm1::HelpContents1Click()
{
    if (!helpViewer_)
        helpViewer_ = new HelpViewer(this);
    helpViewer_->showContents(
        helpFilePlaces(startupDirectory_, QCoreApplication::applicationDirPath(), installedLanguage()));
}
