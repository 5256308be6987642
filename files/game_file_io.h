#pragma once

#include "game_buffer.h"

#include <QString>

#include <optional>

namespace hueloom {

// The whole file read at once; none when it cannot be opened or read.
std::optional<GameBuffer> readGameFile(const QString& path);

// Writes a temporary file next to the target and renames it over the target
// only once every byte is on disk, so a crash, a kill or a full disk leaves
// the old file whole. A symbolic link stays and its target is written; the
// file keeps its permission bits. False when anything failed.
bool writeGameFile(const GameBuffer& buffer, const QString& path);

QString cannotOpenFileMessage(const QString& path);
QString cannotCreateFileMessage(const QString& path);

} // namespace hueloom
