#pragma once

#include <QIcon>
#include <QString>

// Button glyphs are drawn on an opaque 16-colour palette: the colour of the
// bottom-left pixel stands for transparent. A glyph of two images side by side
// carries its disabled look in the second image.
QIcon glyphIcon(const QString& resource, int imageCount = 1);
