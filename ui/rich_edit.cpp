#include "ui/rich_edit.h"

#include "ui/game_colour_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

using hueloom::Colour;
using hueloom::RichChar;
using hueloom::RichText;

namespace {

constexpr char16_t kParagraphSeparator = 0x2029;

bool isSurrogatePair(const QString& text, qsizetype at)
{
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
}

// QTextDocument positions count UTF-16 code units; the layer counts characters.
int documentPosition(const QString& raw, int characters)
{
    qsizetype position = 0;
    for (int i = 0; i < characters && position < raw.size(); ++i)
        position += isSurrogatePair(raw, position) ? 2 : 1;
    return int(position);
}

int characterIndex(const QString& raw, int position)
{
    return int(QStringView(raw).left(position).toUcs4().size());
}

void insertRichChars(QTextCursor& cursor, const std::vector<RichChar>& chars)
{
    for (const RichChar& c : chars) {
        QTextCharFormat format;
        format.setForeground(toQColor(c.colour));
        cursor.insertText(QString::fromUcs4(&c.character, 1), format);
    }
}

} // namespace

RichEdit::RichEdit(QWidget* parent)
    : QTextEdit(parent)
{
    // Edits made by QTextEdit itself are reported once its event is over, so
    // that handlers never run in the middle of the widget's own bookkeeping.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        contentsTouched_ = true;
        if (editDepth_ == 0 && eventDepth_ == 0)
            reportTextChange();
    });
}

template <typename Edit>
void RichEdit::applyEdit(Edit edit)
{
    ++editDepth_;
    edit();
    --editDepth_;
    reportTextChange();
}

QString RichEdit::rawText() const
{
    return document()->toRawText();
}

int RichEdit::length() const
{
    return int(rawText().toUcs4().size());
}

QString RichEdit::text() const
{
    QString text = rawText();
    text.replace(QChar(kParagraphSeparator), QLatin1Char('\n'));
    return text;
}

int RichEdit::selectionStart() const
{
    return characterIndex(rawText(), textCursor().selectionStart());
}

int RichEdit::selectionLength() const
{
    const QString raw = rawText();
    const QTextCursor cursor = textCursor();
    return characterIndex(raw, cursor.selectionEnd()) - characterIndex(raw, cursor.selectionStart());
}

