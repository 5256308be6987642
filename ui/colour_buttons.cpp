#include "ui/unit1.h"

#include "ui_tform1.h"

#include <QFontMetricsF>
#include <QStyleOptionToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Room kept between a caption and its button's right edge, as the icon
// keeps from the left one; and the smallest size a caption is drawn at.
constexpr qreal kCaptionClearance = 4;
constexpr qreal kSmallestCaptionPoints = 7;
constexpr qreal kCaptionPointStep = 0.25;

// What the style gives the caption: the button less its frame and the icon
// beside it.
qreal captionRoom(const QToolButton& button)
{
    QStyleOptionToolButton option;
    option.initFrom(&button);
    const QRect inside = button.style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, &button);
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    // The style puts 4 pixels around the icon.
    const int icon = button.icon().actualSize(button.iconSize()).width() + 4;
    return inside.width() - 2 * frame - icon;
}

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

// The buttons' size is fixed, and a long word for a colour ("Czerwony")
// would touch the button's edge: then all five captions are drawn a little
// smaller, alike, so that each keeps clear of its edge.
void TForm1::fitColourCaptions()
{
    QFont font = colourButton(hueloom::kGameColours.front())->font();
    const auto allFit = [this](const QFont& candidate) {
        return std::ranges::all_of(hueloom::kGameColours, [&](const hueloom::GameColour& colour) {
            const QToolButton* button = colourButton(colour);
            return std::ceil(QFontMetricsF(candidate).horizontalAdvance(button->text())) + kCaptionClearance
                <= captionRoom(*button);
        });
    };
    if (allFit(font) || font.pointSizeF() <= 0)
        return;
    while (!allFit(font) && font.pointSizeF() - kCaptionPointStep >= kSmallestCaptionPoints)
        font.setPointSizeF(font.pointSizeF() - kCaptionPointStep);
    for (const hueloom::GameColour& colour : hueloom::kGameColours)
        colourButton(colour)->setFont(font);
}

QToolButton* TForm1::colourButton(const hueloom::GameColour& colour) const
{
    return findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(colour.button));
}
