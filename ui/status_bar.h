#pragma once

#include "core/game_letters.h"
#include "core/preview_length_scan.h"
#include "core/rich_text.h"

#include <QStatusBar>

#include <optional>
#include <vector>

class QLabel;
class LettersLabel;

// Under the form: how much of the game's limit the preview takes, in a
// player's words, and the name the loaded settings file holds now, drawn in
// its colours.
class NameStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit NameStatusBar(QWidget* parent = nullptr);

    void showBudget(const hueloom::PreviewScanResult& scan, int nameLength);
    // In place of the budget, once the preview was typed into: what Save
    // writes of it, by the encoder's count.
    void showSaved(int saved, int leftOut);
    // The preview's letters that the game shows as others; nothing when none.
    void showLetters(const std::vector<hueloom::LetterChange>& changes);
    // The file Save writes, by name, with its full path as the label's hint,
    // and its name as the game shows it (nameAsTheGameShows). An empty path:
    // nothing loaded. No name: the file has no name line. `otherKey`: the
    // name line's key where it is not name ("servername"), shown before the
    // value so that nobody takes the value for the name.
    void showCurrentName(const QString& path, const std::optional<std::vector<hueloom::RichChar>>& name,
                         const QString& otherKey = {});
    // The file was deleted: its name stays, said to be gone until the
    // next showCurrentName().
    void showFileGone();
    // What a command did, or why a convenience failed: long enough to read,
    // then gone, or replaced by the next.
    void showPassing(const QString& message);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    // The whole list of the letters' notes, for when the bar has no room.
    void showLettersList();

private:
    // The budget's colour change hint gives way first, to the count's tool
    // tip and accessible description; then a long file name, elided in its
    // middle, and a long name, cut at its end, so that the budget and the
    // size grip keep their places and the window its width.
    void fitCurrentName();

    QLabel* budget_;
    QString budgetWords_;
    QString budgetHint_;
    LettersLabel* letters_;
    QLabel* currentName_;
    QString currentPath_;
    std::optional<std::vector<hueloom::RichChar>> currentNameChars_;
    QString currentOtherKey_;
    bool currentFileGone_ = false;
};

// "9 of 11 places used · 2 characters left out", from the scan's own figures.
QString budgetWords(const hueloom::PreviewScanResult& scan, int nameLength);

// "a colour change takes one place" where the scan counts a change of colour;
// empty where it counts none.
QString colourChangeHint(const hueloom::PreviewScanResult& scan);

// "12 letters will be saved · 1 left out"
QString savedWords(int saved, int leftOut);

// "€ shows as Ç in the game", "😀 can't be written: the game shows ?"
QStringList letterNotes(const std::vector<hueloom::LetterChange>& changes);
