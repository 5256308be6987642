#pragma once

#include "core/rich_text.h"
#include "ui/rich_edit.h"
#include "ui/unit1.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QListWidget>
#include <QToolButton>

#include <functional>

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

// Answers the modal dialogs that the next step opens, one after the other,
// and keeps what each of them showed.
class DialogAnswers : public QObject
{
public:
    using Answer = std::function<void(QWidget*)>;

    explicit DialogAnswers(std::initializer_list<Answer> answers);

    bool allAnswered() const { return pending.isEmpty(); }

    QStringList seen;

private:
    QList<Answer> pending;
    QPointer<QWidget> lastAnswered;
    QTimer poll;
};

DialogAnswers::Answer chooseFile(const QString& path);
void cancel(QWidget* w);
void pressOk(QWidget* w);
DialogAnswers::Answer press(QMessageBox::StandardButton button);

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
