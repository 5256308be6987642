#include "preferences.h"

#include <QSettings>
#include <QStandardPaths>

namespace hueloom {
namespace {

const QString kFileName = QStringLiteral("Hueloom.INI");
const QString kKey = QStringLiteral("File/Filename");

} // namespace

QString preferencesFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + kFileName;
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
    settings.setValue(kKey, path);
    // QSettings writes through a temporary file and a rename, so a refused
    // write leaves the old file; only status() tells that it was refused.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return QStringLiteral("Unable to write to %1").arg(kFileName);
    return std::nullopt;
}

} // namespace hueloom
