#pragma once

#include <QIcon>

#include <optional>

// Who the program is: its name, maker, version and desktop entry, so that
// dialogs, --version and the desktop agree.
void setApplicationIdentity();

// The icon at every size the build drew from the scalable one.
QIcon applicationIcon();

// Answers --help and --version, before the window's application exists so
// that they work without a display, and returns the exit code; no answer for
// other arguments, which are Qt's own (the window reads none).
std::optional<int> answerHelpOrVersion(int argc, char* argv[]);
