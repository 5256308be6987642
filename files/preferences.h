#pragma once

#include <QString>

#include <optional>

namespace hueloom {

// What a read gives while no game settings file has been chosen; only this
// exact text means that.
inline const QString kNoPreferredFile = QStringLiteral("ERROR");

// "Hueloom.INI" in the user's configuration folder: $XDG_CONFIG_HOME, else
// ~/.config; on Windows %APPDATA%\Hueloom.
QString preferencesFilePath();

// The stored path of the game settings file, or "ERROR". Never fails.
QString readPreferredFile();

// Stores the path, keeping the file's other sections and keys. On failure
// returns "Unable to write to Hueloom.INI" and the file stays as it was.
std::optional<QString> writePreferredFile(const QString& path);

} // namespace hueloom
