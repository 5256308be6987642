#pragma once

#include <QTextBrowser>

// The user's guide in a window of its own. A guide that cannot be read is
// reported in this window, not as a failure of the command that opened it.
class HelpViewer : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent);

    void showContents(const QString& helpFile);
};
