#include "ui/names_window.h"

#include "core/name_limits.h"
#include "ui/file_messages.h"
#include "ui/kept_name_delegate.h"
#include "ui/kept_names_file.h"
#include "ui/kept_names_model.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Lines of the problems shown before the box scrolls.
constexpr int kProblemLines = 5;
// Rows of names the window opens with.
constexpr int kShownRows = 10;

// The Delete key alone: the standard Delete has Ctrl+D too on X11, which is
// kKeepThisNameKey in the main window.
constexpr QKeyCombination kRemoveKey(Qt::Key_Delete);
constexpr QKeyCombination kMoveUpKey(Qt::ALT | Qt::Key_Up);
constexpr QKeyCombination kMoveDownKey(Qt::ALT | Qt::Key_Down);

QPushButton* addButton(QVBoxLayout* column, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    // Enter in the list uses the name; no button may take it as well.
    button->setAutoDefault(false);
    column->addWidget(button);
    return button;
}

// A key on the list alone, so that it never acts from the other controls.
void addListKey(QListView* list, const QKeySequence& key, const std::function<void()>& act)
{
    auto* action = new QAction(list);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, list, act);
    list->addAction(action);
}

} // namespace

NamesWindow::NamesWindow(KeptNamesFile* names, QWidget* parent)
    : QDialog(parent)
    , names_(names)
    , model_(new KeptNamesModel(this))
    , delegate_(new KeptNameDelegate(this))
    , list_(new QListView(this))
    , heading_(new QLabel(this))
    , emptyHint_(new QLabel(this))
    , pages_(new QStackedWidget(this))
    , problems_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("NamesWindow"));
    setWindowTitle(tr("Kept Names"));
    // Closing the main window still ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    list_->setObjectName(QStringLiteral("KeptNames"));
    list_->setAccessibleName(tr("Kept names"));
    list_->setModel(model_);
    list_->setItemDelegate(delegate_);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Dragged within the list, or from another copy of Hueloom's list of
    // the same names; only names are taken.
    list_->setDragDropMode(QAbstractItemView::DragDrop);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setDragDropOverwriteMode(false);
    list_->setDropIndicatorShown(true);

    emptyHint_->setObjectName(QStringLiteral("NoNamesKept"));
    emptyHint_->setText(
        tr("No names kept yet. Use Names > Keep This Name (%1) to keep the name in the entry box.")
            .arg(QKeySequence(kKeepThisNameKey).toString(QKeySequence::NativeText)));
    emptyHint_->setWordWrap(true);
    emptyHint_->setAlignment(Qt::AlignCenter);
    // It takes the focus, so that a screen reader reads it, but shows no
    // caret: nothing is typed there.
    emptyHint_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    emptyHint_->setFocusPolicy(Qt::StrongFocus);
    pages_->addWidget(list_);
    pages_->addWidget(emptyHint_);

    // Read from the keyboard as from the screen: it takes the focus, and its
    // text can be selected and copied.
    problems_->setObjectName(QStringLiteral("UnreadLines"));
    problems_->setAccessibleName(tr("Lines that cannot be read"));
    problems_->setReadOnly(true);
    problems_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    problems_->setTabChangesFocus(true);
    problems_->setFocusPolicy(Qt::StrongFocus);
    problems_->setMaximumHeight(problems_->fontMetrics().lineSpacing() * kProblemLines
                                + 2 * (problems_->frameWidth() + int(problems_->document()->documentMargin())));
    problems_->hide();

    heading_->setText(tr("&Kept names:"));
    heading_->setBuddy(list_);

    auto* buttons = new QVBoxLayout;
    use_ = addButton(buttons, tr("&Use"), this);
    remove_ = addButton(buttons, tr("&Remove"), this);
    moveUp_ = addButton(buttons, tr("Move U&p"), this);
    moveDown_ = addButton(buttons, tr("Move &Down"), this);
    undo_ = addButton(buttons, tr("U&ndo"), this);
    buttons->addStretch();
    const auto keyWords = [](const QKeySequence& key) { return key.toString(QKeySequence::NativeText); };
    use_->setToolTip(tr("Puts the name into the entry box (%1)").arg(keyWords(Qt::Key_Return)));
    remove_->setToolTip(tr("Removes the name from the kept names (%1)").arg(keyWords(kRemoveKey)));
    moveUp_->setToolTip(tr("Moves the name up the list (%1)").arg(keyWords(kMoveUpKey)));
    moveDown_->setToolTip(tr("Moves the name down the list (%1)").arg(keyWords(kMoveDownKey)));
    undo_->setToolTip(tr("Takes back the last removal or move (%1)").arg(keyWords(QKeySequence::Undo)));

    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(heading_);
    listColumn->addWidget(pages_, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(listColumn, 1);
    middle->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problems_);
    layout->addLayout(middle, 1);
    layout->addWidget(close);

    // From the top of the window down, the buttons beside the list last.
    setTabOrder(problems_, list_);
    setTabOrder(list_, emptyHint_);
    setTabOrder(emptyHint_, use_);
    setTabOrder(use_, remove_);
    setTabOrder(remove_, moveUp_);
    setTabOrder(moveUp_, moveDown_);
    setTabOrder(moveDown_, undo_);
    setTabOrder(undo_, close->button(QDialogButtonBox::Close));

    connect(use_, &QPushButton::clicked, this, &NamesWindow::useSelected);
    connect(remove_, &QPushButton::clicked, this, &NamesWindow::removeSelected);
    connect(moveUp_, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(moveDown_, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(undo_, &QPushButton::clicked, this, &NamesWindow::undo);
    connect(list_, &QListView::activated, this, &NamesWindow::useSelected);
    addListKey(list_, kRemoveKey, [this] { removeSelected(); });
    addListKey(list_, kMoveUpKey, [this] { moveSelected(-1); });
    addListKey(list_, kMoveDownKey, [this] { moveSelected(1); });
    auto* undoKey = new QAction(this);
    undoKey->setShortcut(QKeySequence::Undo);
    undoKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(undoKey, &QAction::triggered, this, &NamesWindow::undo);
    addAction(undoKey);
    // The drop is taken once the drag is over, not inside it: the change
    // may ask something of the player.
    connect(model_, &KeptNamesModel::moveRequested, this, &NamesWindow::moveBefore, Qt::QueuedConnection);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, &NamesWindow::updateButtons);
    connect(names_, &KeptNamesFile::namesChanged, this, &NamesWindow::namesChanged);
    updateButtons();

    // Room for a row of a long name with its columns, and for some rows of
    // them, as far as the screen allows; more numbers widen it as they come.
    const QSize listRoom(listWidthFor(KeptNamesModel::numberWords(9999)),
                         delegate_->rowSize(list_->font(), {}, {}).height() * kShownRows + 2 * list_->frameWidth());
    const QSize wanted = sizeHint() + listRoom - list_->sizeHint();
    const QSize available = screen()->availableGeometry().size() * 9 / 10;
    resize(wanted.expandedTo(sizeHint()).boundedTo(available));
}

