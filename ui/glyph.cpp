#include "glyph.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

QIcon glyphIcon(const QString& resource, int imageCount)
{
    const QImage strip(resource);
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    QPixmap pixmap = QPixmap::fromImage(strip);
    pixmap.setMask(QBitmap::fromImage(strip.createMaskFromColor(transparent, Qt::MaskInColor)));

    const int width = strip.width() / imageCount;
    QIcon icon(pixmap.copy(0, 0, width, strip.height()));
    if (imageCount > 1)
        icon.addPixmap(pixmap.copy(width, 0, width, strip.height()), QIcon::Disabled);
    return icon;
}
