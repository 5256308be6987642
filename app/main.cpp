#include "unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/hueloom.xpm")));

    TForm1 form;
    form.show();
    QApplication::exec();
    return 0;
}
