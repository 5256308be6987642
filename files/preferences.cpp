#include "files/preferences.h"

#include "files/file_access.h"
#include "files/ini_text.h"
#include "files/os/desktop.h"
#include "files/os/private_file.h"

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

// A save of Hueloom.INI that meets a new version from another copy of the
// program (another first writer) edits that one; after this many, it gives up.
constexpr int kAttempts = 5;

std::string textOf(const FileContent& content)
{
    return std::string(content.bytes.begin(), content.bytes.end());
}

// Read under a lock shared with other readers: a program that only reads
// the file (a backup, a sync tool) keeps no window from appearing. A save
// that was cut off in the middle is finished first.
FileResult readText(const os::Path& ini, std::string& text)
{
    FileContent content;
    FileResult read = readWholeFile(ini, content);
    if (read.ok())
        text = textOf(content);
    return read;
}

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
    FileResult read = readText(preferencesFilePath(), text);
    if (!read.ok())
        return read;
    path = iniValue(text, kSection, kKey);
    if (path == kNoFile)
        path.reset();
    return read;
}

std::optional<std::string> readPreferredFile()
{
    std::optional<std::string> path;
    readPreferences(path);
    return path;
}

std::string readPreferencesText()
{
    std::string text;
    return readText(preferencesFilePath(), text).ok() ? text : std::string();
}

FileResult editPreferences(const PreferencesEdit& edit)
{
    const os::Path ini = preferencesFilePath();
    // A folder that cannot be made shows as the write's failure below.
    std::error_code ignored;
    std::filesystem::create_directories(ini.parent_path(), ignored);
    // Another copy of the program may write the file too: the edit goes into
    // whatever version the file holds under the lock. The first version is
    // created only where none is yet, so that the later of two first writers
    // edits the earlier's file and both changes stay.
    std::optional<std::string> edited = edit({});
    os::Status status;
    for (int attempt = 0; edited && attempt < kAttempts; ++attempt) {
        if (!os::identityOf(ini)) {
            edited = edit({});
            status = os::createPrivateFile(ini, *edited);
            if (status.code != os::Status::Changed)
                break;
        }
        const FileResult rewrite = rewriteFile(
            ini, std::nullopt, IfMissing::Fail, [&](FileContent content) { edited = edit(textOf(content)); },
            [&](const GameBuffer::Sink& sink) { return edited && sink(*edited); });
        status = rewrite.cause;
        // Removed between the look and the open: created again above.
        if (rewrite.what != FileResult::What::CannotOpen || os::identityOf(ini))
            break;
    }
    if (!edited)
        return FileResult::failure(FileResult::What::LineBreakInFileName, ini);
    if (!status.ok())
        return FileResult::failure(FileResult::What::PreferencesUnwritable, ini, status);
    // A first write killed before it ended left its partial file; an open
    // removes what is provably ours of it.
    os::InputFile().open(ini);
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
