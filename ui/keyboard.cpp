#include "ui/unit1.h"

#include "ui_tform1.h"

#include <QKeySequence>

// Shortcuts that the form description cannot hold: the platform's own keys
// for Undo and Redo.
void TForm1::bindShortcuts()
{
    ui->Undo1->setShortcuts(QKeySequence::Undo);
    ui->Redo1->setShortcuts(QKeySequence::Redo);
}
