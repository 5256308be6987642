// A third yardstick: the main window's own widgets, laid out and lettered
// as the form has them, and nothing of the program (no translators, no
// settings file, no icons, no handlers), in the program's style. Between
// text_window and this is what the window's controls cost; between this and
// hueloom, the program.
#include "app/lean_style.h"
#include "ui_tform1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new LeanStyle);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    QMainWindow window;
    Ui::TForm1 form;
    form.setupUi(&window);
    window.show();
    return app.exec();
}
