#include "app/command_line.h"

#include "files/preferences.h"
#include "ui/languages.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

struct QtOption {
    const char* name;
    bool takesValue;
};

// The options QGuiApplication and QApplication take out of the arguments,
// with one dash or two; a value may also follow an '='.
constexpr std::array kQtOptions{
    QtOption{"platform", true},     QtOption{"platformpluginpath", true}, QtOption{"platformtheme", true},
    QtOption{"plugin", true},       QtOption{"qwindowgeometry", true},    QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true}, QtOption{"session", true},            QtOption{"display", true},
    QtOption{"geometry", true},     QtOption{"title", true},              QtOption{"icon", true},
    QtOption{"name", true},         QtOption{"style", true},              QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true}, QtOption{"reverse", false},          QtOption{"widgetcount", false},
    QtOption{"nograb", false},      QtOption{"dograb", false},            QtOption{"sync", false},
    QtOption{"testability", false},
};

// The arguments as the application will leave them, Qt's options taken out.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString word = argument;
        if (word.startsWith(QLatin1StringView("--")))
            word.remove(0, 1);
        const qsizetype equals = word.indexOf(u'=');
        const QString name = word.mid(1, equals < 0 ? -1 : equals - 1);
        const auto qt = std::ranges::find_if(kQtOptions, [&](const QtOption& option) {
            return i > 0 && word.startsWith(u'-') && name == QLatin1StringView(option.name);
        });
        if (qt == kQtOptions.end()) {
            left << argument;
            continue;
        }
        if (qt->takesValue && equals < 0)
            ++i;
    }
    return left;
}

} // namespace

WindowCommandLine::WindowCommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")}, tr("Prints this text and exits."))
    , version_(QStringLiteral("version"), tr("Prints the version and exits."))
{
    parser_.setApplicationDescription(
        tr("Compose a coloured player name and save it into the game's settings file.\n"
           "FILE is opened as File > Open opens it: Hueloom remembers it in\n"
           "Hueloom.INI, and Save writes to it. Without FILE, the window loads the\n"
           "remembered file, or asks for one at the first start."));
    parser_.addOption(help_);
    parser_.addOption(version_);
    //: The name of the argument, as the other texts of the command line write it.
    const QString file = tr("FILE");
    parser_.addPositionalArgument(file, tr("The game's settings file."), QStringLiteral("[%1]").arg(file));
}

WindowCommandLine::Request WindowCommandLine::read(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A start of the window, with at most a FILE, has nothing to say: it is
    // read at once, with no application to make.
    if (const std::optional<Request> start = WindowCommandLine().windowStart(arguments))
        return *start;
    // Everything said is said in the window's language, so the line is read
    // anew once the translators are in. They need an application, though not
    // one with a window; it also names the program in the usage line as it
    // was started.
    QCoreApplication application(argc, argv);
    installTranslators(application, QString::fromStdString(hueloom::readLanguage()));
    return WindowCommandLine().answer(arguments);
}

std::optional<WindowCommandLine::Request> WindowCommandLine::windowStart(const QStringList& arguments)
{
    if (!parser_.parse(withoutQtOptions(arguments)) || parser_.isSet(help_) || parser_.isSet(version_))
        return std::nullopt;
    const QStringList files = parser_.positionalArguments();
    if (files.size() > 1)
        return std::nullopt;
    if (files.isEmpty())
        return Request{};
    // Hueloom.INI holds full paths, whatever folder the program started in.
    return Request{QFileInfo(files.front()).absoluteFilePath(), std::nullopt};
}

WindowCommandLine::Request WindowCommandLine::answer(const QStringList& arguments)
{
    const bool parsed = parser_.parse(withoutQtOptions(arguments));
    if (parser_.isSet(help_)) {
        std::fputs(qPrintable(parser_.helpText()), stdout);
        return {std::nullopt, 0};
    }
    if (parser_.isSet(version_)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return {std::nullopt, 0};
    }
    const QString error = parsed
        ? tr("Only one FILE can be opened, not %n.", nullptr, int(parser_.positionalArguments().size()))
        : parser_.errorText();
    // As hueloom-cli ends its usage faults: where to read more.
    std::fprintf(stderr, "hueloom: %s\n", qPrintable(tr("%1 (try --help)").arg(error)));
    return {std::nullopt, 1};
}
