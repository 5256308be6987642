/*
 * Builds icons from pixel art and scales them without blending. glyphIcon() reads an XPM strip,
 * clears its background colour, cuts out the normal and the optional disabled image and hands them
 * to crispIcon(), which wraps them in an engine. QIcon then asks that engine for pixmaps or has it
 * paint, and each request is scaled from the source images.
 */
#include "ui/glyph.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

class CrispIconEngine : public QIconEngine
{
public:
    CrispIconEngine(const QImage& normal, const QImage& disabled)
        : normal(normal)
        , disabled(disabled)
    {
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The largest size that fits with the proportions kept: a 16 by 16 image asked for at 24
        // by 20 gives 20 by 20. It goes by the normal image, so a disabled one is drawn at the
        // same size.
        return normal.size().scaled(size, Qt::KeepAspectRatio);
    }

    // QIcon asks for device pixels: the logical size times the screen's ratio.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const bool ownDisabledLook = mode == QIcon::Disabled && !disabled.isNull();
        const QImage& source = ownDisabledLook ? disabled : normal;
        const QPixmap scaled = QPixmap::fromImage(
            source.scaled(actualSize(size, mode, state), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        if (mode != QIcon::Disabled || ownDisabledLook)
            return scaled;
        // With no disabled image given, the style greys the pixmap already scaled.
        QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, scaled, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // At a ratio of 1.5 a 16 by 16 rect asks for 24 by 24 pixels; setting the ratio on the
        // result makes it cover 16 by 16 again.
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap scaled = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        scaled.setDevicePixelRatio(ratio);
        const QSize shown = scaled.deviceIndependentSize().toSize();
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect), scaled);
    }

    QIconEngine* clone() const override { return new CrispIconEngine(normal, disabled); }
    QString key() const override { return QStringLiteral("CrispIconEngine"); }

private:
    const QImage normal;
    const QImage disabled;
};

} // namespace

QIcon crispIcon(const QImage& image, const QImage& disabled)
{
    return QIcon(new CrispIconEngine(image, disabled));
}

QImage resourceImage(const QString& resource, const char* format)
{
    QImageReader reader(resource, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon glyphIcon(const QString& resource, int imageCount)
{
    QImage strip = resourceImage(resource, "xpm").convertToFormat(QImage::Format_ARGB32);
    // Taken before the loop, which clears this corner pixel as well.
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    const int width = strip.width() / imageCount;
    return crispIcon(strip.copy(0, 0, width, strip.height()),
                     imageCount > 1 ? strip.copy(width, 0, width, strip.height()) : QImage());
}
