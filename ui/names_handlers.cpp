#include "ui/unit1.h"

#include "core/name_library.h"
#include "core/name_limits.h"
#include "files/name_lines_file.h"
#include "files/os/desktop.h"
#include "ui/file_messages.h"
#include "ui/guarded_application.h"
#include "ui/kept_names_file.h"
#include "ui/name_swatch.h"
#include "ui/names_window.h"
#include "ui_tform1.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

namespace {

// The names the Names menu recalls in one step: the top of the list.
constexpr std::size_t kNamesInMenu = 5;
// Lines named in a message box; the rest are counted.
constexpr std::size_t kUnreadLinesShown = 10;

QStringList unreadLineMessages(const std::vector<hueloom::UnreadLine>& lines)
{
    QStringList messages;
    for (const hueloom::UnreadLine& line : lines | std::views::take(kUnreadLinesShown))
        messages << unreadLineMessage(line);
    if (lines.size() > kUnreadLinesShown)
        messages << TForm1::tr("and %n more", "", int(lines.size() - kUnreadLinesShown));
    return messages;
}

// What Import and Export share: a text file of names, chosen anywhere.
void prepareNamesFileDialog(QFileDialog& dialog, const QString& objectName)
{
    dialog.setObjectName(objectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog, !hueloom::os::usesSystemFileDialogs());
    dialog.setNameFilters({TForm1::tr("Text files (*.txt)"), TForm1::tr("All files (*)")});
}

} // namespace

// What Save would write now, as the game shows it.
std::vector<hueloom::RichChar> TForm1::nameAsSaved() const
{
    return hueloom::writtenName(ui->RichEdit4->richText());
}

// A whole name replaces the entry box's, as one step Undo takes back; the
// preview follows as after any change.
void TForm1::putNameInEntry(const std::vector<hueloom::RichChar>& name)
{
    RichEdit* entry = ui->RichEdit2;
    const auto end = name.begin() + std::min<std::ptrdiff_t>(hueloom::kNameLimit, std::ssize(name));
    entry->setContent(hueloom::RichText{{name.begin(), end}});
    entry->setCaret(entry->length());
    recordNameStep();
    entry->setFocus();
}

void TForm1::KeepThisName1Click()
{
    const std::vector<hueloom::RichChar> name = nameAsSaved();
    if (name.empty()) {
        ui->StatusBar1->showPassing(tr("Nothing to keep: Save would write no letters"));
        return;
    }
    using Outcome = hueloom::NameLibrary::Kept::Outcome;
    hueloom::NameLibrary::Kept kept;
    const hueloom::FileResult changed = keptNames_->change([&](hueloom::NameLibrary& library) {
        kept = library.keep(name);
        return kept.outcome == Outcome::Added;
    });
    if (changed.failed()) {
        showFailure(failureMessage(changed));
        return;
    }
    if (kept.outcome == Outcome::NoNumberLeft) {
        showFailure(tr("Not kept: %1").arg(noNumberLeftMessage()));
        return;
    }
    ui->StatusBar1->showPassing(kept.outcome == Outcome::Added ? tr("Kept as number %1").arg(kept.number)
                                                               : tr("Already kept as number %1").arg(kept.number));
    // The Kept Names window shows the name, now or when it next opens.
    if (namesWindow_)
        namesWindow_->selectNumber(kept.number);
}

// Made at its first opening, so that start-up reads no names.
void TForm1::KeptNames1Click()
{
    if (!namesWindow_) {
        namesWindow_ = new NamesWindow(keptNames_, this);
        connect(namesWindow_, &NamesWindow::useRequested, this, [this](const std::vector<hueloom::RichChar>& name) {
            activateWindow();
            putNameInEntry(name);
        });
    }
    namesWindow_->show();
    namesWindow_->raise();
    namesWindow_->activateWindow();
}

// The Names menu's commands, the names kept last between them (`addNames`,
// none at start-up, so that it reads no names), Import and Export last.
void TForm1::layOutNamesMenu(const std::function<void(QMenu* menu)>& addNames)
{
    QMenu* menu = ui->Names1;
    menu->clear();
    menu->addAction(ui->KeepThisName1);
    menu->addAction(ui->KeptNames1);
    menu->addSeparator();
    if (addNames)
        addNames(menu);
    menu->addSeparator();
    menu->addAction(ui->Import1);
    menu->addAction(ui->Export1);
}

// Made anew each time it opens, so that names another copy of Hueloom or
// the command line kept meanwhile are there.
void TForm1::Names1Show()
{
    layOutNamesMenu([this](QMenu* menu) { addKeptNamesTo(menu); });
}

void TForm1::addKeptNamesTo(QMenu* menu)
{
    const hueloom::FileResult read = keptNames_->read();
    if (read.failed()) {
        QAction* failure = menu->addAction(tr("The kept names cannot be read"));
        failure->setToolTip(failureMessage(read));
        failure->setEnabled(false);
    }
    // Each name under its kept number, as the Kept Names window and the
    // command line know it; a number of one digit is its key.
    namesMenuDigits_.clear();
    // None where they cannot be read, rather than those read before.
    static const std::vector<hueloom::KeptName> none;
    const std::vector<hueloom::KeptName>& names = read.ok() ? keptNames_->names().names() : none;
    for (const hueloom::KeptName& name : names | std::views::take(kNamesInMenu)) {
        const QString text = plainName(name.chars).replace(u'&', QStringLiteral("&&"));
        const QString number = (name.number < 10 ? QStringLiteral("&") : QString()) + QString::number(name.number);
        QAction* item = menu->addAction(colourRunsIcon(name.chars), tr("%1 %2").arg(number, text));
        item->setData(name.number);
        connect(item, &QAction::triggered, this, [this, chars = name.chars] { putNameInEntry(chars); });
    }
    if (names.empty())
        menu->addAction(tr("No names kept yet"))->setEnabled(false);
}

