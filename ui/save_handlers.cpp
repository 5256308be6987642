#include "ui/unit1.h"

#include "core/name_encoder.h"
#include "core/utf8.h"
#include "files/file_access.h"
#include "files/saving.h"
#include "ui/guarded_application.h"
#include "ui_tform1.h"

#include <QFileDialog>
#include <QMessageBox>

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
    const std::optional<std::string_view> line = gameFile.document.nameLineWithOtherKey();
    if (!line)
        return true;
    QMessageBox box(QMessageBox::Question, GuardedApplication::title(),
                    tr("The name goes into the last line that contains \"name=\", and the key of that line is "
                       "not name:\n\n%1\n\nReplace this line with the name?")
                        .arg(QString::fromStdString(hueloom::printableText(*line))),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TForm1::Save1Click()
{
    if (!nameLineMayBeReplaced())
        return;
    const hueloom::SaveOutcome outcome = hueloom::saveToPreferredFile(gameFile, encodePreviewAndCopy(), savedAsSinceLoad);
    // Save writes only to the file the lines were loaded from.
    if (outcome.written)
        showCurrentName(hueloom::displayPath(gameFile.loadedPath()));
    reportSave(outcome.error, outcome.notice);
}

void TForm1::SaveAs2Click()
{
    if (!nameLineMayBeReplaced())
        return;
    const std::string nameLine = encodePreviewAndCopy();
    QString target;
    const hueloom::SaveOutcome outcome = hueloom::saveAs(gameFile, nameLine, [&]() -> std::optional<hueloom::os::Path> {
        QFileDialog* dialog = saveDialog();
        if (dialog->exec() != QDialog::Accepted)
            return std::nullopt;
        target = dialog->selectedFiles().value(0);
        return hueloom::pathFromText(target);
    });
    if (outcome.written) {
        ui->Save1->setEnabled(true);
        savedAsSinceLoad = true;
        showCurrentName(target);
    }
    reportSave(outcome.error, outcome.notice);
}

void TForm1::reportSave(const QString& error, const QString& notice)
{
    if (!notice.isEmpty())
        QMessageBox::information(this, GuardedApplication::title(), notice + QLatin1Char('.'));
    if (!error.isEmpty())
        showFailure(error);
}
