#include "ui/unit1.h"

#include "ui_tform1.h"

namespace {

consteval hueloom::Colour colourOfButton(int button)
{
    for (const hueloom::GameColour& colour : hueloom::kGameColours)
        if (colour.button == button)
            return colour.value;
    throw "no game colour has that button";
}

} // namespace

void TForm1::SpeedButton1Click() { colourSelectedText(colourOfButton(1)); }
void TForm1::SpeedButton3Click() { colourSelectedText(colourOfButton(3)); }
void TForm1::SpeedButton4Click() { colourSelectedText(colourOfButton(4)); }
void TForm1::SpeedButton5Click() { colourSelectedText(colourOfButton(5)); }
void TForm1::SpeedButton6Click() { colourSelectedText(colourOfButton(6)); }

// A colour changes what fits the game, so the preview follows at once. The
// text does not change, so the entry box's own change handling stays out.
void TForm1::colourSelectedText(hueloom::Colour colour)
{
    ui->RichEdit2->setSelectionColour(colour);
    updatePreview();
}

QToolButton* TForm1::colourButton(const hueloom::GameColour& colour) const
{
    return findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(colour.button));
}
