#pragma once

#include <QStringList>
#include <QTextBrowser>

// The user's guide in a window of its own. A guide that cannot be read is
// reported in this window, not as a failure of the command that opened it.
class HelpViewer : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent);

    // Shows the first of the files that can be read.
    void showContents(const QStringList& helpFiles);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Where the guide is looked for, in order: the folder the program started
// in, the installed data folder beside the program's bin/ (share/hueloom),
// and the program's own folder, where the build puts it. With a language,
// its guide (help1_de.hlp) in each of them comes before the English one.
QStringList helpFilePlaces(const QString& startupDirectory, const QString& programDirectory,
                           const QString& language = {});
