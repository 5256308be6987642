#include "ui/unit1.h"

#include "files/os/desktop.h"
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

#include <iterator>
#include <optional>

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
    std::optional<std::string> stored;
    // Hueloom.INI there but refused (a link, say): the window goes on as at
    // a first start, and says why.
    if (const hueloom::FileResult read = hueloom::readPreferences(stored);
        read.failed() && hueloom::os::nameExists(hueloom::preferencesFilePath()))
        showFailure(failureMessage(read));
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
    chooseAndLoadFile(tr("Choose the game's settings file"), QDir::homePath());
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

// A name that did not open is proposed again, to be put right; once a file
// opened, the next dialog starts with an empty name.
void TForm1::chooseAndLoadFile(const QString& caption, const QString& folder)
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, !hueloom::os::usesSystemFileDialogs());
    // Games on Linux keep their settings in dot-folders (~/.mygame/).
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    dialog.setWindowTitle(caption);
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    if (!openProposal_.isEmpty())
        dialog.selectFile(openProposal_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString chosen = dialog.selectedFiles().value(0);
    openProposal_ = openFile(chosen) ? QString() : chosen;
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

// The one place that sets the current file, a row for each kind of change.
// Save writes only the file Hueloom.INI names: such a file enables Save, and
// an Open names it in the caption and proposes it to Save As, where the
// start keeps the first caption. After a Save As, Save is there too, if only
// to say what makes it write. The status bar keeps naming the file Save
// writes, read again when it changed: where a copy went is news of the
// moment, and an Open follows a load, which read the file already.
void TForm1::setCurrentFile(const QString& path, FileChange change)
{
    struct Row {
        FileChange change;
        bool namesFile;         // in the caption
        bool enablesSave;       // and no change disables it
        bool proposesToSaveAs;  // from now on
        LoadedFile loadedFile;
        std::optional<bool> savedAsSinceLoad;  // none: as it was
    };
    static constexpr Row kRows[] = {
        // change                   caption  Save   Save As  loaded file            Save As since load
        {FileChange::Loaded,        false,   false, false,   LoadedFile::AsRead,    false},
        {FileChange::Opened,        true,    true,  true,    LoadedFile::Unchanged, std::nullopt},
        {FileChange::OpenedAtStart, false,   true,  false,   LoadedFile::Unchanged, std::nullopt},
        {FileChange::Saved,         false,   false, false,   LoadedFile::AsSaved,   std::nullopt},
        {FileChange::SavedAsLoaded, false,   true,  false,   LoadedFile::AsSaved,   true},
        {FileChange::SavedAsCopy,   false,   true,  false,   LoadedFile::Unchanged, true},
    };
    // Read by the change's value: one row for each, in the enum's order.
    static_assert([] {
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            if (kRows[i].change != FileChange(i))
                return false;
        }
        return std::size(kRows) == std::size_t(FileChange::SavedAsCopy) + 1;
    }());
    const Row& row = kRows[std::size_t(change)];

    if (row.savedAsSinceLoad)
        savedAsSinceLoad_ = *row.savedAsSinceLoad;
    if (row.namesFile)
        setWindowTitle(tr("Hueloom Name Editor - %1").arg(QFileInfo(path).fileName()));
    if (row.proposesToSaveAs)
        saveAsProposal_ = path;
    if (row.enablesSave)
        ui->Save1->setEnabled(true);
    if (row.loadedFile != LoadedFile::Unchanged)
        showCurrentName();
    watchLoadedFile(row.loadedFile);
}

void TForm1::New1Click()
{
    ui->RichEdit2->setContent(QString());
    ui->RichEdit4->setContent(QString());
}

// Qt's own caption for an open dialog, in Qt's context, as Qt translates it.
// It starts in the loaded file's folder, as Save As does.
void TForm1::Open1Click()
{
    const QString loaded = textFromPath(gameFile_.loadedPath());
    chooseAndLoadFile(QFileDialog::tr("Open"), loaded.isEmpty() ? QString() : QFileInfo(loaded).absolutePath());
}

void TForm1::ChangeIniDirectory1Click()
{
    chooseAndLoadFile(QFileDialog::tr("Open"));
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
