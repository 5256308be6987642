/*
 * Shows the user's guide, a Markdown text, in a window of its own. helpFilePlaces() only builds
 * the ordered list of paths and does not look at the disk; showContents() takes the first that
 * opens, or lists the places tried if none does.
 */
#include "ui/help_viewer.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>

namespace {

const QString kHelpFile = QStringLiteral("help1.hlp");

} // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("HelpViewer"));
    // A window of its own; closing the main window still ends the program.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Hueloom Help"));
    setAccessibleName(tr("Hueloom Help"));
    setAccessibleDescription(tr("The user's guide"));
    setOpenExternalLinks(true);
    resize(560, 600);
}

// A window to read and put away, as a dialog is.
void HelpViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpViewer::showContents(const QStringList& helpFiles)
{
    bool found = false;
    for (const QString& path : helpFiles) {
        QFile file(path);
        // Opening is the test, so a file that exists but cannot be read is passed over for the
        // next.
        if (file.open(QIODevice::ReadOnly)) {
            setMarkdown(QString::fromUtf8(file.readAll()));
            found = true;
            break;
        }
    }
    if (!found) {
        QStringList places;
        for (const QString& path : helpFiles)
            places << QDir::toNativeSeparators(path);
        setPlainText(tr("Cannot find the help file %1. Looked for it as:\n%2").arg(kHelpFile, places.join(u'\n')));
    }
    show();
    // show() does nothing for a window already visible, which may lie behind others.
    raise();
    activateWindow();
}

QStringList helpFilePlaces(const QString& startupDirectory, const QString& programDirectory, const QString& language)
{
    const QDir program(programDirectory);
    QStringList folders{QDir::cleanPath(startupDirectory)};
#ifdef HUELOOM_DATA_FROM_PROGRAM
    // filePath() joins a relative value to the program's folder and leaves an absolute one as it
    // is.
    folders << QDir::cleanPath(program.filePath(QStringLiteral(HUELOOM_DATA_FROM_PROGRAM)));
#endif
    folders << QDir::cleanPath(programDirectory);
    QStringList places;
    // For folders A and B and the language de the order is A/help1_de.hlp, B/help1_de.hlp,
    // A/help1.hlp, B/help1.hlp: a translated guide in a later folder wins over an English one in
    // the first.
    if (!language.isEmpty()) {
        for (const QString& folder : folders)
            places << QDir(folder).filePath(QStringLiteral("help1_%1.hlp").arg(language));
    }
    for (const QString& folder : folders)
        places << QDir(folder).filePath(kHelpFile);
    return places;
}
