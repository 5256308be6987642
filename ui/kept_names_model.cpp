/*
 * Flattens a library of kept names into one string holding the rows' names and numbers, one vector
 * of colour runs, and a Row of offsets into both for each name. setLibrary() rebuilds all of it in
 * one pass, and the other methods only read it. Views address a name by row, while drags and move
 * requests use its number, so rowOf() and numberAt() translate between the two. A drop ends in a
 * signal, and the rows stay as they are until the next setLibrary().
 */
#include "ui/kept_names_model.h"

#include "ui/game_colour_qt.h"

#include <QMimeData>

#include <algorithm>

namespace {

// Both ends of a drag share this format: mimeData() writes it, and the drop methods accept nothing
// else.
const QString kMimeType = QStringLiteral("application/x-hueloom-kept-name");

// The preview shows the automatic colour in its own text colour, black.
QRgb shownColour(hueloom::Colour colour)
{
    return colour == hueloom::kAutomaticColour ? qRgb(0, 0, 0) : toQColor(colour).rgb();
}

} // namespace

KeptNamesModel::KeptNamesModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void KeptNamesModel::setLibrary(hueloom::NameLibrary library)
{
    // A reset drops the selection and the persistent indexes of attached views; a name is found
    // again afterwards by its number, through rowOf().
    beginResetModel();
    library_ = std::move(library);
    // Rows are pushed in this order, so row i describes names()[i]; numberAt() and rowOf() depend
    // on that.
    const std::vector<hueloom::KeptName>& names = library_.names();
    rows_.clear();
    runs_.clear();
    text_.clear();
    rows_.reserve(names.size());
    text_.reserve(qsizetype(names.size()) * 16);
    int largestNumber = 0;
    int mostPlaces = 0;
    // Translated once, filled in for each row.
    const QString numberPattern = numberWordsOf(QStringLiteral("%1"));
    for (const hueloom::KeptName& name : names) {
        Row row{};
        row.nameStart = int(text_.size());
        row.firstRun = int(runs_.size());
        for (const hueloom::RichChar& c : name.chars) {
            // A control character would pass for a line end or a colour code.
            const char32_t shown = hueloom::isControlCharacter(c.character) ? U'\uFFFD' : c.character;
            // Offsets count UTF-16 units, not characters: a character above U+FFFF adds two, so
            // "A" followed by one gives a nameLength of 3.
            const int start = int(text_.size());
            if (QChar::requiresSurrogates(shown)) {
                text_ += QChar(QChar::highSurrogate(shown));
                text_ += QChar(QChar::lowSurrogate(shown));
            } else {
                text_ += QChar(char16_t(shown));
            }
            const QRgb colour = shownColour(c.colour);
            // The first test keeps a run from growing across rows when the previous name ended in
            // the same colour. At the start of the text, red "AB" and blue "C" give the runs {0,
            // 2, red} and {2, 1, blue}.
            if (runs_.size() > std::size_t(row.firstRun) && runs_.back().colour == colour)
                runs_.back().length += int(text_.size()) - start;
            else
                runs_.push_back({start, int(text_.size()) - start, colour});
        }
        row.nameLength = int(text_.size()) - row.nameStart;
        row.runCount = int(runs_.size()) - row.firstRun;
        row.numberStart = int(text_.size());
        // The pattern was made with "%1" as its digits, so its placeholder is still open: 4 turns
        // "#%1" into "#4".
        text_ += numberPattern.arg(name.number);
        row.numberLength = int(text_.size()) - row.numberStart;
        row.places = hueloom::placeCount(name.chars);
        // Only its count of digits matters below: 123 gives "#000", and an empty library gives
        // "#0".
        largestNumber = std::max(largestNumber, name.number);
        mostPlaces = std::max(mostPlaces, row.places);
        rows_.push_back(row);
    }
    // Indexed by the count itself, zero included: a longest name of 7 places needs 8 entries.
    placesTexts_.clear();
    for (int places = 0; places <= mostPlaces; ++places)
        placesTexts_.push_back(placesWords(places));
    // Digits are equally wide in the fonts at hand.
    widestNumber_ = numberWordsOf(QString(QString::number(std::max(largestNumber, 1)).size(), u'0'));
    endResetModel();
}

QString KeptNamesModel::placesWords(int places)
{
    return tr("%n place(s)", "a kept name's length in the game", places);
}

QString KeptNamesModel::numberWords(int number)
{
    return numberWordsOf(QString::number(number));
}

QString KeptNamesModel::numberWordsOf(const QString& digits)
{
    return tr("#%1", "a kept name's number, as the command line takes it").arg(digits);
}

std::optional<int> KeptNamesModel::rowOf(int number) const
{
    if (const std::optional<std::size_t> index = library_.indexOf(number))
        return int(*index);
    return std::nullopt;
}

int KeptNamesModel::numberAt(int row) const
{
    // No bounds check: the row must lie between 0 and rowCount() - 1.
    return library_.names()[std::size_t(row)].number;
}

const QString& KeptNamesModel::placesText(int places) const
{
    return placesTexts_[std::size_t(places)];
}

QString KeptNamesModel::nameText(const Row& row) const
{
    return text_.mid(row.nameStart, row.nameLength);
}

int KeptNamesModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant KeptNamesModel::data(const QModelIndex& index, int role) const
{
    // An index that is out of range or belongs to another model gets an empty value, which makes
    // the unchecked lookups below valid.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return nameText(row);
    case Qt::AccessibleTextRole:
        return tr("%1, %2", "a kept name for a screen reader: the name, its length")
            .arg(nameText(row), placesText(row.places));
    case Qt::AccessibleDescriptionRole:
        return tr("Number %1", "a kept name's number for a screen reader").arg(numberAt(index.row()));
    case NumberRole:
        return numberAt(index.row());
    case PlacesRole:
        return row.places;
    default:
        return {};
    }
}

Qt::ItemFlags KeptNamesModel::flags(const QModelIndex& index) const
{
    // Drops land between rows, never on one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

Qt::DropActions KeptNamesModel::supportedDropActions() const
{
    // Qt takes the drag actions from here too, so rows are offered for moving only.
    return Qt::MoveAction;
}

QStringList KeptNamesModel::mimeTypes() const
{
    return {kMimeType};
}

QMimeData* KeptNamesModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // Only the first index travels, as its name's number in decimal text. Unlike a row, the number
    // still fits if the list is reset during the drag.
    data->setData(kMimeType, QByteArray::number(numberAt(indexes.front().row())));
    return data;
}

bool KeptNamesModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                     const QModelIndex& parent) const
{
    return action == Qt::MoveAction && !parent.isValid() && data && data->hasFormat(kMimeType);
}

bool KeptNamesModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                  const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // Refuses text that is no number, and a name that has left the library since the drag began.
    bool isNumber = false;
    const int number = data->data(kMimeType).toInt(&isNumber);
    if (!isNumber || !rowOf(number))
        return false;
    // Below the last row, or on no row at all: last.
    const int before = row >= 0 && row < rowCount() ? numberAt(row) : 0;
    // With names numbered 9, 4, 7 from the top, a drop at row 2 sends 7 as `before`; row 3 or -1
    // sends 0.
    emit moveRequested(number, before);
    return true;
}
