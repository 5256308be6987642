#pragma once

#include "files/game_buffer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hueloom::test {

std::string joinedLines(const GameBuffer& buffer, std::string_view separator = "|");
std::string writtenBytes(const GameBuffer& buffer);

std::string readBytes(const QString& path);
void writeBytes(const QString& path, std::string_view bytes);

// The folder's entries, to catch temporary files left behind.
QStringList entriesOf(const QString& folder);

// Points XDG_CONFIG_HOME and HOME into a temporary folder for one test, so
// the user's real configuration is never touched.
class IsolatedConfig {
public:
    IsolatedConfig();
    ~IsolatedConfig();
    QString configFolder() const { return dir_.path() + "/config"; }
    QString iniPath() const { return configFolder() + "/Hueloom.INI"; }

private:
    QTemporaryDir dir_;
    QByteArray oldXdg_;
    QByteArray oldHome_;
};

// A tmpfs of `bytes` mounted over a temporary folder, for a real full disk.
// Mounting needs root; `mounted()` says whether it worked, `why()` why not.
class SmallTmpfs {
public:
    explicit SmallTmpfs(std::size_t bytes);
    ~SmallTmpfs();
    bool mounted() const { return mounted_; }
    QString why() const { return why_; }
    QString path() const { return dir_.path(); }
    // Fills the file system, so that no further block can be written.
    void fill() const;

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString why_;
};

// Runs `attempt` as a user that file permission bits apply to: directly when
// not root, else in a child process switched to uid/gid 65534 (nobody).
// None when the switch is not possible. Give the files it touches to that
// user with giveToUnprivilegedOwner, so their modes decide either way.
std::optional<bool> runUnprivileged(const std::function<bool()>& attempt);
void giveToUnprivilegedOwner(const QString& path);

} // namespace hueloom::test

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
