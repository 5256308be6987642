#include "ui/unit1.h"

#include "core/name_encoder.h"
#include "core/utf8.h"
#include "files/os/desktop.h"
#include "files/os/file_system.h"
#include "files/saving.h"
#include "ui/file_messages.h"
#include "ui/guarded_application.h"
#include "ui_tform1.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <optional>
#include <vector>

// Encodes the preview box. The positions read go to the clipboard, and the
// preview is left with its caret at the start, nothing selected.
std::string TForm1::encodePreviewAndCopy()
{
    RichEdit* preview = ui->RichEdit4;
    const hueloom::EncodedName name = hueloom::NameEncoder(preview->richText());
    preview->copyToClipboard(int(name.positionsRead));
    preview->setCaret(0);
    return name.nameLineText();
}

// The name line is the last line that contains "name=", whatever its key.
// One whose key is not name (servername=) is replaced only when the user
// says so; otherwise nothing changes, the lines in memory included.
bool TForm1::nameLineMayBeReplaced()
{
    const hueloom::SettingsDocument& document = gameFile_.document();
    const std::optional<std::string_view> line = document.nameLineWithOtherKey();
    if (!line)
        return true;
    const auto shown = [](std::string_view text) { return QString::fromStdString(hueloom::printableText(text)); };
    // The player may take an earlier name= line for the name: show it too,
    // and that it stays.
    const std::optional<std::string_view> kept = document.lastLineWithNameKey();
    const QString question = kept
        ? tr("The name goes into the last line that contains \"name=\", though its key is not name. "
             "Save replaces this line:\n\n%1\n\nThis line, whose key is name, stays as it is:\n\n%2\n\n"
             "Replace the line shown first with the name?")
              .arg(shown(*line), shown(*kept))
        : tr("The name goes into the last line that contains \"name=\", and the key of that line is "
             "not name:\n\n%1\n\nReplace this line with the name?")
              .arg(shown(*line));
    QMessageBox box(QMessageBox::Question, GuardedApplication::title(), question, QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// A file holding a NUL byte is likely no settings file at all: the player
// chose it by mistake, or the game keeps its settings some other way.
bool TForm1::binaryFileMayBeChanged(const hueloom::FileResult& refusal)
{
    QMessageBox box(QMessageBox::Question, GuardedApplication::title(),
                    failureMessage(refusal) + QStringLiteral(".\n\n") + tr("Save the name into it all the same?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Said each time, the same name again too: the player sees that the keys did something.
void TForm1::Save1Click()
{
    if (!nameLineMayBeReplaced())
        return;
    const hueloom::os::Path& loaded = gameFile_.loadedPath();
    const bool deleted = !loaded.empty() && !hueloom::os::nameExists(loaded);
    const std::string nameLine = encodePreviewAndCopy();
    hueloom::FileResult saved = hueloom::saveToPreferredFile(gameFile_, nameLine, savedAsSinceLoad_);
    if (saved.what == hueloom::FileResult::What::HoldsNulByte) {
        if (!binaryFileMayBeChanged(saved))
            return;
        saved = hueloom::saveToPreferredFile(gameFile_, nameLine, savedAsSinceLoad_, hueloom::BinaryFile::Write);
    }
    // Save writes only to the file the lines were loaded from.
    if (saved.ok()) {
        // The player's own Save: the name is theirs to keep again.
        keepNameStopped_ = false;
        keepNameLimit_ = hueloom::PutBackLimit();
        const QString path = textFromPath(gameFile_.loadedPath());
        setCurrentFile(path, FileChange::Saved);
        const QString fileName = QFileInfo(path).fileName();
        ui->StatusBar1->showPassing(deleted ? tr("%1 had been deleted: created it again").arg(fileName)
                                            : tr("Saved to %1").arg(fileName));
    } else if (saved.what == hueloom::FileResult::What::NothingWritten) {
        tellHowToOpenAFile();
    }
    reportSave(saved);
}

// Save's keys while there is nothing to save to (Save itself is disabled then).
void TForm1::tellHowToOpenAFile()
{
    ui->StatusBar1->showPassing(tr("No settings file is open: choose one with File > Open (%1)")
                                    .arg(ui->Open1->shortcut().toString(QKeySequence::NativeText)));
}

void TForm1::SaveAs2Click()
{
    if (!nameLineMayBeReplaced())
        return;
    const std::string nameLine = encodePreviewAndCopy();
    QString target;
    hueloom::FileResult saved = hueloom::saveAs(gameFile_, nameLine, [&]() -> std::optional<hueloom::os::Path> {
        QFileDialog dialog(this);
        dialog.setObjectName(QStringLiteral("SaveDialog1"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontUseNativeDialog, !hueloom::os::usesSystemFileDialogs());
        // Save As asks itself, as it asks for other files than the loaded one only.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!saveAsProposal_.isEmpty())
            dialog.selectFile(saveAsProposal_);
        if (!gameFile_.loadedPath().empty())
            dialog.setDirectory(QFileInfo(textFromPath(gameFile_.loadedPath())).absolutePath());
        // Like the dialog's own question, and back to the dialog on No; the
        // loaded file itself is what Save writes anyway, so no question there.
        while (dialog.exec() == QDialog::Accepted) {
            target = dialog.selectedFiles().value(0);
            // Proposed again next time, whether this save goes through or not.
            saveAsProposal_ = target;
            const hueloom::os::Path path = pathFromText(target);
            if (gameFile_.isLoadedFile(path) || !hueloom::os::identityOf(path) ||
                replaceConfirmed(dialog.windowTitle(), target))
                return path;
        }
        return std::nullopt;
    });
    // Asked after the dialog, as only the loaded file is refused; Yes saves
    // to the file already chosen.
    if (saved.what == hueloom::FileResult::What::HoldsNulByte) {
        if (!binaryFileMayBeChanged(saved))
            return;
        saved = hueloom::saveAs(gameFile_, nameLine, [&] { return std::optional(pathFromText(target)); },
                                hueloom::BinaryFile::Write);
    }
    if (saved.ok()) {
        setCurrentFile(target, gameFile_.isLoadedFile(pathFromText(target)) ? FileChange::SavedAsLoaded
                                                                          : FileChange::SavedAsCopy);
        ui->StatusBar1->showPassing(tr("Saved as %1").arg(QDir::toNativeSeparators(target)));
    }
    reportSave(saved);
}

bool TForm1::replaceConfirmed(const QString& caption, const QString& path)
{
    const QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?");
    return QMessageBox::warning(this, caption, question.arg(QFileInfo(path).fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void TForm1::reportSave(const hueloom::FileResult& result)
{
    showNotices(result);
    if (result.failed())
        showFailure(failureMessage(result));
}
