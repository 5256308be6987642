#include "preferences.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace hueloom {
namespace {

const QString kFileName = QStringLiteral("Hueloom.INI");
const QString kKey = QStringLiteral("File/Filename");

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

// A QSettings per call, as the file may change between commands (another
// copy of the program writes it too).
QString readPreferredFile()
{
    const QSettings settings(preferencesFilePath(), QSettings::IniFormat);
    return settings.value(kKey, kNoPreferredFile).toString();
}

std::optional<QString> writePreferredFile(const QString& path)
{
    QSettings settings(preferencesFilePath(), QSettings::IniFormat);
    const QVariant stored = settings.value(kKey);
    settings.setValue(kKey, path);
    // QSettings writes through a temporary file and a rename, so a refused
    // write leaves the old file; only status() tells that it was refused.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return std::nullopt;
    // QSettings keeps an unwritten value for every later QSettings on this
    // file in the process, so reads would return it: put back what the file
    // holds.
    if (stored.isValid())
        settings.setValue(kKey, stored);
    else
        settings.remove(kKey);
    return QStringLiteral("Unable to write to %1").arg(kFileName);
}

} // namespace hueloom
