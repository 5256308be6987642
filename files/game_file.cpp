#include "files/game_file.h"

#include "files/file_access.h"

#include <QCoreApplication>

namespace hueloom {

std::optional<QString> GameFile::LoadFromFile(const os::Path& path)
{
    std::string reason;
    os::CutSave cutSave = os::CutSave::None;
    std::optional<FileContent> content = readWholeFile(path, reason, &cutSave);
    if (!content)
        return cannotOpenFileMessage(path, reason);
    loadContent(path, std::move(*content));
    cutSave_ = cutSave;
    return std::nullopt;
}

void GameFile::loadContent(const os::Path& path, FileContent content)
{
    document.buffer = GameBuffer::fromBytes(std::move(content.bytes));
    loadedPath_ = path;
    loadedVersion_ = content.identity;
}

QString GameFile::cutSaveNotice() const
{
    switch (cutSave_) {
    case os::CutSave::Finished:
        return QCoreApplication::translate("hueloom", "A save of %1 was cut off before it ended; it has been finished, "
                                                      "and the file holds that save's name")
            .arg(displayPath(loadedPath_));
    case os::CutSave::Undone:
        return QCoreApplication::translate("hueloom", "A save of %1 was cut off before it ended; it has been undone, "
                                                      "and the file holds what it held before")
            .arg(displayPath(loadedPath_));
    case os::CutSave::None:
        break;
    }
    return {};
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
