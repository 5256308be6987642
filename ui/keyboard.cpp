#include "ui/unit1.h"

#include "ui/names_window.h"
#include "ui_tform1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPainter>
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
    ui->KeepThisName1->setShortcut(kKeepThisNameKey);
    // While Save is disabled (no file loaded), its keys say how to open one.
    auto* saveWithoutFile = new QShortcut(this);
    saveWithoutFile->setKeys(ui->Save1->shortcuts());
    connect(saveWithoutFile, &QShortcut::activated, this, &TForm1::tellHowToOpenAFile);
    connect(ui->Save1, &QAction::enabledChanged, saveWithoutFile, [saveWithoutFile](bool saveEnabled) {
        saveWithoutFile->setEnabled(!saveEnabled);
    });
    saveWithoutFile->setEnabled(!ui->Save1->isEnabled());

    for (const hueloom::GameColour& colour : hueloom::kGameColours)
        pressWith(colourButton(colour), {QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + colour.key))});
    pressWith(ui->SpeedButton2, {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});

    ui->ListBox1->installEventFilter(this);
    ui->Names1->installEventFilter(this);
    menuBar()->installEventFilter(this);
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
    if (watched == ui->Names1 && event->type() == QEvent::KeyPress)
        return namesMenuKey(*static_cast<QKeyEvent*>(event));
    if (watched == menuBar())
        return menuBarEvent(event);
    return QMainWindow::eventFilter(watched, event);
}

// Alt alone, or Escape out of an open menu, leaves the menu bar with the
// focus. Some styles mark its item only while a menu is open: here the item
// is always framed. A menu's letter opens it, capital or not; any other
// letter goes back to the control the bar took the focus from, instead of
// vanishing.
bool TForm1::menuBarEvent(QEvent* event)
{
    QMenuBar* bar = menuBar();
    if (event->type() == QEvent::Paint && bar->hasFocus() && bar->activeAction()) {
        // QObject::event is public: the bar paints itself first.
        static_cast<QObject*>(bar)->event(event);
        QPainter painter(bar);
        constexpr int width = 2;
        painter.setPen(QPen(bar->palette().color(QPalette::Active, QPalette::Highlight), width));
        painter.drawRect(QRectF(bar->actionGeometry(bar->activeAction())).adjusted(1, 1, -1, -1));
        return true;
    }
    if (event->type() != QEvent::KeyPress || !bar->hasFocus() || QApplication::activePopupWidget())
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (key.text().isEmpty() || !key.text().at(0).isPrint()
        || (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    const QKeySequence typed(QKeyCombination(Qt::AltModifier, Qt::Key(key.text().at(0).toUpper().unicode())));
    for (const QAction* menu : bar->actions()) {
        if (QKeySequence::mnemonic(menu->text()) != typed)
            continue;
        if (key.modifiers() == Qt::NoModifier)
            return false;
        // The bar takes its letters only without Shift: a capital would
        // vanish, so it reaches the bar as a plain letter does.
        QKeyEvent plain(key.type(), key.key(), Qt::NoModifier, key.text(), key.isAutoRepeat(), ushort(key.count()));
        QCoreApplication::sendEvent(bar, &plain);
        return true;
    }
    // Escape hands the focus back (it passes this filter, having no text),
    // then the key goes where it was meant to.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &escape);
    if (QWidget* focused = QApplication::focusWidget(); focused && focused != bar) {
        QKeyEvent again(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), ushort(key.count()));
        QCoreApplication::sendEvent(focused, &again);
    }
    return true;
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
