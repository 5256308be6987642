#include "app/command_line.h"
#include "app/identity.h"
#include "app/lean_style.h"
#include "files/preferences.h"
#include "ui/guarded_application.h"
#include "ui/languages.h"
#include "ui/unit1.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
try {
    setApplicationIdentity();
    // Read whole before the application, which needs a display.
    const WindowCommandLine::Request request = WindowCommandLine::read(argc, argv);
    if (request.exitCode)
        return *request.exitCode;

    GuardedApplication app(argc, argv);
    QApplication::setStyle(new LeanStyle);
    installTranslators(app, QString::fromStdString(hueloom::readLanguage()));
    const QIcon icon = applicationIcon();
    QApplication::setWindowIcon(icon);

    TForm1 form;
    if (request.settingsFile)
        form.openAtStart(*request.settingsFile);
    // The form holds the 32-pixel XPM of its description; the window shows
    // the scalable icon, as the desktop does.
    form.setWindowIcon(icon);
    form.show();
    // Window managers activate a new main window themselves; without one
    // (a bare X server) the window asks for the focus on its own.
    form.activateWindow();
    return QApplication::exec();
}
catch (const std::exception& e) {
    std::fprintf(stderr, "hueloom: %s\n", e.what());
    return 1;
}
