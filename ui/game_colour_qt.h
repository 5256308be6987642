#pragma once

#include "core/colour.h"

#include <QColor>
#include <QString>

// The window's side of the game colours: one conversion each way, and the
// word the window shows for a colour.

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
