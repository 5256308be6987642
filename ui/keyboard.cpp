#include "ui/unit1.h"

#include "ui_tform1.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>

namespace {

QString withShortcut(const QString& hint, const QKeySequence& keys)
{
    return QCoreApplication::translate("TForm1", "%1 (%2)").arg(hint, keys.toString(QKeySequence::NativeText));
}

} // namespace

// Everything the user acts on is reached by Tab, or by a shortcut named in
// a menu or in the control's hint. The buttons take no focus, so shortcuts
// press them.
void TForm1::bindShortcuts()
{
    // The platform's own keys, as in every editor. Save As has none on
    // Windows and on a bare X server: there it takes the key other
    // platforms give it.
    ui->New1->setShortcuts(QKeySequence::New);
    ui->Open1->setShortcuts(QKeySequence::Open);
    ui->Save1->setShortcuts(QKeySequence::Save);
    ui->SaveAs2->setShortcuts(QKeySequence::SaveAs);
    if (ui->SaveAs2->shortcuts().isEmpty())
        ui->SaveAs2->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ui->Exit1->setShortcuts(QKeySequence::Quit);
    ui->Undo1->setShortcuts(QKeySequence::Undo);
    ui->Redo1->setShortcuts(QKeySequence::Redo);
    ui->HelpContents1->setShortcuts(QKeySequence::HelpContents);

    for (const hueloom::GameColour& colour : hueloom::kGameColours)
        pressWith(colourButton(colour), {QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + colour.key))});
    pressWith(ui->SpeedButton2, {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});

    ui->ListBox1->installEventFilter(this);
}

void TForm1::pressWith(QToolButton* button, const QList<QKeySequence>& keys)
{
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    button->setToolTip(withShortcut(button->toolTip(), keys.front()));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ListBox1 && event->type() == QEvent::KeyPress)
        return characterListKey(*static_cast<QKeyEvent*>(event));
    return QMainWindow::eventFilter(watched, event);
}

// Enter adds the chosen character. Until an item is chosen the list's
// current item is only a place to start from, so the first arrow key picks
// the first item instead of moving past it.
bool TForm1::characterListKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ui->SpeedButton2->click();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (!ui->ListBox1->selectedItems().isEmpty())
            return false;
        ui->ListBox1->setCurrentRow(0);
        return true;
    default:
        return false;
    }
}
