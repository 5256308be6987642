#include "ui/kept_name_delegate.h"

#include "core/name_limits.h"
#include "ui/game_colour_qt.h"
#include "ui/kept_names_model.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace {

// Around the olive box, so that a selected row shows it is selected.
constexpr int kMargin = 2;
// Between the box's edge and the name.
constexpr int kPadding = 4;
constexpr int kColumnGap = 12;
const QString kEllipsis = QStringLiteral("…");

// The text of a row's part without a copy.
QString partOf(const QString& text, int start, int length)
{
    return QString::fromRawData(text.constData() + start, length);
}

QPalette::ColorGroup colourGroup(const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

KeptNameDelegate::KeptNameDelegate(QObject* parent)
    : QAbstractItemDelegate(parent)
{
}

const KeptNameDelegate::Metrics& KeptNameDelegate::metricsFor(const QFont& font) const
{
    if (metrics_ && metrics_->font == font)
        return *metrics_;
    // Names stand out from the words beside them, in bold as the status bar
    // shows the current name, and a little larger.
    QFont nameFont = font;
    nameFont.setBold(true);
    if (font.pointSizeF() > 0)
        nameFont.setPointSizeF(font.pointSizeF() * 1.25);
    else
        nameFont.setPixelSize(font.pixelSize() * 5 / 4);
    const QFontMetrics name(nameFont);
    const QFontMetrics words(font);
    // Room for the widest name the game takes, so the columns stay put.
    const int nameBoxWidth = name.horizontalAdvance(QString(hueloom::kNameLimit, u'W')) + 2 * kPadding;
    const int rowHeight = std::max(name.height() + 2 * kPadding, words.height()) + 2 * kMargin;
    metrics_ = Metrics{font,          nameFont, name.ascent(), name.height(), nameBoxWidth,
                       name.horizontalAdvance(kEllipsis), rowHeight};
    measuredNumber_.clear();
    return *metrics_;
}

int KeptNameDelegate::numberWidth(const QFont& font, const QString& widestNumber) const
{
    metricsFor(font);
    if (measuredNumber_ != widestNumber) {
        measuredNumber_ = widestNumber;
        measuredNumberWidth_ = QFontMetrics(font).horizontalAdvance(widestNumber);
    }
    return measuredNumberWidth_;
}

QSize KeptNameDelegate::rowSize(const QFont& font, const QStringList& placesTexts, const QString& numberText) const
{
    const Metrics& metrics = metricsFor(font);
    const QFontMetrics words(font);
    int placesWidth = 0;
    for (const QString& places : placesTexts)
        placesWidth = std::max(placesWidth, words.horizontalAdvance(places));
    return {kMargin + metrics.nameBoxWidth + kColumnGap + placesWidth + kColumnGap
                + words.horizontalAdvance(numberText) + kColumnGap / 2,
            metrics.rowHeight};
}

QSize KeptNameDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const KeptNamesModel*>(index.model());
    if (!model)
        return {};
    QStringList placesTexts;
    for (int places : {1, 2, 5, hueloom::kBudgetLimit})
        placesTexts << KeptNamesModel::placesWords(places);
    return rowSize(option.font, placesTexts, model->widestNumberText());
}

void KeptNameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const KeptNamesModel*>(index.model());
    if (!model)
        return;
    const KeptNamesModel::Row& row = model->shownRow(index.row());
    const QString& text = model->text();
    const Metrics& metrics = metricsFor(option.font);
    const QPalette::ColorGroup group = colourGroup(option);
    const bool selected = option.state & QStyle::State_Selected;
    const QRect& area = option.rect;

    painter->save();
    if (selected)
        painter->fillRect(area, option.palette.brush(group, QPalette::Highlight));
    // Under the name: a style may shade the whole row to show the focus, and
    // the name's colours are to read as in the game.
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = area;
        focus.state |= QStyle::State_Item;
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }

    // The name, left to right as the game shows it whatever the window's
    // direction; the box takes the row's start.
    const QRect nameBox = QStyle::visualRect(
        option.direction, area,
        QRect(area.left() + kMargin, area.top() + kMargin, metrics.nameBoxWidth, area.height() - 2 * kMargin));
    painter->fillRect(nameBox, kPreviewBackground);
    painter->setFont(metrics.nameFont);
    const QFontMetricsF name(metrics.nameFont);
    const qreal room = nameBox.right() + 1 - kPadding;
    const qreal baseline = nameBox.top() + (nameBox.height() - metrics.nameHeight) / 2.0 + metrics.nameAscent;
    qreal x = nameBox.left() + kPadding;
    painter->setClipRect(nameBox);
    const KeptNamesModel::Run* runs = model->runs(row);
    for (int i = 0; i < row.runCount && x < room; ++i) {
        const QString part = partOf(text, runs[i].start, runs[i].length);
        painter->setPen(QColor::fromRgb(runs[i].colour));
        painter->drawText(QPointF(x, baseline), part);
        x += name.horizontalAdvance(part);
    }
    // A name written in by hand may be longer than the game's: it ends in
    // an ellipsis where the box does.
    if (x > room && row.runCount > 0) {
        const QRectF end(room - metrics.ellipsisWidth, nameBox.top(), metrics.ellipsisWidth + kPadding, nameBox.height());
        painter->fillRect(end, kPreviewBackground);
        painter->drawText(QPointF(end.left(), baseline), kEllipsis);
    }
    painter->setClipping(false);

    // The number at the row's end, the places between.
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const int numberColumn = numberWidth(option.font, model->widestNumberText());
    const int numberLeft = area.right() + 1 - kColumnGap / 2 - numberColumn;
    const QRect numberRect = QStyle::visualRect(option.direction, area,
                                                QRect(numberLeft, area.top(), numberColumn, area.height()));
    painter->drawText(numberRect, int(Qt::AlignVCenter | QStyle::visualAlignment(option.direction, Qt::AlignRight)),
                      partOf(text, row.numberStart, row.numberLength));
    const int placesLeft = area.left() + kMargin + metrics.nameBoxWidth + kColumnGap;
    const QRect placesRect = QStyle::visualRect(
        option.direction, area,
        QRect(placesLeft, area.top(), std::max(0, numberLeft - kColumnGap - placesLeft), area.height()));
    const QString& places = model->placesText(row.places);
    painter->drawText(placesRect, int(Qt::AlignVCenter | QStyle::visualAlignment(option.direction, Qt::AlignLeft)),
                      painter->fontMetrics().elidedText(places, Qt::ElideRight, placesRect.width()));
    painter->restore();
}
