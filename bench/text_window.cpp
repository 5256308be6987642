// A second yardstick for start-up: one window that shows text, a label and a
// text box in a 30 pt face, so that the cost of loading fonts is in both.
#include <QApplication>
#include <QLabel>
#include <QTextEdit>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(612, 350);
    QLabel label(QStringLiteral("Enter Your Name Here"), &window);
    QTextEdit box(&window);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(40);
    box.setFont(font);
    box.setGeometry(16, 32, 289, 65);
    window.show();
    return app.exec();
}