NamesWindow::~NamesWindow() = default;

void NamesWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shown by the program, not brought back by the desktop: the file may
    // have changed while the window was away.
    if (!event->spontaneous()) {
        // Another opening's steps may have been made on other names.
        undoSteps_.clear();
        read();
        // The list, or the words that say why there is none.
        pages_->currentWidget()->setFocus();
    }
}

void NamesWindow::read()
{
    hueloom::FileResult result;
    {
        const QScopedValueRollback ownRead(showsNamesItself_, true);
        result = names_->read();
    }
    if (!result.ok()) {
        showLibrary({}, std::nullopt, 0);
        // No names read is not no names kept.
        pages_->setCurrentWidget(list_);
        heading_->show();
        showProblems(failureMessage(result));
        return;
    }
    showNames();
}

// Read by the window or the Names menu, changed by the main window, or seen
// changed in the file: steps made before another program's change may not
// fit the names it left.
void NamesWindow::namesChanged(bool elsewhere)
{
    if (elsewhere)
        undoSteps_.clear();
    if (isVisible() && !showsNamesItself_)
        showNames();
    else
        updateButtons();
}

// The names as last read or written, the same one selected, or one chosen
// before they were read.
void NamesWindow::showNames()
{
    const int row = list_->currentIndex().isValid() ? list_->currentIndex().row() : 0;
    const std::optional<int> select = pendingSelection_ ? pendingSelection_ : selectedNumber();
    showLibrary(names_->names(), select, row);
    // A name not in the file yet may be in it at the next read.
    if (pendingSelection_ && model_->rowOf(*pendingSelection_))
        pendingSelection_.reset();
}

