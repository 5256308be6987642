// At scale 2 the fixed-size window is wider than a small screen (1224 pixels
// on 1024 x 768; the offscreen screen of 800 x 800 is narrower still): it is
// placed with its title bar and menus on the screen, never at a negative
// position.
#include "window_fixture.h"

#include <QMenuBar>
#include <QScreen>
#include <QTest>

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void largerThanTheScreenStartsAtItsCorner();
};

void WindowPlacementTest::largerThanTheScreenStartsAtItsCorner()
{
    Window window;
    const QRect available = window.form.screen()->availableGeometry();
    QVERIFY(window.form.width() > available.width());
    QCOMPARE(window.form.frameGeometry().left(), available.left());
    QVERIFY(window.form.frameGeometry().top() >= available.top());
    const QPoint menus = window.form.menuBar()->mapToGlobal(QPoint(0, 0));
    QVERIFY(available.contains(menus));
}

// The scale is set here and not in the test's environment, since wine passes
// no QT_* variable on to a Windows program.
int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ui_window_placement_test.moc"
