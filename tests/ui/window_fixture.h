#pragma once

#include "core/rich_text.h"
#include "ui/rich_edit.h"
#include "ui/unit1.h"

#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

// The main window, shown, with the controls the tests work, found by their
// names as a user finds them by sight.
struct Window {
    Window();

    QToolButton* button(const QString& caption) const;
    void chooseItem(int row) const;  // a mouse click on the list item

    TForm1 form;
    RichEdit* entry;
    RichEdit* preview;
    RichEdit* pickedCharacter;
    QLineEdit* pickedItem;
    QListWidget* characterList;
};

// Coloured text as the core's markup writes it: "{yellow}Bo{red}b".
QString markup(const hueloom::RichText& text);
QString clipboardMarkup();

// Real key events: the caret goes to start with Home and Right, the selection
// grows with Shift+Right.
void selectWithKeys(RichEdit* box, int start, int length);
void pasteInto(RichEdit* box, const QString& text);

// A write in place cut off half way, as another copy of Hueloom leaves it:
// beside `settings`, copies under `stem` of the new and the old content, each
// ending in the trailer that ties it to the file and for this user alone; on
// Linux the mark on the file that names them. The file itself stays as it is.
bool plantCutSave(const QString& settings, const QString& stem, const std::string& newContent,
                  const std::string& oldContent);
