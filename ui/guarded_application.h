#pragma once

#include <QApplication>

// Qt's event loop cannot carry an exception: one that leaves a handler would
// end the program with the user's work. Here it stops only that handler and
// is shown in one line, and the window goes on.
class GuardedApplication : public QApplication {
    Q_OBJECT

public:
    using QApplication::QApplication;

    // The title of the program's message boxes. Not Qt's display name, which
    // would be appended to every window caption.
    static QString title() { return QStringLiteral("Hueloom"); }

    bool notify(QObject* receiver, QEvent* event) override;
};
