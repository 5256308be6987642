#include "files/preferences.h"

#include "files/file_access.h"
#include "files/ini_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hueloom {
namespace {

const QString kFileName = QStringLiteral("Hueloom.INI");
constexpr std::string_view kSection = "File";
constexpr std::string_view kKey = "Filename";
constexpr std::string_view kOptionsSection = "Options";
constexpr std::string_view kLanguageKey = "Language";

QString unableToWrite(const QString& reason)
{
    return QCoreApplication::translate("hueloom", "Unable to write to %1").arg(kFileName) + QStringLiteral(": ") + reason;
}

std::string textOf(const std::optional<FileContent>& content)
{
    return content ? std::string(content->bytes.begin(), content->bytes.end()) : std::string();
}

} // namespace

QString preferencesFilePath()
{
#ifdef Q_OS_WIN
    // %APPDATA%\Hueloom, which every user may write to.
    return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA")) + QStringLiteral("/Hueloom/") + kFileName;
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + kFileName;
#endif
}

// Read at every call, as the file may change between commands (another copy
// of the program writes it too).
PreferencesRead readPreferences()
{
    const os::Path ini = pathFromText(preferencesFilePath());
    std::string reason;
    const std::optional<FileContent> content = readWholeFile(ini, reason);
    PreferencesRead read;
    if (!content) {
        read.failure = QString::fromStdString(reason);
        read.fileMissing = !os::identityOf(ini);
        return read;
    }
    if (const std::optional<std::string> stored = iniValue(textOf(content), kSection, kKey))
        read.path = QString::fromStdString(*stored);
    return read;
}

QString readPreferredFile()
{
    return readPreferences().path;
}

std::string readPreferencesText()
{
    std::string reason;
    return textOf(readWholeFile(pathFromText(preferencesFilePath()), reason));
}

std::optional<QString> editPreferences(const PreferencesEdit& edit)
{
    const QString iniPath = preferencesFilePath();
    const os::Path ini = pathFromText(iniPath);
    QDir().mkpath(QFileInfo(iniPath).path());
    // Another copy of the program may write the file too: the edit goes into
    // whatever version the file holds under the lock.
    QString error;
    std::optional<std::string> edited = edit({}, error);
    const Rewrite rewrite = rewriteFile(
        ini, std::nullopt, true,
        [&](FileContent content) { edited = edit(textOf(std::optional(std::move(content))), error); },
        [&](const GameBuffer::Sink& sink) { return edited && sink(*edited); });
    if (!edited)
        return unableToWrite(error);
    if (!rewrite.status.ok())
        return unableToWrite(QString::fromStdString(rewrite.status.reason));
    return std::nullopt;
}

std::optional<QString> writePreferredFile(const QString& path)
{
    return editPreferences([&path](const std::string& text, QString& error) {
        std::optional<std::string> edited = withIniValue(text, kSection, kKey, path.toStdString());
        if (!edited)
            error = QCoreApplication::translate("hueloom", "a file name with a line break cannot be stored");
        return edited;
    });
}

std::string readLanguage()
{
    return iniValue(readPreferencesText(), kOptionsSection, kLanguageKey).value_or(std::string());
}

std::optional<QString> writeLanguage(const std::string& language)
{
    return editPreferences([&language](const std::string& text, QString& error) -> std::optional<std::string> {
        if (language.empty())
            return withoutIniKey(text, kOptionsSection, kLanguageKey);
        std::optional<std::string> edited = withIniValue(text, kOptionsSection, kLanguageKey, language);
        if (!edited)
            error = QCoreApplication::translate("hueloom", "a language name with a line break cannot be stored");
        return edited;
    });
}

} // namespace hueloom
