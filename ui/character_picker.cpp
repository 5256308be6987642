#include "ui/unit1.h"

#include "core/name_limits.h"
#include "ui_tform1.h"

#include <algorithm>

namespace {

// Every character item reads "#ddd - c": the character stands at position 7.
constexpr int kItemCharacterPosition = 7;

} // namespace

void TForm1::ListBox1Click()
{
    const QList<QListWidgetItem*> chosen = ui->ListBox1->selectedItems();
    // Ctrl+click can clear the selection; nothing is chosen then.
    if (chosen.isEmpty())
        return;
    ui->Edit4->setText(chosen.front()->text());
}

void TForm1::Edit4Change()
{
    QLineEdit* pickedItem = ui->Edit4;
    const int start = std::min(kItemCharacterPosition, int(pickedItem->text().size()));
    pickedItem->setSelection(start, 1);
    ui->RichEdit3->setContent(pickedItem->selectedText());
}

void TForm1::SpeedButton2Click()
{
    // The blank rows at the end of the list pick nothing: adding nothing
    // must not overwrite the 11th character either.
    const QString picked = ui->RichEdit3->text();
    if (picked.isEmpty())
        return;
    RichEdit* entry = ui->RichEdit2;
    // A full name gets its last place overwritten; a shorter one is extended.
    if (entry->length() >= hueloom::kNameLimit)
        entry->select(hueloom::kNameLimit - 1, 1);
    else
        entry->setCaret(entry->length());
    entry->replaceSelection(picked);
}
