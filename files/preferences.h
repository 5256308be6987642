#pragma once

#include "files/file_result.h"
#include "files/os/file_system.h"
#include "files/private_text.h"

#include <optional>
#include <string>

namespace hueloom {

// "Hueloom.INI" in the user's configuration folder (os::configFolder()).
os::Path preferencesFilePath();

// The stored path of the game settings file (UTF-8, as Hueloom.INI keeps
// it); none when Hueloom.INI, its section or its key is missing, when it
// stores the text that means no file, or when the file cannot be read. The
// reads of this file wait a moment for a save of it, never for a reader.
std::optional<std::string> readPreferredFile();

// The same read for Save, which must not take a file it could not read for
// one that names no file: fails as CannotOpen, `path` then unchanged.
FileResult readPreferences(std::optional<std::string>& path);

// Stores the path and changes nothing else of the file: comments, other
// sections and lines it cannot read stay as they are. Written like the game
// settings file, crash-safe; where there is none yet, it is created for this
// user alone, and only if no other copy of the program created it meanwhile
// (then that one is edited). Fails as PreferencesUnwritable with the reason,
// or LineBreakInFileName; the file then stays as it was.
FileResult writePreferredFile(const std::string& path);

// The text of Hueloom.INI, empty while there is none. Never fails.
std::string readPreferencesText();

// Replaces Hueloom.INI by what `edit` makes of its text, as editPrivateText
// does. `edit` gives none for a file name with a line break, which cannot be
// stored. Fails as writePreferredFile does.
FileResult editPreferences(const TextEdit& edit);

// The language the window speaks, as chosen with Preferences > Language: a
// locale name such as "de" or "pt_BR". Empty follows the system's language.
std::string readLanguage();

// Stores the language, or, when empty, removes it so that the window follows
// the system again. Fails as writePreferredFile does.
FileResult writeLanguage(const std::string& language);

// Preferences > Keep My Name in the File: whether the window writes the name
// again when the game puts another one back. Off until chosen.
bool readKeepName();
// Fails as writePreferredFile does.
FileResult writeKeepName(bool keep);

} // namespace hueloom
