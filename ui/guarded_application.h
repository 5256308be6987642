#pragma once

#include <QApplication>

// Qt's event loop cannot carry an exception: one that leaves a handler would
// end the program with the user's work. Here it stops only that handler and
// is shown in one line, and the window goes on.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};
