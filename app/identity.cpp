#include "app/identity.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <string_view>

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("hueloom"));
    QCoreApplication::setOrganizationName(QStringLiteral("Hueloom"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("hueloom.github.io"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HUELOOM_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.hueloom.Hueloom"));
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/hueloom.png").arg(size), QSize(size, size));
    return icon;
}

std::optional<int> answerHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h") {
            std::fputs(qPrintable(QCoreApplication::translate(
                           "main",
                           "Usage: hueloom [--help | --version]\n"
                           "\n"
                           "Compose a coloured player name and save it into the game's settings file.\n"
                           "The window takes no file argument: it asks for the settings file at the\n"
                           "first start and remembers it in Hueloom.INI.\n"
                           "\n"
                           "Options:\n"
                           "  -h, --help     this text\n"
                           "  --version      the version of hueloom\n")),
                       stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("hueloom %s\n", qPrintable(QCoreApplication::applicationVersion()));
            return 0;
        }
    }
    return std::nullopt;
}
