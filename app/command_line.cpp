#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <string_view>

std::optional<int> answerHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h") {
            std::fputs(qPrintable(QCoreApplication::translate(
                           "main",
                           "Usage: hueloom [--help | --version] [FILE]\n"
                           "\n"
                           "Compose a coloured player name and save it into the game's settings file.\n"
                           "FILE is opened as File > Open opens it: Hueloom remembers it in\n"
                           "Hueloom.INI, and Save writes to it. Without FILE, the window loads the\n"
                           "remembered file, or asks for one at the first start.\n"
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

std::optional<QString> settingsFileArgument(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QString());
    // Options other than --help and --version mean nothing to the window.
    parser.parse(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return std::nullopt;
    // Hueloom.INI holds full paths, whatever folder the program started in.
    return QFileInfo(files.front()).absoluteFilePath();
}
