#pragma once

#include <QAbstractItemDelegate>
#include <QFont>

#include <optional>

// Paints a row of a KeptNamesModel: the name in its colours on the preview's
// olive, its places in the game and its number on the command line, in
// columns. Every row is as high as the next, so a view can lay out
// thousands of them at once; what a font measures is kept between rows.
class KeptNameDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit KeptNameDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // A row with these texts in the view's font: what a window makes room for
    // before any name is read.
    QSize rowSize(const QFont& font, const QStringList& placesTexts, const QString& numberText) const;

private:
    struct Metrics {
        QFont font;
        QFont nameFont;
        int nameAscent;
        int nameHeight;
        int nameBoxWidth;
        int ellipsisWidth;
        int rowHeight;
    };
    const Metrics& metricsFor(const QFont& font) const;
    int numberWidth(const QFont& font, const QString& widestNumber) const;

    mutable std::optional<Metrics> metrics_;
    mutable QString measuredNumber_;
    mutable int measuredNumberWidth_ = 0;
};
