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

// Another copy of the program may write the file between our read and our
// write; its change is read again and kept this many times.
constexpr int kAttempts = 5;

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

std::optional<QString> writePreferredFile(const QString& path)
{
    const QString iniPath = preferencesFilePath();
    const os::Path ini = pathFromText(iniPath);
    QDir().mkpath(QFileInfo(iniPath).path());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string reason;
        const std::optional<FileContent> content = readWholeFile(ini, reason);
        if (!content && os::identityOf(ini))
            return unableToWrite(QString::fromStdString(reason));
        const std::optional<std::string> edited = withIniValue(textOf(content), kSection, kKey, path.toStdString());
        if (!edited)
            return unableToWrite(QCoreApplication::translate("hueloom", "a file name with a line break cannot be stored"));
        const os::Status status = replaceFile(
            ini, [&edited](const GameBuffer::Sink& sink) { return sink(*edited); },
            content ? std::optional(content->identity) : std::nullopt);
        if (status.ok())
            return std::nullopt;
        if (status.code != os::Status::Changed)
            return unableToWrite(QString::fromStdString(status.reason));
    }
    return unableToWrite(QCoreApplication::translate("hueloom", "it kept changing while it was written"));
}

} // namespace hueloom