void NamesWindow::selectNumber(int number)
{
    if (const std::optional<int> row = model_->rowOf(number)) {
        const QModelIndex index = model_->index(*row);
        list_->setCurrentIndex(index);
        list_->scrollTo(index);
    } else {
        pendingSelection_ = number;
    }
}

std::optional<int> NamesWindow::selectedNumber() const
{
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid() || !list_->selectionModel()->isSelected(current))
        return std::nullopt;
    return model_->numberAt(current.row());
}

// The list shows `library`, with `number` selected, or where that is gone
// the name now at `fallbackRow`.
void NamesWindow::showLibrary(hueloom::NameLibrary library, std::optional<int> number, int fallbackRow)
{
    model_->setLibrary(std::move(library));
    const int rows = model_->rowCount();
    const bool hadFocus = pages_->isAncestorOf(focusWidget());
    pages_->setCurrentWidget(rows > 0 ? static_cast<QWidget*>(list_) : emptyHint_);
    heading_->setVisible(rows > 0);
    if (rows > 0) {
        const std::optional<int> row = number ? model_->rowOf(*number) : std::nullopt;
        const QModelIndex index = model_->index(row.value_or(std::clamp(fallbackRow, 0, rows - 1)));
        list_->setCurrentIndex(index);
        list_->scrollTo(index);
        if (hadFocus)
            list_->setFocus();
    }
    showProblems({});
    updateButtons();
    fitRows();
}

int NamesWindow::listWidthFor(const QString& numberText) const
{
    QStringList places;
    for (int count : {1, 2, 5, hueloom::kBudgetLimit})
        places << KeptNamesModel::placesWords(count);
    const QSize row = delegate_->rowSize(list_->font(), places, numberText);
    return row.width() + list_->verticalScrollBar()->sizeHint().width() + 2 * list_->frameWidth();
}

// A number longer than the window was made for widens it, as far as the
// screen allows, rather than hiding under the scroll bar.
void NamesWindow::fitRows()
{
    const int missing = listWidthFor(model_->widestNumberText()) - list_->width();
    if (missing <= 0)
        return;
    const int available = screen()->availableGeometry().width() * 9 / 10;
    resize(std::max(width(), std::min(width() + missing, available)), height());
}

// A file that cannot be read, and the lines of it that hold no name.
void NamesWindow::showProblems(const QString& failure)
{
    QStringList lines;
    if (!failure.isEmpty())
        lines << failure;
    const std::vector<hueloom::UnreadLine>& unread = model_->library().unreadLines();
    if (!unread.empty()) {
        lines << tr("These lines of %1 hold no name Hueloom can read. They stay in the file as they are:")
                     .arg(shownPath(hueloom::keptNamesFilePath()));
        for (const hueloom::UnreadLine& line : unread)
            lines << unreadLineMessage(line);
    }
    problems_->setPlainText(lines.join(u'\n'));
    problems_->setVisible(!lines.isEmpty());
}

void NamesWindow::updateButtons()
{
    const QModelIndex current = list_->currentIndex();
    const bool selected = current.isValid();
    use_->setEnabled(selected);
    remove_->setEnabled(selected);
    moveUp_->setEnabled(selected && current.row() > 0);
    moveDown_->setEnabled(selected && current.row() + 1 < model_->rowCount());
    undo_->setEnabled(!undoSteps_.empty());
}

