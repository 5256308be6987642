#include "help_viewer.h"

#include <QFile>

HelpViewer::HelpViewer(QWidget* parent)
    : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("HelpViewer"));
    // A window of its own; closing the main window still ends the program.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Hueloom Help"));
    setOpenExternalLinks(true);
    resize(560, 600);
}

void HelpViewer::showContents(const QString& helpFile)
{
    QFile file(helpFile);
    if (file.open(QIODevice::ReadOnly))
        setMarkdown(QString::fromUtf8(file.readAll()));
    else
        setPlainText(QStringLiteral("Cannot find the help file %1.").arg(helpFile));
    show();
    raise();
    activateWindow();
}
