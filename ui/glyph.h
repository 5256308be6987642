#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// Pixel art drawn at any size by repeating whole source pixels (nearest
// neighbour), never by blending them, so glyphs and the icon stay crisp at
// 125 %, 150 % and 200 % as at 100 %. A disabled image may be given; else
// the style makes the disabled look.
QIcon crispIcon(const QImage& image, const QImage& disabled = {});

// An image of the resources, read in the format given and nothing else
// ("xpm", "png"): a reader left to detect the format loads every image
// plugin to ask it, even when the file's suffix names the format.
QImage resourceImage(const QString& resource, const char* format);

// Button glyphs are drawn on an opaque 16-colour palette: the colour of the
// bottom-left pixel stands for transparent. A glyph of two images side by side
// carries its disabled look in the second image.
QIcon glyphIcon(const QString& resource, int imageCount = 1);
