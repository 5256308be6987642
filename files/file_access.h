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

// Reads a regular file whole, without blocking on a FIFO, under its lock (so
// after finishing a save of it that was cut off: `cutSave` says what that
// did). A file larger than half the machine's memory is "too large". On
// failure, `reason` says why.
std::optional<FileContent> readWholeFile(const os::Path& path, std::string& reason,
                                         os::CutSave* cutSave = nullptr);
// The same from a file held open, from its start.
std::optional<FileContent> readWholeFile(os::InputFile& file, std::string& reason);

using ContentWriter = std::function<bool(const GameBuffer::Sink&)>;

// Rewrites a file, holding its lock from before its first read to after its
// last step, so saves of one file never overlap, in this program or another.
// `known` is the version the caller's content came from; whenever the file
// is another version (none known yet, or a program that does not lock
// changed it), `reread` gets its bytes, to rebuild the content from them.
// Without `reread` the content replaces whatever the file holds. A write that
// reached the replaced version after it was read, and so would be lost with
// it, is read too and the save done again; so is a change during the save.
struct Rewrite {
    os::Status status;
    bool readFailed = false;  // the file could not be read, rather than written
    os::CutSave cutSave = os::CutSave::None;
    int otherVersions = 0;  // versions of another program read after `known`
};
using Reread = std::function<void(FileContent)>;
// A missing file is created when `mayCreate`, else it is a failure to read.
Rewrite rewriteFile(const os::Path& path, std::optional<os::FileIdentity> known, bool mayCreate,
                    const Reread& reread, const ContentWriter& content);

// Replaces the file with what `content` hands to its sink, whatever it holds,
// through a new file that takes the old one's place only once it is whole on
// disk.
os::Status replaceFile(const os::Path& path, const ContentWriter& content);

// Whether two identities name the same file, whatever its version.
bool isSameFile(const std::optional<os::FileIdentity>& a, const std::optional<os::FileIdentity>& b);

// A path as text for the window, and back; a path from the window is UTF-16.
os::Path pathFromText(const QString& text);
// Shown in messages: control characters and bytes that are not UTF-8 as \xNN.
QString displayPath(const os::Path& path);

QString cannotOpenFileMessage(const os::Path& path, const std::string& reason);
QString cannotCreateFileMessage(const os::Path& path, const std::string& reason);

} // namespace hueloom
