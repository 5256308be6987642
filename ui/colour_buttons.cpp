#include "ui/unit1.h"

#include "ui_tform1.h"

void TForm1::SpeedButton1Click() { colourSelectedText(hueloom::kBlack); }
void TForm1::SpeedButton3Click() { colourSelectedText(hueloom::kGray); }
void TForm1::SpeedButton4Click() { colourSelectedText(hueloom::kRed); }
void TForm1::SpeedButton5Click() { colourSelectedText(hueloom::kYellow); }
void TForm1::SpeedButton6Click() { colourSelectedText(hueloom::kWhite); }

// A colour changes what fits the game, so the preview follows at once. The
// text does not change, so the entry box's own change handling stays out.
void TForm1::colourSelectedText(hueloom::Colour colour)
{
    ui->RichEdit2->setSelectionColour(colour);
    updatePreview();
}
