#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// The window's command line: -h/--help, --version and an optional settings
// file.
class WindowCommandLine {
public:
    WindowCommandLine();

    // What the window is to do: open a settings file (a full path), open
    // the remembered one, or exit with `exitCode` once --help or --version
    // is answered or a wrong argument named on stderr.
    struct Request {
        std::optional<QString> settingsFile;
        std::optional<int> exitCode;
    };
    // Runs before the window's application exists, so that neither an
    // answer nor an error needs a display. Qt's own options (-platform,
    // -style ...) are left for the application.
    Request read(int argc, char* argv[]);

private:
    bool parse(int argc, char* argv[]);

    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};
