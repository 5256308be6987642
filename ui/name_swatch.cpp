/*
 * Walks a name letter by letter, gathering code points into a string or colours into equal stripes
 * of an icon.
 */
#include "ui/name_swatch.h"

#include "ui/game_colour_qt.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kIconSide = 64;  // drawn large, scaled down crisply by the style
constexpr int kMargin = 8;

} // namespace

QString plainName(const std::vector<hueloom::RichChar>& name)
{
    QString text;
    for (const hueloom::RichChar& c : name) {
        const char32_t character = c.character;
        text += QString::fromUcs4(&character, 1);
    }
    return text;
}

QIcon colourRunsIcon(const std::vector<hueloom::RichChar>& name)
{
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(kPreviewBackground);
    // An empty name keeps the bare background and skips the division by its size.
    if (!name.empty()) {
        QPainter painter(&pixmap);
        // The 48 pixels inside the margins are shared equally: 12 letters get 4 each.
        const qreal width = qreal(kIconSide - 2 * kMargin) / qreal(name.size());
        for (std::size_t i = 0; i < name.size(); ++i)
            painter.fillRect(QRectF(kMargin + width * qreal(i), kMargin, width, kIconSide - 2 * kMargin),
                             toQColor(name[i].colour));
    }
    return QIcon(pixmap);
}
