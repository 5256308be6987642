/*
 * Turns results and errors of the core into sentences for the window, and converts paths between
 * Qt's text and the system's form. The message functions hand their value and a newly made
 * windowWording() to a builder in hueloom::words, then turn the std::string it returns into a
 * QString. Nothing is kept between calls.
 */
#include "ui/file_messages.h"

#include "core/utf8.h"
#include "files/file_access.h"
#include "words/file_words.h"
#include "words/name_words.h"

#include <QCoreApplication>
#include <QDir>

hueloom::os::Path pathFromText(const QString& text)
{
    return hueloom::os::Path(text.toStdU16String());
}

QString textFromPath(const hueloom::os::Path& path)
{
    return QString::fromStdU16String(path.u16string());
}

QString shownPath(const hueloom::os::Path& path)
{
    // For reading only: the escapes in this text mean that pathFromText() need not lead back to
    // the same path.
    return QDir::toNativeSeparators(QString::fromStdString(hueloom::displayPath(path)));
}

namespace {

// The table's sentences through the window's translators, paths as
// shownPath() shows them.
hueloom::words::Wording windowWording()
{
    // translate() takes count as its plural number, so a translation can pick its form by it.
    return {[](const char* english, int count) {
                return QCoreApplication::translate(hueloom::words::kContext, english, nullptr, count).toStdString();
            },
            [](const hueloom::os::Path& path) { return shownPath(path).toStdString(); }};
}

} // namespace

QString failureMessage(const hueloom::FileResult& result)
{
    return QString::fromStdString(hueloom::words::failureText(result, windowWording()));
}

QString noticesMessage(const hueloom::FileResult& result)
{
    return QString::fromStdString(hueloom::words::noticesText(result, windowWording()));
}

QString markupErrorMessage(const hueloom::MarkupError& error)
{
    return QString::fromStdString(hueloom::words::markupErrorText(error, windowWording()));
}

QString unreadLineMessage(const hueloom::UnreadLine& line)
{
    return QString::fromStdString(hueloom::words::unreadLineText(line, windowWording()));
}

QString noNumberLeftMessage()
{
    return QString::fromStdString(hueloom::words::noNumberLeftText(windowWording()));
}
