#include "ui/status_bar.h"

#include "core/colour.h"
#include "core/name_limits.h"
#include "ui/game_colour_qt.h"
#include "ui/guarded_application.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QSizeGrip>
#include <QResizeEvent>

namespace {

constexpr int kPassingMessageTime = 8000;  // ms

struct Run {
    hueloom::Colour colour;
    QString text;
};

QList<Run> colourRuns(const std::vector<hueloom::RichChar>& name)
{
    QList<Run> runs;
    for (const hueloom::RichChar& c : name) {
        if (runs.isEmpty() || runs.back().colour != c.colour)
            runs.append({c.colour, QString()});
        runs.back().text += QString::fromUcs4(&c.character, 1);
    }
    return runs;
}

// On the preview's olive, where the game's colours read as in the game; a
// name cut to fit ends in an ellipsis.
QString nameHtml(const QList<Run>& runs, bool cut)
{
    QString html;
    for (const Run& run : runs) {
        html += QStringLiteral("<span style=\"color:%1\">%2</span>").arg(toQColor(run.colour).name(),
                                                                         run.text.toHtmlEscaped());
    }
    if (cut)
        html += QStringLiteral("…");
    // No-break spaces, as a label's width leaves ordinary ones at the end out.
    return QStringLiteral(
               "<span style=\"background-color:%1; font-weight:bold; white-space:pre\">&nbsp;%2&nbsp;</span>")
        .arg(kPreviewBackground.name(), html);
}

QString nameInWords(const QList<Run>& runs)
{
    QStringList words;
    for (const Run& run : runs)
        words << NameStatusBar::tr("%1 in %2").arg(run.text, colourWord(run.colour));
    return words.join(QStringLiteral(", "));
}

} // namespace

