#pragma once

#include "core/name_library.h"

#include <QAbstractListModel>
#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

// The kept names, newest first, one row each. What a row shows is worked
// out once when the names are set, into shared buffers, so that painting
// thousands of rows while scrolling makes no strings.
//
// Rows can be dragged; a drop asks for the move with moveRequested() and
// changes nothing itself, since the names change only as the file does.
class KeptNamesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NumberRole = Qt::UserRole + 1,  // int
        PlacesRole,                     // int
    };

    // A run of one colour in a row's text.
    struct Run {
        int start;
        int length;
        QRgb colour;
    };
    // What a row shows, as parts of text() and runs().
    struct Row {
        int nameStart;
        int nameLength;
        int numberStart;  // "#4"
        int numberLength;
        int firstRun;
        int runCount;
        int places;
    };

    explicit KeptNamesModel(QObject* parent = nullptr);

    void setLibrary(hueloom::NameLibrary library);
    const hueloom::NameLibrary& library() const { return library_; }

    std::optional<int> rowOf(int number) const;
    int numberAt(int row) const;

    // The buffers a row's parts point into.
    const Row& shownRow(int row) const { return rows_[std::size_t(row)]; }
    const QString& text() const { return text_; }
    const Run* runs(const Row& row) const { return runs_.data() + row.firstRun; }
    // "7 places", for each count; "#4" as wide as the widest number.
    const QString& placesText(int places) const;
    const QString& widestNumberText() const { return widestNumber_; }
    // The words for a name's places in the game and for its number on the
    // command line, wherever they are shown.
    static QString placesWords(int places);
    static QString numberWords(int number);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

signals:
    // Put the name `number` before the name `before`; before 0: last.
    void moveRequested(int number, int before);

private:
    static QString numberWordsOf(const QString& digits);
    QString nameText(const Row& row) const;

    hueloom::NameLibrary library_;
    std::vector<Row> rows_;
    std::vector<Run> runs_;
    QString text_;
    std::vector<QString> placesTexts_;  // by count
    QString widestNumber_;
};
