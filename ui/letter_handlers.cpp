#include "ui/unit1.h"

#include "core/game_letters.h"
#include "core/name_encoder.h"
#include "ui_tform1.h"

#include <QAction>
#include <QMenu>

// Edit > Use the Game's Letters, after the items of the form.
void TForm1::addGameLettersAction()
{
    UseTheGamesLetters1 = new QAction(tr("Use the Game's &Letters"), this);
    UseTheGamesLetters1->setObjectName(QStringLiteral("UseTheGamesLetters1"));
    UseTheGamesLetters1->setEnabled(false);
    ui->Edit1->addSeparator();
    ui->Edit1->addAction(UseTheGamesLetters1);
}

// Save encodes the preview, so the preview is what the marks and the status
// bar check, whoever changed it: the entry box's mirror or typing into it.
// Typed into, the preview is read by the encoder's own budget, not the
// entry box's: its letters Save leaves out are marked, and the bar says what
// Save writes until the entry box changes the preview again.
void TForm1::RichEdit4Change()
{
    const hueloom::RichText preview = ui->RichEdit4->richText();
    const hueloom::EncodedName saved = hueloom::NameEncoder(preview);
    QList<int> marked;
    QList<int> leftOut;
    auto written = saved.writtenPositions.begin();
    for (std::size_t i = 0; i < preview.chars.size(); ++i) {
        if (hueloom::gameLetter(preview.chars[i].character) != preview.chars[i].character)
            marked << int(i);
        if (written != saved.writtenPositions.end() && *written == i)
            ++written;
        else
            leftOut << int(i);
    }
    ui->RichEdit4->markCharacters(marked, leftOut);
    ui->StatusBar1->showLetters(hueloom::lettersShownDifferently(preview.chars));
    if (!mirroringPreview_)
        ui->StatusBar1->showSaved(int(saved.writtenPositions.size()), int(leftOut.size()));
}

// Each letter becomes the one the game shows, in its colour, where that
// letter is written as the same byte, so what Save writes stays the same;
// the others stay marked. One change of the entry box, so one undo step.
void TForm1::UseTheGamesLetters1Click()
{
    RichEdit* entry = ui->RichEdit2;
    std::vector<hueloom::RichChar> letters = entry->content();
    for (hueloom::RichChar& c : letters)
        c.character = hueloom::gameLetterKeepingByte(c.character);
    const int caret = entry->selectionStart();
    entry->setContent(hueloom::RichText{letters});
    entry->setCaret(caret);
    recordNameStep();
}
