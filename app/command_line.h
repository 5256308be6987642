#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Answers --help and --version, before the window's application exists so
// that they work without a display, and returns the exit code; no answer for
// other arguments.
std::optional<int> answerHelpOrVersion(int argc, char* argv[]);

// The settings file named on the command line, as a full path. `arguments`
// are the application's, without the options Qt took for itself.
std::optional<QString> settingsFileArgument(const QStringList& arguments);
