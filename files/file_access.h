#pragma once

#include "files/game_buffer.h"
#include "files/os/file_system.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace hueloom {

// A file's whole content and the version that was read.
struct FileContent {
    GameBuffer::Bytes bytes;
    os::FileIdentity identity;
};

// Reads a regular file whole, without blocking on a FIFO. A file larger than
// half the machine's memory is "too large". On failure, `reason` says why.
std::optional<FileContent> readWholeFile(const os::Path& path, std::string& reason);

// Replaces the file with what `content` hands to its sink, through a new file
// that takes the old one's place only once it is whole on disk. With
// `expected`, only while the file is still that version: Status::Changed, and
// nothing written, when another program changed it since.
using ContentWriter = std::function<bool(const GameBuffer::Sink&)>;
os::Status replaceFile(const os::Path& path, const ContentWriter& content,
                       const std::optional<os::FileIdentity>& expected);

// Whether two identities name the same file, whatever its version.
bool isSameFile(const std::optional<os::FileIdentity>& a, const std::optional<os::FileIdentity>& b);

// A path as text for the window, and back; a path from the window is UTF-16.
os::Path pathFromText(const QString& text);
// Shown in messages: control characters and bytes that are not UTF-8 as \xNN.
QString displayPath(const os::Path& path);

QString cannotOpenFileMessage(const os::Path& path, const std::string& reason);
QString cannotCreateFileMessage(const os::Path& path, const std::string& reason);

} // namespace hueloom
