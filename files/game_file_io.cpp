#include "game_file_io.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace hueloom {
namespace {

// Room past the size the file reported, so that the read which finds the
// end needs no larger block; files that grow or report no size get one.
constexpr qint64 kReadAhead = 64 * 1024;

} // namespace

std::optional<GameBuffer> readGameFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    GameBuffer::Bytes bytes(std::size_t(std::max<qint64>(file.size(), 0)) + kReadAhead);
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        const qint64 got = file.read(bytes.data() + filled, qint64(bytes.size() - filled));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += std::size_t(got);
    }
    bytes.resize(filled);
    return GameBuffer::fromBytes(std::move(bytes));
}

bool writeGameFile(const GameBuffer& buffer, const QString& path)
{
    // QSaveFile would take an empty name as a file in the current folder.
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const bool written = buffer.writeTo([&file](std::string_view piece) {
        return file.write(piece.data(), qint64(piece.size())) == qint64(piece.size());
    });
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString cannotOpenFileMessage(const QString& path)
{
    return QStringLiteral("Cannot open file %1").arg(path);
}

QString cannotCreateFileMessage(const QString& path)
{
    return QStringLiteral("Cannot create file %1").arg(path);
}

} // namespace hueloom
