#include "app/command_line.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

WindowCommandLine::WindowCommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")},
             QCoreApplication::translate("WindowCommandLine", "Prints this text and exits."))
    , version_(QStringLiteral("version"),
                QCoreApplication::translate("WindowCommandLine", "Prints the version and exits."))
{
    parser_.setApplicationDescription(QCoreApplication::translate(
        "WindowCommandLine",
        "Compose a coloured player name and save it into the game's settings file.\n"
        "FILE is opened as File > Open opens it: Hueloom remembers it in\n"
        "Hueloom.INI, and Save writes to it. Without FILE, the window loads the\n"
        "remembered file, or asks for one at the first start."));
    parser_.addOption(help_);
    parser_.addOption(version_);
    parser_.addPositionalArgument(QStringLiteral("FILE"),
                                   QCoreApplication::translate("WindowCommandLine", "The game's settings file."),
                                   QStringLiteral("[FILE]"));
}

std::optional<int> WindowCommandLine::answerHelpOrVersion(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's own options (-platform, -style) are still among the arguments:
    // an unknown option is judged once the application has taken those.
    parser_.parse(arguments);
    if (parser_.isSet(help_)) {
        // The usage line names the program as it was started, which the
        // parser learns from an application; one without a window will do.
        const QCoreApplication application(argc, argv);
        std::fputs(qPrintable(parser_.helpText()), stdout);
        return 0;
    }
    if (parser_.isSet(version_)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

WindowCommandLine::Request WindowCommandLine::request(const QStringList& arguments)
{
    if (!parser_.parse(arguments))
        return {std::nullopt, parser_.errorText()};
    const QStringList files = parser_.positionalArguments();
    if (files.size() > 1)
        return {std::nullopt, QCoreApplication::translate("WindowCommandLine", "Only one FILE can be opened, not %1.")
                                  .arg(files.size())};
    if (files.isEmpty())
        return {};
    // Hueloom.INI holds full paths, whatever folder the program started in.
    return {QFileInfo(files.front()).absoluteFilePath(), QString()};
}