void RichEdit::select(int start, int length)
{
    const QString raw = rawText();
    const int total = int(raw.toUcs4().size());
    start = std::clamp(start, 0, total);
    const int end = std::clamp(start + length, start, total);
    const int anchor = documentPosition(raw, start);
    const int position = documentPosition(raw, end);

    QTextCursor cursor = textCursor();
    if (cursor.selectionStart() == anchor && cursor.selectionEnd() == position)
        return;
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void RichEdit::replaceSelection(const QString& text)
{
    applyEdit([&] {
        QTextCursor cursor = textCursor();
        cursor.insertText(fitted(admissible(text), selectionLength()));
        setTextCursor(cursor);
    });
}

void RichEdit::setSelectionColour(Colour colour)
{
    QTextCharFormat format;
    format.setForeground(toQColor(colour));
    mergeCurrentCharFormat(format);
}

void RichEdit::setContent(const QString& text)
{
    const QString content = fitted(admissible(text), length());
    if (content == this->text())
        return;
    applyEdit([&] {
        QTextCursor cursor(document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(content, QTextCharFormat());
    });
}

void RichEdit::setContent(const RichText& content)
{
    std::vector<RichChar> chars;
    std::copy_if(content.chars.begin(), content.chars.end(), std::back_inserter(chars), [this](const RichChar& c) {
        return c.character == U'\n' ? acceptsLineBreaks_ : !hueloom::isControlCharacter(c.character);
    });
    if (this->content() == chars)
        return;
    applyEdit([&] {
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        insertRichChars(cursor, chars);
        cursor.endEditBlock();
    });
}

RichText RichEdit::richText() const
{
    RichText content;
    const QTextBlock name = document()->firstBlock();
    for (auto it = name.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const Colour colour = colourOf(fragment.charFormat());
        for (char32_t c : fragment.text().toUcs4())
            content.chars.push_back({c, colour});
    }
    // Past its last character the box reports that character's colour, so
    // positions beyond the name never open a colour run of their own.
    content.endColour = content.chars.empty() ? hueloom::kAutomaticColour : content.chars.back().colour;
    return content;
}

std::vector<RichChar> RichEdit::content() const
{
    std::vector<RichChar> chars;
    for (QTextBlock line = document()->firstBlock(); line.isValid(); line = line.next()) {
        if (line != document()->firstBlock())
            chars.push_back({U'\n', chars.empty() ? colourOf(QTextCharFormat()) : chars.back().colour});
        for (auto it = line.begin(); !it.atEnd(); ++it) {
            const Colour colour = colourOf(it.fragment().charFormat());
            for (char32_t c : it.fragment().text().toUcs4())
                chars.push_back({c, colour});
        }
    }
    return chars;
}

void RichEdit::joinLines()
{
    if (document()->blockCount() < 2)
        return;
    applyEdit([&] {
        QTextCursor cursor(document()->firstBlock());
        cursor.beginEditBlock();
        cursor.movePosition(QTextCursor::EndOfBlock);
        while (document()->blockCount() > 1) {
            cursor.deleteChar();
            cursor.movePosition(QTextCursor::EndOfBlock);
        }
        cursor.endEditBlock();
    });
}

void RichEdit::copyToClipboard(int count) const
{
    RichText content = richText();
    content.chars.resize(std::min(content.chars.size(), std::size_t(std::max(count, 0))));
    if (content.chars.empty())
        return;

    QTextDocument copy;
    copy.setDefaultFont(fullFont());
    QTextCursor cursor(&copy);
    insertRichChars(cursor, content.chars);

    auto* data = new QMimeData;
    data->setHtml(copy.toHtml());
    data->setText(copy.toPlainText());
    QGuiApplication::clipboard()->setMimeData(data);
}

void RichEdit::setTextScale(qreal scale)
{
    QFont scaled = fullFont();
    fullFont_ = scaled;
    scaled.setPointSizeF(scaled.pointSizeF() * scale);
    if (scaled != font())
        setFont(scaled);
}

qreal RichEdit::fullNameWidth() const
{
    return QFontMetricsF(fullFont()).horizontalAdvance(document()->firstBlock().text());
}

qreal RichEdit::nameRoom() const
{
    return viewport()->width() - 2 * document()->documentMargin() - cursorWidth() - 1;
}

QFont RichEdit::fullFont() const
{
    return fullFont_.value_or(font());
}

void RichEdit::markCharacters(const QList<int>& positions, const QList<int>& leftOut)
{
    marks_ = positions;
    leftOutMarks_ = leftOut;
    drawMarks();
}

void RichEdit::drawMarks()
{
    const QString raw = rawText();
    QList<ExtraSelection> marks;
    const auto markAt = [&](int position, const QTextCharFormat& format) {
        ExtraSelection mark{QTextCursor(document()), format};
        mark.cursor.setPosition(documentPosition(raw, position));
        mark.cursor.setPosition(documentPosition(raw, position + 1), QTextCursor::KeepAnchor);
        marks << mark;
    };
    // Only an underline, or a hatch behind the letter: the text keeps its
    // own colour and stays readable.
    QTextCharFormat shownAsOther;
    shownAsOther.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    shownAsOther.setUnderlineColor(markColour());
    QTextCharFormat leftOut;
    leftOut.setBackground(QBrush(markColour(), Qt::BDiagPattern));
    for (int position : leftOutMarks_)
        markAt(position, leftOut);
    for (int position : marks_)
        markAt(position, shownAsOther);
    setExtraSelections(marks);
}

// Magenta is none of the five name colours and stands out on the olive preview.
QColor RichEdit::markColour()
{
    return QColor(255, 0, 255);
}

bool RichEdit::event(QEvent* event)
{
    // Without undo of its own the box leaves Undo and Redo to the window's menu.
    if (event->type() == QEvent::ShortcutOverride && !isUndoRedoEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return false;
        }
    }
    // The viewport shows the pointer, so a pointer set on the box goes there.
    if (event->type() == QEvent::CursorChange && testAttribute(Qt::WA_SetCursor))
        viewport()->setCursor(cursor());
    ++eventDepth_;
    const bool handled = QTextEdit::event(event);
    finishEvent();
    return handled;
}

bool RichEdit::viewportEvent(QEvent* event)
{
    ++eventDepth_;
    const bool handled = QTextEdit::viewportEvent(event);
    finishEvent();
    // A thin caret is hard to find on the olive and teal boxes: a frame in
    // the highlight colour shows which box has the focus.
    if (event->type() == QEvent::Paint && hasFocus() && !isReadOnly()) {
        QPainter painter(viewport());
        const int width = kFocusFrameWidth;
        painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), width, Qt::SolidLine,
                            Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(viewport()->rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    }
    return handled;
}

void RichEdit::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    viewport()->update();
}

