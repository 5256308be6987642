#include "app/command_line.h"
#include "app/identity.h"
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
    if (const std::optional<int> answered = answerHelpOrVersion(argc, argv))
        return *answered;

    GuardedApplication app(argc, argv);
    installTranslators(app, QString::fromStdString(hueloom::readLanguage()));
    const QIcon icon = applicationIcon();
    QApplication::setWindowIcon(icon);

    TForm1 form;
    if (const std::optional<QString> file = settingsFileArgument(QCoreApplication::arguments()))
        form.openAtStart(*file);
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
