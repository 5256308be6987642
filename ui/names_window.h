#pragma once

#include "core/name_library.h"
#include "core/rich_text.h"
#include "files/kept_names.h"

#include <QDialog>

#include <cstddef>
#include <optional>
#include <vector>

class KeptNamesFile;
class KeptNameDelegate;
class KeptNamesModel;
class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

// Names > Keep This Name in the main window, which the window names where
// no names are kept yet.
inline constexpr QKeyCombination kKeepThisNameKey(Qt::CTRL | Qt::Key_D);

// Names > Names…: the kept names, to use, remove and put in order. A window
// beside the main window, not in its way. The file is read when the window
// shows and followed while it does, and every change is made to the file as
// it is then, by number, so that what another copy of Hueloom changed
// meanwhile stays; the list then shows the names as written. Undo takes back
// only changes made to the file as this window last found it.
class NamesWindow : public QDialog
{
    Q_OBJECT

public:
    NamesWindow(KeptNamesFile* names, QWidget* parent = nullptr);
    ~NamesWindow() override;

    // Selects the name with that number, at once or when the names are read.
    void selectNumber(int number);
    // The selected name's number; none without a selection.
    std::optional<int> selectedNumber() const;

signals:
    // Use: double-click, Enter or the Use button. The window has closed.
    void useRequested(const std::vector<hueloom::RichChar>& chars);

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Outcome { Written, Unchanged, Failed };
    // What Undo puts back: a removed name at its place, or a moved name
    // where it was before.
    struct Step {
        bool removed;
        hueloom::KeptName name;  // its characters only where it was removed
        std::size_t index;
    };

    void read();
    void namesChanged(bool elsewhere);
    void showNames();
    void showLibrary(hueloom::NameLibrary library, std::optional<int> number, int fallbackRow);
    // The list as wide as its rows, the widest number included.
    int listWidthFor(const QString& numberText) const;
    void fitRows();
    void showProblems(const QString& failure);
    Outcome change(const hueloom::NameLibraryChange& edit, std::optional<int> select, int fallbackRow);
    void updateButtons();

    void useSelected();
    void removeSelected();
    void moveSelected(int by);
    void moveBefore(int number, int before);
    void undo();

    KeptNamesFile* names_;
    KeptNamesModel* model_;
    KeptNameDelegate* delegate_;
    QListView* list_;
    QLabel* heading_;
    QLabel* emptyHint_;
    QStackedWidget* pages_;
    QPlainTextEdit* problems_;
    QPushButton* use_;
    QPushButton* remove_;
    QPushButton* moveUp_;
    QPushButton* moveDown_;
    QPushButton* undo_;
    std::vector<Step> undoSteps_;
    // A number to select once the names are read.
    std::optional<int> pendingSelection_;
    // While the window reads or changes the names: it shows them itself
    // after, with the selection it chose.
    bool showsNamesItself_ = false;
};
