// An exception that leaves a handler stops that handler only: it is shown
// in one line and the window's event loop goes on.
#include "ui/guarded_application.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// Takes the place of a faulty widget: whatever event reaches it, event() throws before handling
// anything.
class ThrowingHandler : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error("the handler failed"); }
};

} // namespace

class GuardedApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void anExceptionIsShownAndTheLoopGoesOn()
    {
        ThrowingHandler handler;
        QEvent event(QEvent::User);
        // sendEvent delivers within this call, so the throw has been stopped by the time it
        // returns; false means the event counts as not handled.
        QCOMPARE(QCoreApplication::sendEvent(&handler, &event), false);

        // The test holds no pointer to the message box, so it looks among the top-level widgets.
        // The box must be visible already, without any waiting.
        QMessageBox* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                shown = box;
        QVERIFY(shown);
        QCOMPARE(shown->text(), QStringLiteral("the handler failed"));
        QCOMPARE(shown->icon(), QMessageBox::Critical);

        bool ranAfter = false;
        // A zero timer fires only when the event loop runs again, which QTRY_VERIFY lets it do.
        QTimer::singleShot(0, [&ranAfter] { ranAfter = true; });
        QTRY_VERIFY(ranAfter);
        shown->close();
    }
};

int main(int argc, char* argv[])
{
    // sendEvent passes through the notify() of the application object, so it has to be this class
    // and not a plain QApplication.
    GuardedApplication app(argc, argv);
    GuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ui_guarded_application_test.moc"
