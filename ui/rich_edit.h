#pragma once

#include "core/colour.h"
#include "core/rich_text.h"

#include <QTextEdit>

#include <optional>

// A QTextEdit with what the name boxes need: selections by character
// position, colours as the name coding sees them, a text limit, input that
// keeps control characters out, and one changed() signal per edit.
//
// Positions and lengths count characters (code points); a line break counts
// as one. changed() is emitted at once, inside the edit that caused it, only
// when the text differs from the text last reported; colour changes and
// setting a text the box already holds emit nothing.
class RichEdit : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool acceptsLineBreaks READ acceptsLineBreaks WRITE setAcceptsLineBreaks)

public:
    explicit RichEdit(QWidget* parent = nullptr);

    // Longer input is cut to fit; 0 means no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }

    // Without line breaks, Enter does nothing and pasted line breaks vanish.
    bool acceptsLineBreaks() const { return acceptsLineBreaks_; }
    void setAcceptsLineBreaks(bool accepts) { acceptsLineBreaks_ = accepts; }

    int length() const;
    QString text() const;  // line breaks as '\n'

    int selectionStart() const;
    int selectionLength() const;
    // Clamped to the text. Selecting what is already selected changes
    // nothing, so a colour waiting at the caret survives.
    void select(int start, int length);
    void setCaret(int position) { select(position, 0); }

    // Typing, pasting and the program's own insertions all come through here;
    // the caret ends up after the inserted text.
    void replaceSelection(const QString& text);
    // With nothing selected the colour waits at the caret for the next input.
    void setSelectionColour(hueloom::Colour colour);

    // Replaces the whole content: plain text takes the box's own colour.
    // Control characters are dropped, line breaks too where the box refuses them.
    void setContent(const QString& text);
    void setContent(const hueloom::RichText& content);

    // The first line is the name; any later line waits to be joined.
    hueloom::RichText richText() const;
    // Every line with its colours, '\n' between lines: what setContent puts back.
    std::vector<hueloom::RichChar> content() const;
    // Every later line joins the first, in one edit.
    void joinLines();

    // Puts the first count characters of the name, with their colours, on the
    // system clipboard as HTML and plain text, in the box's own font size.
    // Copies nothing for count 0.
    void copyToClipboard(int count) const;

    // Draws the text at `scale` times the box's own font size, so that a long
    // name fits; the text and its colours stay as they are.
    void setTextScale(qreal scale);
    // How wide the name is at the box's own font size, and how wide it may
    // be with nothing scrolled out of sight.
    qreal fullNameWidth() const;
    qreal nameRoom() const;
    // A wavy underline under each of these characters of the name, drawn over
    // the text: the text and its colours stay as they are. The marks stay at
    // their positions while edits keep the text (a change of colours); a new
    // text is for the listeners of changed() to mark anew.
    // Characters at `leftOut` are hatched over in the same colour: Save
    // leaves them out.
    void markCharacters(const QList<int>& positions, const QList<int>& leftOut = {});
    static QColor markColour();

    // Drawn inside the box while it has the focus, in the highlight colour.
    static constexpr int kFocusFrameWidth = 3;

signals:
    void changed();
    void keyPressed();  // before the key acts
    void entered();     // on receiving the focus

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString rawText() const;
    QString admissible(const QString& text) const;
    QString fitted(const QString& text, int replacedLength) const;
    hueloom::Colour colourOf(const QTextCharFormat& format) const;
    QFont fullFont() const;
    template <typename Edit>
    void applyEdit(Edit edit);
    void finishEvent();
    void reportTextChange();
    void drawMarks();

    int maxLength_ = 0;
    bool acceptsLineBreaks_ = true;
    int editDepth_ = 0;
    int eventDepth_ = 0;
    bool contentsTouched_ = false;
    QString reportedText_;
    std::optional<QFont> fullFont_;  // from the first change of scale on
    QList<int> marks_;
    QList<int> leftOutMarks_;
};
