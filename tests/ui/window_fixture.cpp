/*
 * Drives the main window for UI tests with real mouse and key events, and reads results back as
 * markup strings that are easy to compare. Window shows the form and waits for it, so clicks and
 * keys sent afterwards reach visible controls. DialogAnswers must exist before the step that opens
 * a modal dialog, because that step blocks until its timer answers from inside the dialog's event
 * loop. The answers come from the small functions at the end. plantCutSave works on disk alone,
 * laying out the state of an interrupted save.
 */
#include "window_fixture.h"

#include "core/markup.h"
#include "files/os/cut_save.h"
#include "ui/languages.h"
#ifndef Q_OS_WIN
#include "files/os/posix/beside_target.h"
#endif

#include <QApplication>
#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <tuple>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
// wine sets APPDATA for every program it starts, so the tests' own
// preferences folder comes through a variable of their own; once, at start,
// so that a test can still point it elsewhere.
static void useTestAppData()
{
    if (const QByteArray appData = qgetenv("HUELOOM_TEST_APPDATA"); !appData.isEmpty())
        qputenv("APPDATA", appData);
}
// Runs during static initialisation, so the variable is in place before main starts.
Q_CONSTRUCTOR_FUNCTION(useTestAppData)
#endif

// The window speaks English, as the program does when that is the chosen
// language, with English's plural forms; a test may choose another.
static void speakEnglish()
{
    installTranslators(*QCoreApplication::instance(), kEnglish);
}
// Runs when the application object is constructed, since translators need an instance to be
// installed in.
Q_COREAPP_STARTUP_FUNCTION(speakEnglish)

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
    // The caption must match exactly, in the language the window speaks at that moment. A missing
    // button ends the whole run, so callers never get a null.
    for (QToolButton* candidate : form.findChildren<QToolButton*>()) {
        if (candidate->text() == caption)
            return candidate;
    }
    qFatal("no button %s", qPrintable(caption));
}

void Window::chooseItem(int row) const
{
    QListWidgetItem* item = characterList->item(row);
    // Item rectangles are in viewport coordinates: without the scroll, a row further down would
    // lie outside the viewport and the click would miss it.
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
    // Walks the fragments of the first block only, each a run of equal format, so text after a
    // paragraph break is not in the result.
    for (auto it = copy.firstBlock().begin(); !it.atEnd(); ++it) {
        const QColor colour = it.fragment().charFormat().foreground().color();
        // UCS-4 keeps a character outside the basic plane as one entry, where QString holds two
        // units.
        for (char32_t c : it.fragment().text().toUcs4())
            text.chars.push_back({c, hueloom::colourFromRgb(colour.red(), colour.green(), colour.blue())});
    }
    return markup(text);
}

void selectWithKeys(RichEdit* box, int start, int length)
{
    // Home first makes start count from the line's beginning, wherever the caret was. With start 2
    // and length 3, two Rights pass characters 0 and 1, and three Shift+Rights select 2 to 4.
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

bool plantCutSave(const QString& settings, const QString& stem, const std::string& newContent,
                  const std::string& oldContent)
{
    const auto copyOf = [&settings](hueloom::os::CopyTrailer::Role role, const std::string& content) {
        hueloom::os::CopyTrailer trailer;
        trailer.role = role;
        // The identity is dereferenced unchecked, so the settings file must exist before this is
        // called.
        trailer.file = hueloom::os::identityOf(hueloom::os::Path(settings.toStdU16String()))->file;
#ifndef Q_OS_WIN
        const int fd = ::open(QFile::encodeName(settings).constData(), O_RDONLY);
        trailer.generation = hueloom::os::posix::generationOf(fd);
        ::close(fd);
#endif
        // Length and checksum cover the content alone; the trailer is appended after it and not
        // counted.
        trailer.length = content.size();
        hueloom::os::Checksum sum;
        sum.add(content);
        trailer.checksum = sum.value();
        const auto bytes = trailer.encode();
        return QByteArray::fromStdString(content + std::string(bytes.data(), bytes.size()));
    };
    for (const auto& [suffix, role, content] :
         {std::tuple{".new", hueloom::os::CopyTrailer::Role::New, &newContent},
          std::tuple{".old", hueloom::os::CopyTrailer::Role::Old, &oldContent}}) {
        QFile copy(stem + suffix);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(copyOf(role, *content)) < 0)
            return false;
        copy.close();
        copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
#ifndef Q_OS_WIN
    const QByteArray marked = QFile::encodeName(stem);
    // The value is the encoded stem without a terminating zero; flags of 0 create the attribute or
    // replace one already there.
    return ::setxattr(QFile::encodeName(settings).constData(), hueloom::os::posix::kCutMarkAttribute,
                      marked.constData(), std::size_t(marked.size()), 0) == 0;
#else
    return true;
#endif
}

DialogAnswers::DialogAnswers(std::initializer_list<Answer> answers)
    : pending(answers)
{
    connect(&poll, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog may still be the active modal one at the next tick, so it is not answered
        // twice. The QPointer turns null when that dialog is destroyed, so a later one at the same
        // address still counts as new.
        if (!modal || modal == lastAnswered || pending.isEmpty())
            return;
        lastAnswered = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen << box->windowTitle() + ": " + box->text();
        else
            seen << modal->objectName();
        pending.takeFirst()(modal);
    });
    poll.start(5);
}

DialogAnswers::Answer chooseFile(const QString& path)
{
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        dialog->selectFile(path);
        // QFileDialog::accept is protected; going through QDialog reaches it by virtual dispatch.
        static_cast<QDialog*>(dialog)->accept();
    };
}

void cancel(QWidget* w)
{
    qobject_cast<QDialog*>(w)->reject();
}

void pressOk(QWidget* w)
{
    qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
}

DialogAnswers::Answer press(QMessageBox::StandardButton button)
{
    return [button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box && box->button(button));
        // A click, unlike accept, makes this button the box's result.
        box->button(button)->click();
    };
}
