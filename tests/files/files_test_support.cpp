/*
 * Helpers the file tests share: they write and read raw bytes, run the command line in this
 * process, build a save's copy with its trailer, and turn failures into English text. File
 * contents are handled as plain bytes, so line endings and odd characters are compared exactly.
 * IsolatedConfig changes environment variables of the whole process for as long as it lives.
 */
#include "files_test_support.h"

#include "words/file_words.h"

#include "files/os/cut_save.h"

#include "cli/cli.h"
#include "files/file_access.h"

#include <QFileInfo>

#include <sstream>

namespace hueloom::test {

std::string said(const os::Status& cause)
{
    return words::causeText(cause, words::english());
}

std::string said(const FileResult& result)
{
    return words::failureText(result, words::english());
}

bool writeGameFile(const GameBuffer& buffer, const QString& path)
{
    const os::Path target = pathFromText(path);
    // Holds the buffer by reference, which is enough because rewriteFile is done with it before
    // this function returns.
    const ContentWriter content = [&buffer](VersionSink& sink) { return writeBuffer(buffer, sink); };
    return rewriteFile(target, std::nullopt, IfMissing::Create, {}, content).ok();
}

CliRun runCli(const std::vector<std::string>& args, bool outIsTerminal)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = cli::runCli(args, out, err, outIsTerminal);
    return {code, out.str(), err.str()};
}

std::string joinedLines(const GameBuffer& buffer, std::string_view separator)
{
    std::string out;
    for (std::size_t i = 0; i < buffer.lineCount(); ++i) {
        if (i > 0)
            out += separator;
        out += buffer.line(i);
    }
    return out;
}

std::string writtenBytes(const GameBuffer& buffer)
{
    std::string out;
    EXPECT_TRUE(buffer.writeTo([&out](std::string_view piece) {
        out += piece;
        return true;
    }));
    return out;
}

std::string readBytes(const QString& path)
{
    QFile file(path);
    // A text no test expects, so an unreadable file can't pass for an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll().toStdString();
}

std::string copyWithTrailer(const QString& target, bool isNew, const std::string& content, std::uint64_t generation,
                            os::Checksum::Kind sum)
{
    os::CopyTrailer trailer;
    trailer.sum = sum;
    trailer.role = isNew ? os::CopyTrailer::Role::New : os::CopyTrailer::Role::Old;
    // The target must exist already. ASSERT can't be used in a function that returns a value, so a
    // missing file is recorded as a failure and the trailer gets 0.
    const std::optional<os::FileIdentity> identity = os::identityOf(pathFromText(target));
    EXPECT_TRUE(identity.has_value());
    trailer.file = identity ? identity->file : 0;
    trailer.generation = generation;
    trailer.length = content.size();
    trailer.checksum = os::checksumOf(content, sum);
    const auto bytes = trailer.encode();
    return content + std::string(bytes.data(), bytes.size());
}

void writeBytes(const QString& path, std::string_view bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

QStringList entriesOf(const QString& folder)
{
    // Hidden and System bring in dot files and FIFOs, and sorting by name lets tests compare whole
    // lists.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The old values are read in the initialisers, before the body overwrites them.
IsolatedConfig::IsolatedConfig()
    : oldXdg_(qgetenv("XDG_CONFIG_HOME")), oldHome_(qgetenv("HOME")), oldAppData_(qgetenv("APPDATA"))
{
    qputenv("XDG_CONFIG_HOME", configFolder().toLocal8Bit());
    qputenv("HOME", (dir_.path() + "/home").toLocal8Bit());
    qputenv("APPDATA", dir_.path().toLocal8Bit());
    QDir().mkpath(configFolder());
}

IsolatedConfig::~IsolatedConfig()
{
    // Runs before the members are destroyed, so the variables point away from the temporary folder
    // by the time it is removed.
    qputenv("XDG_CONFIG_HOME", oldXdg_);
    qputenv("HOME", oldHome_);
    qputenv("APPDATA", oldAppData_);
}

} // namespace hueloom::test
