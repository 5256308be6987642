#include "ui/kept_names_file.h"

#include "ui/file_messages.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <string>
#include <utility>

namespace {

// Another program writes the file in steps (a new file, then its name); it
// is read once they have settled.
constexpr int kSettleTime = 150;  // ms

} // namespace

KeptNamesFile::KeptNamesFile(QObject* parent)
    : QObject(parent)
{
}

hueloom::FileResult KeptNamesFile::read()
{
    follow();
    hueloom::NameLibrary library;
    const hueloom::FileResult result = hueloom::readKeptNames(library);
    if (result.ok()) {
        std::string text = library.text();
        const std::string found = text;
        take(std::move(library), std::move(text), found);
    }
    return result;
}

hueloom::FileResult KeptNamesFile::change(const hueloom::NameLibraryChange& change)
{
    follow();
    std::string found;
    hueloom::NameLibrary after;
    const hueloom::FileResult result = hueloom::changeKeptNames(
        [&](hueloom::NameLibrary& library) {
            found = library.text();
            return change(library);
        },
        &after);
    if (result.failed())
        return result;
    // The lines it cannot read are named by their lines in the file as it
    // is now, which the change may have shifted.
    if (result.ok() && !after.unreadLines().empty())
        after = hueloom::NameLibrary::fromText(after.text());
    std::string text = after.text();
    take(std::move(after), std::move(text), found);
    return result;
}

// `names` and their `text` as the file holds them now; `found` the text the
// file held before this program's read or change.
void KeptNamesFile::take(hueloom::NameLibrary names, std::string text, const std::string& found)
{
    const bool elsewhere = known_ && found != text_;
    const bool changed = !known_ || text != text_;
    names_ = std::move(names);
    text_ = std::move(text);
    known_ = true;
    if (changed || elsewhere)
        emit namesChanged(elsewhere);
}

// The folder as well as the file: the file is replaced by a new one at each
// write, and may not be there yet.
void KeptNamesFile::follow()
{
    const QString path = textFromPath(hueloom::keptNamesFilePath());
    if (!watcher_) {
        watcher_ = new QFileSystemWatcher(this);
        settle_ = new QTimer(this);
        settle_->setSingleShot(true);
        settle_->setInterval(kSettleTime);
        connect(watcher_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
        connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
        connect(settle_, &QTimer::timeout, this, &KeptNamesFile::read);
    }
    // After a rename over it, the watch moves to the file now there.
    watcher_->removePath(path);
    watcher_->addPath(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!watcher_->directories().contains(folder))
        watcher_->addPath(folder);
}
