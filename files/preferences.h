#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace hueloom {

// What a read gives while no game settings file has been chosen; only this
// exact text means that.
inline const QString kNoPreferredFile = QStringLiteral("ERROR");

// "Hueloom.INI" in the user's configuration folder: $XDG_CONFIG_HOME, else
// ~/.config; on Windows %APPDATA%\Hueloom.
QString preferencesFilePath();

// The stored path of the game settings file, or "ERROR" when Hueloom.INI, its
// section or its key is missing, or when the file cannot be read.
QString readPreferredFile();

// The same read for Save, which must not take a file it could not read for
// one that names no file.
struct PreferencesRead {
    QString path = kNoPreferredFile;
    QString failure;           // the system's reason when the file could not be read
    bool fileMissing = false;  // failure says that there is no such file
};
PreferencesRead readPreferences();

// Stores the path and changes nothing else of the file: comments, other
// sections and lines it cannot read stay as they are. Written like the game
// settings file, crash-safe. On failure returns "Unable to write to
// Hueloom.INI" with the reason, and the file stays as it was.
std::optional<QString> writePreferredFile(const QString& path);

// The text of Hueloom.INI, empty while there is none. Never fails.
std::string readPreferencesText();

// Replaces Hueloom.INI by what `edit` makes of its text, the same way:
// crash-safe, and read and edited again when another copy of the program
// wrote it meanwhile. `edit` gives none, or an error text, for a value that
// cannot be stored.
using PreferencesEdit = std::function<std::optional<std::string>(const std::string& text, QString& error)>;
std::optional<QString> editPreferences(const PreferencesEdit& edit);

// The language the window speaks, as chosen with Preferences > Language: a
// locale name such as "de" or "pt_BR". Empty follows the system's language.
std::string readLanguage();

// Stores the language, or, when empty, removes it so that the window follows
// the system again. Fails as writePreferredFile does.
std::optional<QString> writeLanguage(const std::string& language);

} // namespace hueloom
