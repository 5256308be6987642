#include "ui/unit1.h"

#include "files/preferences.h"
#include "ui/file_messages.h"
#include "ui/language_dialog.h"

// Preferences > Language. The choice is kept in Hueloom.INI and takes effect
// at the next start, when the translators are installed before any window.
void TForm1::Language1Click()
{
    LanguageDialog dialog(QString::fromStdString(hueloom::readLanguage()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const hueloom::FileResult stored = hueloom::writeLanguage(dialog.chosen().toStdString()); !stored.ok())
        showFailure(failureMessage(stored));
}
