#pragma once

#include "core/colour.h"

#include <QColor>
#include <QString>

// The window's side of the game colours: one conversion each way, and the
// word the window shows for a colour.

// The preview box's background, on which the game's colours read as in the
// game; a kept name is drawn on it too.
inline const QColor kPreviewBackground(128, 128, 0);

inline QColor toQColor(hueloom::Colour colour)
{
    return QColor(hueloom::redOf(colour), hueloom::greenOf(colour), hueloom::blueOf(colour));
}

inline hueloom::Colour fromQColor(const QColor& colour)
{
    return hueloom::colourFromRgb(colour.red(), colour.green(), colour.blue());
}

// "yellow" for a game colour, in the window's language; #rrggbb for any other.
QString colourWord(hueloom::Colour colour);
