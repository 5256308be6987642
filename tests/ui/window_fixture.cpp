#include "window_fixture.h"

#include "core/markup.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#ifdef Q_OS_WIN
// wine sets APPDATA for every program it starts, so the tests' own
// preferences folder comes through a variable of their own; once, at start,
// so that a test can still point it elsewhere.
static void useTestAppData()
{
    if (const QByteArray appData = qgetenv("HUELOOM_TEST_APPDATA"); !appData.isEmpty())
        qputenv("APPDATA", appData);
}
Q_CONSTRUCTOR_FUNCTION(useTestAppData)
#endif

Window::Window()
    : entry(form.findChild<RichEdit*>(QStringLiteral("RichEdit2")))
    , preview(form.findChild<RichEdit*>(QStringLiteral("RichEdit4")))
    , pickedCharacter(form.findChild<RichEdit*>(QStringLiteral("RichEdit3")))
    , pickedItem(form.findChild<QLineEdit*>(QStringLiteral("Edit4")))
    , characterList(form.findChild<QListWidget*>(QStringLiteral("ListBox1")))
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the main window was never shown");
}

QToolButton* Window::button(const QString& caption) const
{
    for (QToolButton* candidate : form.findChildren<QToolButton*>()) {
        if (candidate->text() == caption)
            return candidate;
    }
    qFatal("no button %s", qPrintable(caption));
}

void Window::chooseItem(int row) const
{
    QListWidgetItem* item = characterList->item(row);
    characterList->scrollToItem(item);
    QTest::mouseClick(characterList->viewport(), Qt::LeftButton, {},
                      characterList->visualItemRect(item).center());
}

QString markup(const hueloom::RichText& text)
{
    return QString::fromStdString(hueloom::toMarkup(text.chars));
}

QString clipboardMarkup()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasHtml())
        return QStringLiteral("<no rich text>");
    QTextDocument copy;
    copy.setHtml(data->html());
    hueloom::RichText text;
    for (auto it = copy.firstBlock().begin(); !it.atEnd(); ++it) {
        const QColor colour = it.fragment().charFormat().foreground().color();
        for (char32_t c : it.fragment().text().toUcs4())
            text.chars.push_back({c, hueloom::colourFromRgb(colour.red(), colour.green(), colour.blue())});
    }
    return markup(text);
}

void selectWithKeys(RichEdit* box, int start, int length)
{
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < start; ++i)
        QTest::keyClick(box, Qt::Key_Right);
    for (int i = 0; i < length; ++i)
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
}

void pasteInto(RichEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}
