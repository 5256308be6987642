#include "unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Hueloom"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/hueloom.xpm")));

    TForm1 form;
    form.show();
    // Window managers activate a new main window themselves; without one
    // (a bare X server) the window asks for the focus on its own.
    form.activateWindow();
    QApplication::exec();
    return 0;
}
