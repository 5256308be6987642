// text_window's label and box in a main window, with controls of the kinds
// the main window's form has added, one kind per letter of its argument, so
// that the start-up cost of each kind can be told apart (controls_bench.sh):
//   m  a menu bar: four menus, twelve items       l  a list of 40 items
//   s  a status bar with a label                  e  two more rich text boxes
//   p  a plain text box                           b  six tool buttons, four frames
//   i  a one-line box                             f  the form's window font
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString kinds = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    QMainWindow window;
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    if (kinds.contains(u'f')) {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSize(8);
        window.setFont(font);
    }
    // What text_window shows.
    new QLabel(QStringLiteral("Enter Your Name Here"), client);
    QFont large(QStringLiteral("Arial"));
    large.setPixelSize(40);
    auto* box = new QTextEdit(client);
    box->setFont(large);
    box->setGeometry(16, 32, 289, 65);

    if (kinds.contains(u'e')) {
        for (int i = 0; i < 2; ++i) {
            auto* more = new QTextEdit(client);
            more->setFont(large);
            more->setGeometry(312, 32 + i * 150, 289, 65);
        }
    }
    if (kinds.contains(u'p')) {
        auto* notice = new QPlainTextEdit(client);
        notice->setGeometry(200, 180, 400, 140);
        notice->setPlainText(QStringLiteral("Two lines\nof notice"));
    }
    if (kinds.contains(u'b')) {
        for (int i = 0; i < 6; ++i) {
            auto* button = new QToolButton(client);
            button->setText(QStringLiteral("Red"));
            button->setGeometry(200 + i * 60, 140, 58, 24);
        }
        for (int i = 0; i < 4; ++i) {
            auto* frame = new QFrame(client);
            frame->setFrameShape(QFrame::Panel);
            frame->setGeometry(i * 12, 120, 10, 10);
        }
    }
    if (kinds.contains(u'l')) {
        auto* list = new QListWidget(client);
        for (int i = 0; i < 40; ++i)
            list->addItem(QStringLiteral("#%1 - x").arg(128 + i));
        list->setGeometry(22, 176, 145, 137);
    }
    if (kinds.contains(u'i')) {
        auto* line = new QLineEdit(client);
        line->setGeometry(72, 248, 81, 21);
    }
    if (kinds.contains(u'm')) {
        for (const char* title : {"&File", "&Edit", "&Preferences", "&Help"}) {
            QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
            for (int i = 0; i < 3; ++i)
                menu->addAction(QStringLiteral("Item %1").arg(i), QKeySequence(QStringLiteral("Ctrl+%1").arg(i)));
        }
    }
    if (kinds.contains(u's'))
        window.statusBar()->addWidget(new QLabel(QStringLiteral("11 of 11 places taken")));
    window.resize(612, 370);
    window.show();
    return app.exec();
}
