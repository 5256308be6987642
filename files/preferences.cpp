/*
 * Reads and changes single keys of one small INI file, keeping none of it in memory between calls.
 * A write gives editPreferences a function that makes the new text from the current one, so the
 * other keys, and what another copy of the program stored, survive. Language and name keeping are
 * read through readPreferencesText, where a failed read looks like an empty file; readPreferences
 * reports the failure instead.
 */
#include "files/preferences.h"

#include "files/ini_text.h"
#include "files/os/desktop.h"
#include "files/private_text.h"

namespace hueloom {
namespace {

constexpr std::string_view kFileName = "Hueloom.INI";
constexpr std::string_view kSection = "File";
constexpr std::string_view kKey = "Filename";
constexpr std::string_view kOptionsSection = "Options";
constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kKeepNameKey = "KeepName";
// What the file stores while no game settings file has been chosen.
constexpr std::string_view kNoFile = "ERROR";

} // namespace

os::Path preferencesFilePath()
{
    return os::configFolder() / kFileName;
}

// Read at every call, as the file may change between commands (another copy
// of the program writes it too).
FileResult readPreferences(std::optional<std::string>& path)
{
    std::string text;
    FileResult read = readPrivateText(preferencesFilePath(), text);
    if (!read.ok())
        return read;
    path = iniValue(text, kSection, kKey);
    // A missing key has already left `path` empty; the stored word "ERROR" ends the same way.
    if (path == kNoFile)
        path.reset();
    return read;
}

std::optional<std::string> readPreferredFile()
{
    std::optional<std::string> path;
    // The result can be dropped: a failed read returns before `path` is set, so the caller gets
    // none.
    readPreferences(path);
    return path;
}

std::string readPreferencesText()
{
    std::string text;
    return readPrivateText(preferencesFilePath(), text).ok() ? text : std::string();
}

FileResult editPreferences(const TextEdit& edit)
{
    // `edit` can run more than once, as editPrivateText tries again when another writer creates
    // the file first. It must therefore work only from the text it is given.
    const FileResult edited = editPrivateText(preferencesFilePath(), edit);
    // The edits of this file refuse only a file name with a line break.
    if (edited.what == FileResult::What::NothingWritten)
        return FileResult::failure(FileResult::What::LineBreakInFileName, preferencesFilePath());
    return edited;
}

FileResult writePreferredFile(const std::string& path)
{
    return editPreferences(
        [&path](const std::string& text) { return withIniValue(text, kSection, kKey, path); });
}

std::string readLanguage()
{
    return iniValue(readPreferencesText(), kOptionsSection, kLanguageKey).value_or(std::string());
}

FileResult writeLanguage(const std::string& language)
{
    return editPreferences([&language](const std::string& text) -> std::optional<std::string> {
        // Empty removes the key, which readLanguage then gives back as empty.
        if (language.empty())
            return withoutIniKey(text, kOptionsSection, kLanguageKey);
        return withIniValue(text, kOptionsSection, kLanguageKey, language);
    });
}

bool readKeepName()
{
    // Only the exact text "1" turns this on; a missing key, "0" or "true" reads as off.
    return iniValue(readPreferencesText(), kOptionsSection, kKeepNameKey) == std::optional<std::string>("1");
}

FileResult writeKeepName(bool keep)
{
    return editPreferences([keep](const std::string& text) -> std::optional<std::string> {
        return keep ? withIniValue(text, kOptionsSection, kKeepNameKey, "1")
                    : withoutIniKey(text, kOptionsSection, kKeepNameKey);
    });
}

} // namespace hueloom
