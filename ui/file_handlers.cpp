#include "ui/unit1.h"

#include "files/preferences.h"
#include "ui/guarded_application.h"
#include "ui/help_viewer.h"
#include "ui/languages.h"
#include "ui_tform1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

void TForm1::FormActivate()
{
    // The help file is looked for here, wherever the dialogs lead later.
    startupDirectory = QDir::currentPath();
    // A file named on the command line is opened as File > Open opens it;
    // the stored file is not read, so a file that fails leaves none loaded.
    if (!fileToOpen.isEmpty()) {
        openFile(fileToOpen, true);
        return;
    }
    const QString stored = hueloom::readPreferredFile();
    if (stored == hueloom::kNoPreferredFile) {
        chooseFirstFile();
        return;
    }
    if (loadGameFile(stored)) {
        ui->Save1->setEnabled(true);
        rememberRecentFile(stored);
    }
}

// The dialog opens before the user has asked for anything, so its caption
// says what it wants, and it starts where the user's own files are.
void TForm1::chooseFirstFile()
{
    QFileDialog* dialog = openDialog();
    dialog->setWindowTitle(tr("Choose the game's settings file"));
    dialog->setDirectory(QDir::homePath());
    chooseAndLoadFile(false);
    if (OpenDialog1)
        OpenDialog1->setWindowTitle(QFileDialog::tr("Open"));
}

// The name line is searched right after the load, before anything else can
// fail: the index must never point into the file loaded before.
bool TForm1::loadGameFile(const QString& path)
{
    if (const std::optional<QString> error = gameFile.LoadFromFile(path)) {
        showFailure(*error);
        return false;
    }
    gameFile.document.FindNameLine();
    loadedFile = path;
    savedAsSinceLoad = false;
    showCurrentName(path);
    if (const QString notice = gameFile.cutSaveNotice(); !notice.isEmpty())
        QMessageBox::information(this, GuardedApplication::title(), notice + QLatin1Char('.'));
    return true;
}

void TForm1::chooseAndLoadFile(bool enablesSave)
{
    QFileDialog* dialog = openDialog();
    if (dialog->exec() != QDialog::Accepted)
        return;
    if (!openFile(dialog->selectedFiles().value(0), enablesSave))
        return;
    // The next open dialog starts with an empty file name field; a dialog
    // cannot clear its own, so the next one is a fresh dialog.
    OpenDialog1.release()->deleteLater();
}

// Each step runs only when the one before it succeeded, so a file that did
// not load is never remembered, and the caption always names the file that
// Hueloom.INI names.
bool TForm1::openFile(const QString& path, bool enablesSave)
{
    if (!loadGameFile(path))
        return false;
    if (const std::optional<QString> error = hueloom::writePreferredFile(path)) {
        showFailure(*error);
        return false;
    }
    if (enablesSave)
        ui->Save1->setEnabled(true);
    setWindowTitle(tr("Hueloom Name Editor - %1").arg(QFileInfo(path).fileName()));
    saveDialog()->selectFile(path);
    rememberRecentFile(path);
    return true;
}

void TForm1::New1Click()
{
    ui->RichEdit2->setContent(QString());
    ui->RichEdit4->setContent(QString());
}

void TForm1::Open1Click()
{
    chooseAndLoadFile(true);
}

void TForm1::ChangeIniDirectory1Click()
{
    chooseAndLoadFile(false);
}

void TForm1::Exit1Click()
{
    // The guide is only needed while the program runs.
    if (helpViewer)
        helpViewer->close();
    close();
}

void TForm1::HelpContents1Click()
{
    if (!helpViewer)
        helpViewer = new HelpViewer(this);
    helpViewer->showContents(
        helpFilePlaces(startupDirectory, QCoreApplication::applicationDirPath(), installedLanguage()));
}