void RichEdit::keyPressEvent(QKeyEvent* event)
{
    emit keyPressed();
    if (isReadOnly()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // Shift+Enter would make a soft line break; every Enter is one kind of line break here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        replaceSelection(QStringLiteral("\n"));
        ensureCursorVisible();
        return;
    }
    const QString typed = event->text();
    // Alt with a letter is a menu's key, never a letter of the name; AltGr,
    // which Windows reports as Ctrl+Alt, still types.
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::AltModifier && !typed.isEmpty() && typed.front().isPrint()) {
        event->ignore();
        return;
    }
    const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!typed.isEmpty() && typed.front().isPrint() && !commandKey) {
        replaceSelection(typed);
        ensureCursorVisible();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty()) {
        event->setCommitString(fitted(admissible(event->commitString()), selectionLength()),
                               event->replacementStart(), event->replacementLength());
    }
    QTextEdit::inputMethodEvent(event);
}

void RichEdit::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    viewport()->update();
    emit entered();
}

void RichEdit::insertFromMimeData(const QMimeData* source)
{
    // Plain text only: pasted fonts and sizes have no place in a name, and
    // pasted text takes the colour that typing at the caret would.
    if (source->hasText())
        replaceSelection(source->text());
}

// Line breaks of any kind become '\n', or vanish where the box refuses them;
// other control characters never enter a box.
QString RichEdit::admissible(const QString& text) const
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (char16_t lineBreak : {u'\r', u'\u0085', u'\u2028', kParagraphSeparator})
        lines.replace(QChar(lineBreak), QLatin1Char('\n'));

    std::u32string kept;
    for (char32_t c : lines.toUcs4()) {
        if (c == U'\n' ? acceptsLineBreaks_ : !hueloom::isControlCharacter(c))
            kept.push_back(c);
    }
    return QString::fromStdU32String(kept);
}

QString RichEdit::fitted(const QString& text, int replacedLength) const
{
    if (maxLength_ <= 0)
        return text;
    const int room = std::max(maxLength_ - (length() - replacedLength), 0);
    const QList<uint> chars = text.toUcs4();
    if (chars.size() <= room)
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), room);
}

Colour RichEdit::colourOf(const QTextCharFormat& format) const
{
    // Text without a colour of its own shows in the box's text colour.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        return fromQColor(format.foreground().color());
    return fromQColor(palette().color(QPalette::Active, QPalette::Text));
}

void RichEdit::finishEvent()
{
    if (--eventDepth_ == 0)
        reportTextChange();
}

void RichEdit::reportTextChange()
{
    if (!contentsTouched_)
        return;
    contentsTouched_ = false;
    const QString now = text();
    if (now == reportedText_) {
        // An edit that rewrote the marked text, only its colours, took the
        // marks with it. A new text is marked anew by those told of it.
        if (!marks_.isEmpty() || !leftOutMarks_.isEmpty())
            drawMarks();
        return;
    }
    reportedText_ = now;
    emit changed();
}
