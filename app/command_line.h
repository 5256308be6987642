#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// The window's command line: -h/--help, --version and an optional settings
// file.
class WindowCommandLine {
    Q_DECLARE_TR_FUNCTIONS(WindowCommandLine)

public:
    // What the window is to do: open a settings file (a full path), open
    // the remembered one, or exit with `exitCode` once --help or --version
    // is answered or a wrong argument named on stderr.
    struct Request {
        std::optional<QString> settingsFile;
        std::optional<int> exitCode;
    };
    // Runs before the window's application exists, so that neither an
    // answer nor an error needs a display; both speak the window's language.
    // Qt's own options (-platform, -style ...) are left for the application.
    static Request read(int argc, char* argv[]);

private:
    // Its texts are translated as it is made, by the translators then in.
    WindowCommandLine();
    // The window's start, when the arguments ask for nothing else.
    std::optional<Request> windowStart(const QStringList& arguments);
    // The answer to --help or --version, or the error, on its stream.
    Request answer(const QStringList& arguments);

    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};
