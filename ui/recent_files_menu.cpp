#include "ui/unit1.h"

#include "files/recent_files.h"
#include "ui/file_messages.h"
#include "ui_tform1.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Wide enough for a folder or two, so that files of the same name differ.
constexpr int kShownPathWidth = 420;

} // namespace

// Made anew each time it opens, so that a file deleted meanwhile shows as
// missing, and a list another copy of Hueloom changed shows as it is now.
void TForm1::RecentFiles1Show()
{
    QMenu* menu = ui->RecentFiles1;
    menu->clear();
    QStringList files;
    for (const std::string& file : hueloom::readRecentFiles())
        files << QString::fromStdString(file);
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        const QString shown = menu->fontMetrics().elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle,
                                                             kShownPathWidth);
        QAction* item = menu->addAction(tr("&%1 %2").arg(i + 1).arg(QString(shown).replace(u'&', QStringLiteral("&&"))));
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setEnabled(QFileInfo::exists(path));
        connect(item, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    if (files.isEmpty())
        menu->addAction(tr("No recent files"))->setEnabled(false);
    menu->addSeparator();
    QAction* clear = menu->addAction(tr("&Clear List"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { clearRecentFiles(); });
}

void TForm1::rememberRecentFile(const QString& path)
{
    // Most opens change nothing: then the file is not written.
    const std::vector<std::string> files = hueloom::readRecentFiles();
    if (hueloom::withRecentFile(files, path.toStdString()) == files)
        return;
    if (const hueloom::FileResult stored = hueloom::rememberRecentFile(path.toStdString()); !stored.ok())
        ui->StatusBar1->showPassing(failureMessage(stored));
}

// The list is a convenience: a failure to keep it is told in passing, not
// in a box on top of the file just opened.
void TForm1::clearRecentFiles()
{
    if (const hueloom::FileResult stored = hueloom::writeRecentFiles({}); !stored.ok())
        ui->StatusBar1->showPassing(failureMessage(stored));
}
