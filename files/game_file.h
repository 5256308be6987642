#pragma once

#include "settings_document.h"

#include <QString>

#include <optional>

namespace hueloom {

// The game settings file as the window holds it: the buffer with its name
// line index, and the path the buffer's lines were loaded from, so a save
// can tell whether a target is the file those lines belong to.
class GameFile {
public:
    SettingsDocument document;

    // Replaces the buffer by the file's lines; does not search for the name
    // line. On failure returns "Cannot open file %s" and changes nothing.
    std::optional<QString> LoadFromFile(const QString& path);

    // Empty while the buffer holds no file's lines.
    const QString& loadedPath() const { return loadedPath_; }

private:
    QString loadedPath_;
};

} // namespace hueloom
