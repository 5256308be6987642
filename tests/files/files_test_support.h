#pragma once

#include "files/os/checksum.h"
#include "files/file_result.h"
#include "files/game_buffer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::test {

// A test with a folder of its own, removed afterwards.
class InTemporaryFolder : public testing::Test {
protected:
    QString pathOf(const QString& name) const { return dir.path() + "/" + name; }
    QTemporaryDir dir;
};

// A test's path as the system takes it.
inline os::Path pathFromText(const QString& text)
{
    return os::Path(text.toStdU16String());
}

// What a failure says, in the command line's English.
std::string said(const os::Status& cause);
std::string said(const FileResult& result);

std::string joinedLines(const GameBuffer& buffer, std::string_view separator = "|");
std::string writtenBytes(const GameBuffer& buffer);

std::string readBytes(const QString& path);

// The whole buffer through the crash-safe writer; true when it was written.
bool writeGameFile(const GameBuffer& buffer, const QString& path);

// One hueloom-cli command line, run in this process.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};
CliRun runCli(const std::vector<std::string>& args, bool outIsTerminal = false);
void writeBytes(const QString& path, std::string_view bytes);
// One copy's bytes as a save of `target` writes them beside it: the content,
// then the trailer that ties it to the file.
std::string copyWithTrailer(const QString& target, bool isNew, const std::string& content,
                            std::uint64_t generation = 0, os::Checksum::Kind sum = os::Checksum::Kind::Xxh3);

// The folder's entries, to catch temporary files left behind.
QStringList entriesOf(const QString& folder);

// Points the preferences into a temporary folder for one test (XDG_CONFIG_HOME
// and HOME; on Windows APPDATA), so the user's real configuration is never
// touched.
class IsolatedConfig {
public:
    IsolatedConfig();
    ~IsolatedConfig();
#ifdef _WIN32
    QString configFolder() const { return dir_.path() + "/Hueloom"; }
#else
    QString configFolder() const { return dir_.path() + "/config"; }
#endif
    QString iniPath() const { return configFolder() + "/Hueloom.INI"; }

private:
    QTemporaryDir dir_;
    QByteArray oldXdg_;
    QByteArray oldHome_;
    QByteArray oldAppData_;
};

} // namespace hueloom::test

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