// Typed digits pick the name of that number in the open Names menu. A
// number that no other shown one begins with is picked at once; until then
// the first that the digits so far begin is marked, for Enter or the next
// digit (12 after 1).
bool TForm1::namesMenuKey(const QKeyEvent& key)
{
    if (key.text().size() != 1 || !key.text().at(0).isDigit())
        return false;
    QMenu* menu = ui->Names1;
    const auto numbered = [menu](const QString& digits) {
        QList<QAction*> found;
        for (QAction* item : menu->actions()) {
            if (item->data().isValid() && QString::number(item->data().toInt()).startsWith(digits))
                found << item;
        }
        return found;
    };
    namesMenuDigits_ += key.text();
    QList<QAction*> found = numbered(namesMenuDigits_);
    if (found.isEmpty()) {
        namesMenuDigits_ = key.text();
        found = numbered(namesMenuDigits_);
    }
    if (found.isEmpty())
        return true;
    const auto exact = std::ranges::find_if(found, [this](const QAction* item) {
        return QString::number(item->data().toInt()) == namesMenuDigits_;
    });
    menu->setActiveAction(exact != found.end() ? *exact : found.front());
    if (found.size() == 1 && exact != found.end()) {
        // The menu's own Enter closes it, and the menu bar with it.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
    }
    return true;
}

// Each name as Save would write it, the file's first line on top.
void TForm1::Import1Click()
{
    QFileDialog dialog(this);
    prepareNamesFileDialog(dialog, QStringLiteral("ImportDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setWindowTitle(tr("Import Names"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString chosen = dialog.selectedFiles().value(0);
    hueloom::NameLines lines;
    if (const hueloom::FileResult read = hueloom::readNameLinesFile(pathFromText(chosen), lines); read.failed()) {
        showFailure(failureMessage(read));
        return;
    }
    std::vector<std::vector<hueloom::RichChar>> written;
    written.reserve(lines.names.size());
    std::ranges::transform(lines.names, std::back_inserter(written), hueloom::nameAsWritten);
    hueloom::NameLibrary::KeptAll kept;
    const hueloom::FileResult changed = keptNames_->change([&](hueloom::NameLibrary& library) {
        kept = library.keepAll(written);
        return kept.added > 0;
    });
    if (changed.failed()) {
        showFailure(failureMessage(changed));
        return;
    }
    if (kept.noNumberLeft) {
        showFailure(tr("Nothing imported: the file holds more new names than there are numbers left for kept "
                       "names, which end at %1")
                        .arg(hueloom::kLargestKeptNumber));
        return;
    }
    QStringList report{tr("%n name(s) imported from %1.", "", int(kept.added)).arg(QDir::toNativeSeparators(chosen))};
    if (kept.notAdded > 0)
        report << tr("%n name(s) were kept already, or hold no letters the game writes.", "", int(kept.notAdded));
    if (!lines.unread.empty())
        report << tr("%n line(s) could not be read as a name:", "", int(lines.unread.size())) + u'\n'
                      + unreadLineMessages(lines.unread).join(u'\n');
    QMessageBox box(lines.unread.empty() ? QMessageBox::Information : QMessageBox::Warning,
                    GuardedApplication::title(), report.join(QStringLiteral("\n\n")), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TForm1::Export1Click()
{
    if (const hueloom::FileResult read = keptNames_->read(); read.failed()) {
        showFailure(failureMessage(read));
        return;
    }
    const hueloom::NameLibrary library = keptNames_->names();
    QFileDialog dialog(this);
    prepareNamesFileDialog(dialog, QStringLiteral("ExportDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setWindowTitle(tr("Export Names"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(tr("Kept names.txt"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString chosen = dialog.selectedFiles().value(0);
    const hueloom::FileResult written =
        hueloom::writeNameLinesFile(pathFromText(chosen), hueloom::nameLinesText(library.names()));
    if (written.failed()) {
        showFailure(failureMessage(written));
        return;
    }
    ui->StatusBar1->showPassing(
        tr("%n name(s) exported to %1", "", int(library.names().size())).arg(QDir::toNativeSeparators(chosen)));
}

// The name Save would write, as one line of markup another player can paste.
void TForm1::CopyAsText1Click()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(hueloom::toMarkup(nameAsSaved())));
}

// A line of markup becomes the coloured name; a plain paste keeps braces as
// letters, so a clan tag like {KoS} is never taken for a colour by chance.
void TForm1::PasteAsName1Click()
{
    QString text = QGuiApplication::clipboard()->text();
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    const hueloom::MarkupResult parsed = hueloom::parseMarkup(text.toStdString());
    if (text.isEmpty() || !parsed.ok()) {
        const QString why = text.isEmpty() ? tr("the clipboard holds no text") : markupErrorMessage(parsed.error);
        QMessageBox box(QMessageBox::Warning, GuardedApplication::title(),
                        tr("Not pasted as a name: %1.\n\nTo paste the text as letters, use Paste (%2).")
                            .arg(why, QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    putNameInEntry(parsed.chars);
}
