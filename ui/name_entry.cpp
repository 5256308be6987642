#include "ui/unit1.h"

#include "core/game_letters.h"
#include "core/name_limits.h"
#include "core/preview_length_scan.h"
#include "ui_tform1.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>

void TForm1::RichEdit2Change()
{
    RichEdit* entry = ui->RichEdit2;
    {
        // The join is part of this run: a change event of its own would join
        // again before this run is done. All lines join at once, so that a
        // pasted text of several lines never shows split.
        const QSignalBlocker joinQuietly(entry);
        entry->joinLines();
    }

    const int caret = entry->selectionStart();
    const int length = entry->length();
    if (length > hueloom::kNameLimit) {
        // Removing the 12th character runs this handler again, inside the call.
        entry->select(hueloom::kNameLimit, 1);
        entry->replaceSelection({});
        // From 13 on the nested run cut the rest and updated the preview; the
        // caret stays at the end of the name.
        if (length >= hueloom::kNameLimit + 2)
            return;
    }
    entry->setCaret(caret);
    updatePreview();
}

void TForm1::RichEdit2Enter()
{
    joinLinesIntoCurrentStep();
}

void TForm1::RichEdit2KeyDown()
{
    joinLinesIntoCurrentStep();
}

// Any key, Ctrl for Undo too, joins a line left waiting. The join finishes
// the change that brought the line, so it is no undo step of its own: else
// the Ctrl of Ctrl+Z would join again what Undo just brought back.
void TForm1::joinLinesIntoCurrentStep()
{
    const QScopedValueRollback joining(joiningLines_, true);
    ui->RichEdit2->joinLines();
}

// Mirrors what fits the game into the preview box, directly: whatever the
// user copied stays on the clipboard while they type. Every change of the
// name ends here, so here the status bar learns the budget and the change
// becomes an undo step.
void TForm1::updatePreview()
{
    RichEdit* entry = ui->RichEdit2;
    const hueloom::RichText name = entry->richText();
    const hueloom::PreviewScanResult scan = hueloom::PreviewLengthScan(name);
    {
        // RichEdit4Change runs inside, and must not take this for typing.
        const QScopedValueRollback mirroring(mirroringPreview_, true);
        ui->RichEdit4->setContent(scan.preview);
    }
    // As after the scan's own caret step: nothing left selected.
    entry->setCaret(entry->selectionStart());
    ui->StatusBar1->showBudget(scan, int(name.chars.size()));
    UseTheGamesLetters1->setEnabled(std::ranges::any_of(
        entry->content(), [](const hueloom::RichChar& c) { return hueloom::gameLetterKeepingByte(c.character) != c.character; }));
    recordNameStep();
}

// A name wider than its box is drawn smaller, in both boxes alike, so that
// neither hides a letter by scrolling sideways. The text itself, and so what
// Save encodes, stays as it is.
void TForm1::fitNamesToBoxes()
{
    RichEdit* entry = ui->RichEdit2;
    RichEdit* preview = ui->RichEdit4;
    // Past this a name typed into the preview scrolls rather than vanishes.
    constexpr qreal kSmallestScale = 0.25;
    // Glyphs hinted at a smaller size are not always exactly proportional.
    constexpr qreal kHintingSlack = 0.98;
    const qreal widest = std::max(entry->fullNameWidth(), preview->fullNameWidth());
    const qreal room = std::min(entry->nameRoom(), preview->nameRoom());
    const qreal scale = widest > room ? std::max(room / widest * kHintingSlack, kSmallestScale) : 1.0;
    entry->setTextScale(scale);
    preview->setTextScale(scale);
}
