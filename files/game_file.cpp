#include "files/game_file.h"

#include "files/file_access.h"

namespace hueloom {

std::optional<QString> GameFile::LoadFromFile(const os::Path& path)
{
    std::string reason;
    std::optional<FileContent> content = readWholeFile(path, reason);
    if (!content)
        return cannotOpenFileMessage(path, reason);
    document.buffer = GameBuffer::fromBytes(std::move(content->bytes));
    loadedPath_ = path;
    loadedVersion_ = content->identity;
    return std::nullopt;
}

std::optional<QString> GameFile::LoadFromFile(const QString& path)
{
    return LoadFromFile(pathFromText(path));
}

void GameFile::noteSaved()
{
    loadedVersion_ = os::identityOf(loadedPath_);
}

bool GameFile::isLoadedFile(const os::Path& target) const
{
    if (loadedPath_.empty())
        return false;
    return target == loadedPath_ || isSameFile(os::identityOf(target), loadedVersion_);
}

} // namespace hueloom
