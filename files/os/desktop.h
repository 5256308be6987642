#pragma once

// What differs between the users' desktops: where the preferences live, how
// the system tells two spellings of a file's name apart, and whose file
// dialogs the window shows. Each platform in files/os/<platform>/desktop.cpp.

#include "files/os/file_system.h"

namespace hueloom::os {

// The folder that holds Hueloom.INI: $XDG_CONFIG_HOME when it is an absolute
// path, else ~/.config; on Windows %APPDATA%\Hueloom. Not created here.
Path configFolder();

// Whether two paths spell the same file, once "." and ".." are resolved as
// text, comparing names as the system does: case-insensitively on Windows.
bool isSamePathText(const Path& a, const Path& b);

// Whether the window shows the system's own file dialogs (Windows), rather
// than Qt's, which look the same on every Linux desktop.
bool usesSystemFileDialogs();

} // namespace hueloom::os
