#pragma once

#include "core/name_library.h"
#include "files/file_result.h"
#include "files/kept_names.h"

#include <QObject>

#include <string>

class QFileSystemWatcher;
class QTimer;

// The kept names as the window knows them: the one place that reads and
// changes them for the main window, its Names menu and the Kept Names
// window, and that follows the file once it was first read, so that a name
// kept by another copy of Hueloom or the command line shows without a key
// pressed.
class KeptNamesFile : public QObject
{
    Q_OBJECT

public:
    explicit KeptNamesFile(QObject* parent = nullptr);

    // As last read or written here, and as the file's text.
    const hueloom::NameLibrary& names() const { return names_; }
    const std::string& text() const { return text_; }

    // Reads the file now and follows it from then on. Where it fails, names()
    // stays as it was.
    hueloom::FileResult read();
    // `change` made to the file as it is now (see changeKeptNames); names()
    // then holds the names as written, or as read where nothing was written.
    hueloom::FileResult change(const hueloom::NameLibraryChange& change);

signals:
    // names() holds other names. `elsewhere`: the file held names that no
    // read or change here left in it, so another program changed it.
    void namesChanged(bool elsewhere);

private:
    void follow();
    void take(hueloom::NameLibrary names, std::string text, const std::string& found);

    hueloom::NameLibrary names_;
    std::string text_;
    // Whether names_ came from the file at all.
    bool known_ = false;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* settle_ = nullptr;
};
