#include "ui/unit1.h"

#include "ui_tform1.h"

#include <QSignalBlocker>

void TForm1::Undo1Click()
{
    restoreName(nameHistory.undo());
}

void TForm1::Redo1Click()
{
    restoreName(nameHistory.redo());
}

// A refused change leaves the name as it was, and so no step.
void TForm1::recordNameStep()
{
    const NameHistory::State state{ui->RichEdit2->content(), ui->RichEdit2->selectionStart()};
    if (joiningLines)
        nameHistory.amend(state);
    else
        nameHistory.record(state);
    ui->Undo1->setEnabled(nameHistory.canUndo());
    ui->Redo1->setEnabled(nameHistory.canRedo());
}

// Each step is a name the entry box's change handling already left, so that
// handling does not run again; the preview follows as after any change.
void TForm1::restoreName(const NameHistory::State& state)
{
    RichEdit* entry = ui->RichEdit2;
    {
        const QSignalBlocker quietly(entry);
        entry->setContent(hueloom::RichText{state.content});
    }
    entry->setCaret(state.caret);
    updatePreview();
}
