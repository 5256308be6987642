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

    // Answers --help and --version and returns the exit code; no answer for
    // other arguments. Runs before the application exists, so that the
    // answers need no display.
    std::optional<int> answerHelpOrVersion(int argc, char* argv[]);

    // What the window is to do: open a settings file (a full path), open
    // the remembered one, or stop because the command line is wrong.
    // `arguments` are the application's, without the options Qt took.
    struct Request {
        std::optional<QString> settingsFile;
        QString error;
    };
    Request request(const QStringList& arguments);

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};
