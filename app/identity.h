#pragma once

#include <QIcon>

// Who the program is: its name, maker, version and desktop entry, so that
// dialogs, --version and the desktop agree.
void setApplicationIdentity();

// The icon at every size the build drew from the scalable one.
QIcon applicationIcon();
