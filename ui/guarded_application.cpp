/*
 * Keeps the event loop going when a standard exception leaves an event handler. notify() passes
 * the event to Qt and hands what it catches to reportFailure(), which writes to stderr and opens a
 * message box.
 */
#include "ui/guarded_application.h"

#include "core/utf8.h"

#include <QMessageBox>

#include <cstdio>
#include <exception>
#include <new>

namespace {

void reportFailure(const QString& what)
{
    std::fprintf(stderr, "hueloom: %s\n", hueloom::printableText(what.toStdString()).c_str());
    // Not modal: the failure may come from inside another modal loop.
    auto* box = new QMessageBox(QMessageBox::Critical, GuardedApplication::title(), what,
                                QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler has to come first.
        reportFailure(tr("Out of memory"));
    } catch (const std::exception& e) {
        reportFailure(QString::fromUtf8(e.what()));
    }
    return false;
}
