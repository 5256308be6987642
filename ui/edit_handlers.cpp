#include "ui/unit1.h"

#include "core/name_decoder.h"
#include "core/utf8.h"
#include "files/settings_document.h"
#include "ui/file_messages.h"
#include "ui_tform1.h"

#include <QMenu>
#include <QSignalBlocker>

#include <memory>
#include <utility>

void TForm1::Undo1Click()
{
    restoreName(nameHistory_.undo());
}

void TForm1::Redo1Click()
{
    restoreName(nameHistory_.redo());
}

// The box's own menu, but its Undo and Redo are Edit > Undo and Redo: the
// window keeps the name's history, colours included, and the box none. Qt
// leaves out a key that a window's command holds at the moment, so they are
// named here, each time alike.
void TForm1::RichEdit2ContextMenu(const QPoint& position)
{
    RichEdit* entry = ui->RichEdit2;
    const std::unique_ptr<QMenu> menu(entry->createStandardContextMenu(position));
    const std::pair<const char*, QAction*> windowSteps[] = {{"edit-undo", ui->Undo1}, {"edit-redo", ui->Redo1}};
    for (QAction* item : menu->actions()) {
        for (const auto& [name, step] : windowSteps) {
            if (item->objectName() != QLatin1StringView(name))
                continue;
            QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
            connect(item, &QAction::triggered, step, &QAction::trigger);
            item->setEnabled(step->isEnabled());
            item->setText(item->text().section(u'\t', 0, 0) + u'\t'
                          + step->shortcut().toString(QKeySequence::NativeText));
        }
    }
    menu->exec(entry->viewport()->mapToGlobal(position));
}

// The preview, what Save writes, with its colours for rich text editors and
// as plain text for the rest.
void TForm1::CopyName1Click()
{
    ui->RichEdit4->copyToClipboard(ui->RichEdit4->length());
}

// A refused change leaves the name as it was, and so no step.
void TForm1::recordNameStep()
{
    const NameHistory::State state{ui->RichEdit2->content(), ui->RichEdit2->selectionStart()};
    if (joiningLines_)
        nameHistory_.amend(state);
    else
        nameHistory_.record(state);
    ui->Undo1->setEnabled(nameHistory_.canUndo());
    ui->Redo1->setEnabled(nameHistory_.canRedo());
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

// The name the file holds goes into the entry box like any other change, so
// the preview follows and Undo takes it back; the user then edits it.
void TForm1::EditCurrentName1Click()
{
    if (currentName_)
        putNameInEntry(*currentName_);
}

// After every load and every successful write: the file and the name in it.
void TForm1::showCurrentName()
{
    showName(gameFile_.document().encodedName(), gameFile_.document().nameLineWithOtherKey());
}

// The name line's text, from the loaded lines or, when the watch saw the
// file change, from the file on disk. A name line whose key is not name
// shows its key too.
void TForm1::showName(std::optional<std::string_view> encoded, std::optional<std::string_view> lineWithOtherKey)
{
    // Edit Current Name takes the letters that encode back to the file's
    // bytes; the bar shows them as the game does.
    currentName_.reset();
    std::optional<std::vector<hueloom::RichChar>> shown;
    if (encoded) {
        currentName_ = hueloom::decodeEncodedName(*encoded);
        shown = hueloom::nameAsTheGameShows(*encoded);
    }
    QString otherKey;
    if (lineWithOtherKey) {
        // Up to the "=" of its first "name=".
        const std::size_t keyEnd = lineWithOtherKey->find(hueloom::kNameKey) + hueloom::kNameKey.size() - 1;
        const std::string_view key = lineWithOtherKey->substr(0, keyEnd);
        otherKey = QString::fromStdString(hueloom::printableText(key));
    }
    ui->StatusBar1->showCurrentName(textFromPath(gameFile_.loadedPath()), shown, otherKey);
    ui->EditCurrentName1->setEnabled(currentName_.has_value());
}
