#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace hueloom {

inline constexpr int kRecentFilesKept = 5;

// The settings files opened last, newest first, as the section "Recent
// Files" of Hueloom.INI keeps them (File1 to File5). Never fails.
QStringList readRecentFiles();

// `files` with `path` in front, each file once, at most five.
QStringList withRecentFile(const QStringList& files, const QString& path);

// Stores the list in its section and changes nothing else of the file, the
// section "File" least of all. On failure returns "Unable to write to
// Hueloom.INI" with the reason, and the file stays as it was.
std::optional<QString> writeRecentFiles(const QStringList& files);

// Puts `path` in front of the list the file holds, read and written under
// the file's lock; fails as writeRecentFiles does.
std::optional<QString> rememberRecentFile(const QString& path);

} // namespace hueloom
