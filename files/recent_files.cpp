#include "files/recent_files.h"

#include "files/ini_text.h"
#include "files/preferences.h"

#include <QCoreApplication>
#include <QDir>

namespace hueloom {
namespace {

constexpr std::string_view kSection = "Recent Files";

std::string keyFor(int index)
{
    return "File" + std::to_string(index + 1);
}

bool isSamePath(const QString& a, const QString& b)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), kCase) == 0;
}

std::optional<std::string> withRecentFiles(const std::string& text, const QStringList& files, QString& error)
{
    std::string edited = text;
    for (int i = 0; i < kRecentFilesKept; ++i) {
        if (i >= files.size()) {
            edited = withoutIniKey(edited, kSection, keyFor(i));
            continue;
        }
        const std::optional<std::string> next = withIniValue(edited, kSection, keyFor(i), files[i].toStdString());
        if (!next) {
            error = QCoreApplication::translate("hueloom", "a file name with a line break cannot be stored");
            return std::nullopt;
        }
        edited = *next;
    }
    return edited;
}

QStringList recentFilesIn(const std::string& text)
{
    QStringList files;
    for (int i = 0; i < kRecentFilesKept; ++i) {
        const std::optional<std::string> file = iniValue(text, kSection, keyFor(i));
        if (file && !file->empty())
            files << QString::fromStdString(*file);
    }
    return files;
}

} // namespace

QStringList readRecentFiles()
{
    return recentFilesIn(readPreferencesText());
}

QStringList withRecentFile(const QStringList& files, const QString& path)
{
    QStringList recent{path};
    for (const QString& file : files) {
        if (recent.size() < kRecentFilesKept && !isSamePath(file, path))
            recent << file;
    }
    return recent;
}

std::optional<QString> writeRecentFiles(const QStringList& files)
{
    return editPreferences(
        [&files](const std::string& text, QString& error) { return withRecentFiles(text, files, error); });
}

std::optional<QString> rememberRecentFile(const QString& path)
{
    // The list is taken from the file as it stands under its lock, so that
    // another copy's latest list is the one extended.
    return editPreferences([&path](const std::string& text, QString& error) {
        return withRecentFiles(text, withRecentFile(recentFilesIn(text), path), error);
    });
}

} // namespace hueloom