// Takes the room the bar has left. The whole note where it fits; else a
// short link, reached by Tab and opened with Enter or a click, that shows the
// whole list. A screen reader reads the whole note either way.
class LettersLabel : public QLabel
{
public:
    explicit LettersLabel(QWidget* parent)
        : QLabel(parent)
    {
        // Apart from the budget before it.
        setContentsMargins(12, 0, 0, 0);
        setMinimumWidth(0);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    void setLetters(const QStringList& notes)
    {
        notes_ = notes;
        setAccessibleName(notes.join(separator()));
        fit();
    }

    const QStringList& notes() const { return notes_; }

    // The room the short link needs, which the file's name leaves it.
    int shortWidth() const
    {
        return notes_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(shortText()) + contentsMargins().left() + 4;
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        fit();
    }

    // Reached by Tab, the link is marked at once, and Enter opens it.
    void focusInEvent(QFocusEvent* event) override
    {
        QLabel::focusInEvent(event);
        if (textFormat() == Qt::RichText)
            focusNextPrevChild(event->reason() != Qt::BacktabFocusReason);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (textFormat() == Qt::RichText
            && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
            emit linkActivated(QStringLiteral("#letters"));
            return;
        }
        QLabel::keyPressEvent(event);
    }

private:
    QString shortText() const { return NameStatusBar::tr("Marked letters: %1").arg(notes_.size()); }

    void fit()
    {
        const QString whole = notes_.join(separator());
        const bool fits = fontMetrics().horizontalAdvance(whole) <= contentsRect().width();
        setToolTip(whole);
        if (fits || notes_.isEmpty()) {
            setTextFormat(Qt::PlainText);
            setTextInteractionFlags(Qt::NoTextInteraction);
            setFocusPolicy(Qt::NoFocus);
            setText(whole);
            return;
        }
        setTextFormat(Qt::RichText);
        setText(QStringLiteral("<a href=\"#letters\">%1</a>").arg(shortText().toHtmlEscaped()));
        setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        setFocusPolicy(Qt::TabFocus);
    }

    static QString separator() { return QStringLiteral(" · "); }
    QStringList notes_;
};

NameStatusBar::NameStatusBar(QWidget* parent)
    : QStatusBar(parent)
    , budget_(new QLabel(this))
    , letters_(new LettersLabel(this))
    , currentName_(new QLabel(this))
{
    setAccessibleName(tr("Status"));
    setAccessibleDescription(tr("The game's length budget, and the name in the loaded settings file"));
    budget_->setObjectName(QStringLiteral("Budget"));
    // Whole words: the letters' note beside it takes what is left, and the
    // file's name gives way (fitCurrentName), so the grip stays in the window.
    budget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    currentName_->setObjectName(QStringLiteral("CurrentName"));
    currentName_->setTextFormat(Qt::RichText);
    // The window has a fixed size: the label is fitted to the room it has
    // (fitCurrentName), and its text never asks the window for more.
    currentName_->setMinimumWidth(1);
    letters_->setObjectName(QStringLiteral("Letters"));
    letters_->setAccessibleDescription(tr("The letters of the preview that the game shows as others"));
    connect(letters_, &QLabel::linkActivated, this, &NameStatusBar::showLettersList);
    addWidget(budget_);
    addWidget(letters_, 1);
    addPermanentWidget(currentName_);
    showCurrentName({}, std::nullopt);
}

void NameStatusBar::showBudget(const hueloom::PreviewScanResult& scan, int nameLength)
{
    budgetWords_ = budgetWords(scan, nameLength);
    budgetHint_ = colourChangeHint(scan);
    fitCurrentName();
}

void NameStatusBar::showSaved(int saved, int leftOut)
{
    budgetWords_ = savedWords(saved, leftOut);
    budgetHint_.clear();
    fitCurrentName();
}

void NameStatusBar::showLetters(const std::vector<hueloom::LetterChange>& changes)
{
    letters_->setLetters(letterNotes(changes));
    fitCurrentName();
}

void NameStatusBar::showLettersList()
{
    QMessageBox box(QMessageBox::Information, GuardedApplication::title(),
                    tr("The game shows these letters of the preview differently:") + QStringLiteral("\n\n")
                        + letters_->notes().join(u'\n'),
                    QMessageBox::Ok, window());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void NameStatusBar::showCurrentName(const QString& path, const std::optional<std::vector<hueloom::RichChar>>& name,
                                    const QString& otherKey)
{
    currentPath_ = path;
    currentFileGone_ = false;
    currentNameChars_ = name;
    currentOtherKey_ = otherKey.isEmpty() ? QString() : otherKey + u'=';
    currentName_->setToolTip(QDir::toNativeSeparators(path));
    if (path.isEmpty()) {
        currentName_->setAccessibleDescription(tr("Open a settings file to see the name it holds"));
    } else if (!name) {
        currentName_->setAccessibleDescription(tr("Saving adds the name as the file's last line"));
    } else {
        const QList<Run> runs = colourRuns(*name);
        currentName_->setAccessibleDescription(currentOtherKey_
                                               + (runs.isEmpty() ? tr("The name is empty") : nameInWords(runs)));
    }
    fitCurrentName();
}

void NameStatusBar::showPassing(const QString& message)
{
    showMessage(message, kPassingMessageTime);
}

void NameStatusBar::showFileGone()
{
    currentFileGone_ = true;
    currentNameChars_.reset();
    currentOtherKey_.clear();
    currentName_->setAccessibleDescription(tr("The file was deleted; Save creates it again"));
    fitCurrentName();
}

void NameStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    fitCurrentName();
}

void NameStatusBar::fitCurrentName()
{
    // What the label may take beside the budget's words: the bar less the
    // grip, those words, the letters' short link, the three gaps between
    // them and the layout's margins of 2 and 1, and a little to spare.
    const QSizeGrip* grip = findChild<QSizeGrip*>();
    const int gripWidth = grip && grip->isVisibleTo(this) ? grip->sizeHint().width() : 0;
    const auto roomBeside = [&](const QString& budget) {
        return width() - gripWidth - budget_->fontMetrics().horizontalAdvance(budget) - letters_->shortWidth()
            - 3 * layout()->spacing() - 6;
    };
    const QString wholeBudget =
        budgetHint_.isEmpty() ? budgetWords_ : budgetWords_ + QStringLiteral(" · ") + budgetHint_;
    // The colour change hint gives way first: the file's name and the whole
    // name matter more. The count's tool tip still shows it, and a screen
    // reader reads it.
    const auto placeBudget = [&](int nameWidth) {
        const bool withHint = nameWidth <= roomBeside(wholeBudget);
        budget_->setText(withHint ? wholeBudget : budgetWords_);
        budget_->setToolTip(wholeBudget);
        budget_->setAccessibleDescription(withHint ? tr("How much of the game's name limit the preview takes")
                                                   : wholeBudget);
        return roomBeside(budget_->text());
    };
    if (currentPath_.isEmpty()) {
        currentName_->setText(tr("No settings file loaded"));
        placeBudget(currentName_->sizeHint().width());
        return;
    }
    const QString fileName = QFileInfo(currentPath_).fileName();
    const std::size_t wholeName = currentNameChars_ ? currentNameChars_->size() : 0;
    const auto textFor = [this, wholeName](const QString& shownFileName, std::size_t nameChars) {
        const QString file = shownFileName.toHtmlEscaped();
        if (currentFileGone_)
            return tr("%1 was deleted").arg(file);
        if (!currentNameChars_)
            return tr("%1 has no name line").arg(file);
        const std::vector<hueloom::RichChar> shown(currentNameChars_->begin(), currentNameChars_->begin() + nameChars);
        const QString key = currentOtherKey_.isEmpty()
            ? QString()
            : QStringLiteral("<span style=\"white-space:pre\">%1</span>").arg(currentOtherKey_.toHtmlEscaped());
        return tr("%1: %2").arg(file, key + nameHtml(colourRuns(shown), nameChars < wholeName));
    };
    currentName_->setText(textFor(fileName, wholeName));
    const int room = placeBudget(currentName_->sizeHint().width());
    const int excess = currentName_->sizeHint().width() - room;
    if (excess <= 0)
        return;
    // Then a long file name gives way, in its middle.
    const QFontMetrics metrics = currentName_->fontMetrics();
    const int fileNameRoom = std::max(metrics.horizontalAdvance(fileName) - excess,
                                      metrics.horizontalAdvance(QStringLiteral("xxxxxx…")));
    const QString shownFileName = metrics.elidedText(fileName, Qt::ElideMiddle, fileNameRoom);
    currentName_->setText(textFor(shownFileName, wholeName));
    if (currentName_->sizeHint().width() <= room)
        return;
    // Then the name gives way at its end: as many of its letters as fit,
    // found by halving, as a binary file's line can be long.
    std::size_t fits = 0;
    std::size_t tooMany = wholeName;
    while (tooMany - fits > 1) {
        const std::size_t middle = fits + (tooMany - fits) / 2;
        currentName_->setText(textFor(shownFileName, middle));
        (currentName_->sizeHint().width() <= room ? fits : tooMany) = middle;
    }
    currentName_->setText(textFor(shownFileName, fits));
}

QString budgetWords(const hueloom::PreviewScanResult& scan, int nameLength)
{
    //: Both numbers take any value: word it so that it reads right for each.
    QStringList words{NameStatusBar::tr("%1 of %2 places used").arg(scan.placesUsed).arg(hueloom::kBudgetLimit)};
    const int leftOut = nameLength - int(scan.preview.chars.size());
    if (leftOut > 0)
        words << NameStatusBar::tr("%n characters left out", nullptr, leftOut);
    return words.join(QStringLiteral(" · "));
}

QString colourChangeHint(const hueloom::PreviewScanResult& scan)
{
    if (scan.placesUsed > int(scan.preview.chars.size()) || scan.flagged)
        return NameStatusBar::tr("a colour change takes one place");
    return {};
}

QString savedWords(int saved, int leftOut)
{
    QStringList words{NameStatusBar::tr("%n letters will be saved", nullptr, saved)};
    if (leftOut > 0)
        words << NameStatusBar::tr("%n left out", nullptr, leftOut);
    return words.join(QStringLiteral(" · "));
}

QStringList letterNotes(const std::vector<hueloom::LetterChange>& changes)
{
    QStringList words;
    for (const hueloom::LetterChange& change : changes) {
        const QString typed = QString::fromUcs4(&change.typed, 1);
        const QString shown = QString::fromUcs4(&change.shown, 1);
        words << (change.written ? NameStatusBar::tr("%1 shows as %2 in the game") : NameStatusBar::tr("%1 can't be written: the game shows %2"))
                     .arg(typed, shown);
    }
    return words;
}
