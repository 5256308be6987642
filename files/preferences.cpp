#include "files/preferences.h"

#include "files/file_access.h"
#include "files/ini_text.h"
#include "files/os/desktop.h"

#include <system_error>

namespace hueloom {
namespace {

constexpr std::string_view kFileName = "Hueloom.INI";
constexpr std::string_view kSection = "File";
constexpr std::string_view kKey = "Filename";
constexpr std::string_view kOptionsSection = "Options";
constexpr std::string_view kLanguageKey = "Language";
// What the file stores while no game settings file has been chosen.
constexpr std::string_view kNoFile = "ERROR";

std::string textOf(const FileContent& content)
{
    return std::string(content.bytes.begin(), content.bytes.end());
}

} // namespace

os::Path preferencesFilePath()
{
    return os::configFolder() / kFileName;
}

// Read at every call, as the file may change between commands (another copy
// of the program writes it too).
PreferencesRead readPreferences()
{
    const os::Path ini = preferencesFilePath();
    FileContent content;
    PreferencesRead read;
    read.result = readWholeFile(ini, content);
    if (!read.result.ok()) {
        read.fileMissing = !os::identityOf(ini);
        return read;
    }
    read.path = iniValue(textOf(content), kSection, kKey);
    if (read.path == kNoFile)
        read.path.reset();
    return read;
}

std::optional<std::string> readPreferredFile()
{
    return readPreferences().path;
}

std::string readPreferencesText()
{
    FileContent content;
    return readWholeFile(preferencesFilePath(), content).ok() ? textOf(content) : std::string();
}

FileResult editPreferences(const PreferencesEdit& edit)
{
    const os::Path ini = preferencesFilePath();
    // A folder that cannot be made shows as the write's failure below.
    std::error_code ignored;
    std::filesystem::create_directories(ini.parent_path(), ignored);
    // Another copy of the program may write the file too: the edit goes into
    // whatever version the file holds under the lock.
    std::optional<std::string> edited = edit({});
    const Rewrite rewrite = rewriteFile(
        ini, std::nullopt, true, [&](FileContent content) { edited = edit(textOf(content)); },
        [&](const GameBuffer::Sink& sink) { return edited && sink(*edited); });
    if (!edited)
        return FileResult::failure(FileResult::What::LineBreakInFileName, ini);
    if (!rewrite.status.ok())
        return FileResult::failure(FileResult::What::PreferencesUnwritable, ini, rewrite.status.reason);
    return {};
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
        if (language.empty())
            return withoutIniKey(text, kOptionsSection, kLanguageKey);
        return withIniValue(text, kOptionsSection, kLanguageKey, language);
    });
}

} // namespace hueloom
