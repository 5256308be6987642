#include "game_file.h"

#include "game_file_io.h"

namespace hueloom {

std::optional<QString> GameFile::LoadFromFile(const QString& path)
{
    std::optional<GameBuffer> loaded = readGameFile(path);
    if (!loaded)
        return cannotOpenFileMessage(path);
    document.buffer = std::move(*loaded);
    loadedPath_ = path;
    return std::nullopt;
}

} // namespace hueloom
