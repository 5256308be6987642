/*
 * Keeps the lines, their path and their version in step: a load replaces all three, a save renews
 * the version alone.
 */
#include "files/game_file.h"

#include <utility>

namespace hueloom {

FileResult GameFile::LoadFromFile(const os::Path& path)
{
    FileContent content;
    FileResult result = readWholeFile(path, content);
    if (result.ok())
        loadContent(path, std::move(content));
    return result;
}

void GameFile::loadContent(const os::Path& path, FileContent content)
{
    document_.load(GameBuffer::fromBytes(std::move(content.bytes)));
    loadedPath_ = path;
    loadedVersion_ = content.identity;
}

void GameFile::noteSaved()
{
    loadedVersion_ = os::identityOf(loadedPath_);
}

bool GameFile::isLoadedFile(const os::Path& target) const
{
    if (loadedPath_.empty())
        return false;
    // An equal path settles it without asking the system, so it matches even where the file was
    // replaced since.
    return target == loadedPath_ || isSameFile(os::identityOf(target), loadedVersion_);
}

} // namespace hueloom