// `edit` is applied to the file as it is now; the list then shows the file
// as written, or as it is where nothing was to be changed.
NamesWindow::Outcome NamesWindow::change(const hueloom::NameLibraryChange& edit, std::optional<int> select,
                                         int fallbackRow)
{
    hueloom::FileResult result;
    {
        const QScopedValueRollback ownChange(showsNamesItself_, true);
        result = names_->change(edit);
    }
    if (result.failed()) {
        QMessageBox::critical(this, windowTitle(), failureMessage(result));
        return Outcome::Failed;
    }
    showLibrary(names_->names(), select, fallbackRow);
    return result.ok() ? Outcome::Written : Outcome::Unchanged;
}

// The window goes out of the way of the name it gives; the Names menu
// brings it back.
void NamesWindow::useSelected()
{
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid())
        return;
    const std::vector<hueloom::RichChar> chars = model_->library().names()[std::size_t(current.row())].chars;
    accept();
    emit useRequested(chars);
}

void NamesWindow::removeSelected()
{
    const std::optional<int> number = selectedNumber();
    if (!number)
        return;
    Step step{true, {}, 0};
    const auto remove = [&](hueloom::NameLibrary& library) {
        const std::optional<std::size_t> index = library.indexOf(*number);
        std::optional<hueloom::KeptName> removed = library.remove(*number);
        if (!removed)
            return false;
        step.name = std::move(*removed);
        step.index = *index;
        return true;
    };
    // The name that takes its place keeps the selection.
    if (change(remove, std::nullopt, list_->currentIndex().row()) == Outcome::Written) {
        undoSteps_.push_back(std::move(step));
        updateButtons();
    }
}

void NamesWindow::moveSelected(int by)
{
    const std::optional<int> number = selectedNumber();
    if (!number)
        return;
    Step step{false, {*number, {}}, 0};
    const auto move = [&](hueloom::NameLibrary& library) {
        const std::optional<std::size_t> index = library.indexOf(*number);
        if (!index)
            return false;
        const std::ptrdiff_t to = std::ptrdiff_t(*index) + by;
        if (to < 0 || to >= std::ssize(library.names()))
            return false;
        step.index = *index;
        return library.move(*number, std::size_t(to));
    };
    if (change(move, number, list_->currentIndex().row()) == Outcome::Written) {
        undoSteps_.push_back(std::move(step));
        updateButtons();
    }
}

// A drop: `number` before the name `before`, or last for none.
void NamesWindow::moveBefore(int number, int before)
{
    Step step{false, {number, {}}, 0};
    const auto move = [&](hueloom::NameLibrary& library) {
        const std::optional<std::size_t> index = library.indexOf(number);
        if (!index)
            return false;
        std::size_t to = library.names().size() - 1;
        if (before != 0) {
            // Gone meanwhile: the place it marked is gone too.
            const std::optional<std::size_t> at = library.indexOf(before);
            if (!at)
                return false;
            to = *at > *index ? *at - 1 : *at;
        }
        if (to == *index)
            return false;
        step.index = *index;
        return library.move(number, to);
    };
    if (change(move, number, list_->currentIndex().row()) == Outcome::Written) {
        undoSteps_.push_back(std::move(step));
        updateButtons();
    }
}

void NamesWindow::undo()
{
    if (undoSteps_.empty())
        return;
    const Step step = undoSteps_.back();
    const std::string known = names_->text();
    const auto putBack = [&step, &known](hueloom::NameLibrary& library) {
        // Changed by another program since it was last read: the steps were
        // made on other names, and are dropped with the change.
        if (library.text() != known)
            return false;
        if (step.removed)
            return library.restore(step.name, step.index);
        const std::optional<std::size_t> index = library.indexOf(step.name.number);
        return index && *index != step.index && library.move(step.name.number, step.index);
    };
    // Where it cannot be put back (the name was kept again meanwhile, or
    // removed), there is nothing left to undo of it.
    if (change(putBack, step.name.number, list_->currentIndex().row()) != Outcome::Failed && !undoSteps_.empty()) {
        undoSteps_.pop_back();
        updateButtons();
    }
}
