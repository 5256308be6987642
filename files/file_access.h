#pragma once

#include "files/file_result.h"
#include "files/game_buffer.h"
#include "files/held_version.h"
#include "files/os/file_system.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hueloom {

// A file's whole content and the version that was read.
struct FileContent {
    GameBuffer::Bytes bytes;
    os::FileIdentity identity;
};

// Opens a regular file, without blocking on a FIFO, and hands it to `read`:
// under its lock where it is free (so after finishing a save of it that was
// cut off: the result's notices say what that did), else without it, proving
// the read and calling `read` again until the lock's deadline (then
// CannotOpen, ChangingWhileRead). What `read` returns is the result; what
// it kept of a read that was not proven is the caller's to drop.
// A Look writes nothing: it fails as CannotOpen with the notice CutSaveLeft
// where a save was cut off.
using FileReader = std::function<FileResult(os::InputFile&)>;
FileResult readProven(const os::Path& path, const FileReader& read,
                      os::InputFile::Purpose purpose = os::InputFile::Purpose::Load,
                      os::Reach reach = os::Reach::Followed);

// The largest file a load takes whole: half the machine's memory.
std::uint64_t loadLimit();

// Reads a regular file whole into `content`, opened and proven as
// readProven does. Fails as readProven does, or as TooLarge for a file
// larger than loadLimit(); `content` is then unchanged.
FileResult readWholeFile(const os::Path& path, FileContent& content,
                         os::InputFile::Purpose purpose = os::InputFile::Purpose::Load,
                         os::Reach reach = os::Reach::Followed);
// The same from a file held open, from its start; the result names no path.
FileResult readWholeFile(os::InputFile& file, FileContent& content);
// A held version whole: its file, then the bytes owed to it; the identity is
// the version's. Fails as readWholeFile does.
FileResult readWholeVersion(const HeldVersion& version, FileContent& content);

// Produces a rewrite's new content into the sink: bytes, or stretches of the
// version handed to `reread` that stay as they are (at HeldVersion::readAt's
// offsets), which the new version may take from that file without reading
// them. Not ok where the content could not be produced; Changed where the
// version changed under it, which the rewrite then reads and tries again.
using ContentWriter = std::function<os::Status(VersionSink&)>;
// The buffer's lines, joined by CR LF.
os::Status writeBuffer(const GameBuffer& buffer, VersionSink& sink);

// Rewrites a file, holding its lock from before its first read to after its
// last step, so saves of one file never overlap, in this program or another.
// `known` is the version the caller's content came from; whenever the file
// is another version (none known yet, or a program that does not lock
// changed it), `reread` is handed it, held, to rebuild the content from.
// Without `reread` the content replaces whatever the file holds. A write that
// reached the replaced version after it was read, and so would be lost with
// it, is read too and the save done again; so is a change during the save.
// Fails as CannotOpen or TooLarge where the file could not be read (or as
// `reread` failed), ChangedByAnotherProgram, WrittenMeanwhile or
// CannotCreate; notes a save that was cut off, and OtherProgramsChangesKept
// where another program's version was read after `known`.
// `reread` reads the version as it likes, as the file may be large; a copy of
// it stays readable while the content rebuilt from it is written.
using Reread = std::function<FileResult(const HeldVersion&)>;
// What a rewrite does where the file is missing: fail as a read would, create
// it, or create it only where no other program made one meanwhile (which is
// then read and rewritten instead).
enum class IfMissing { Fail, Create, CreateAlone };
FileResult rewriteFile(const os::Path& path, std::optional<os::FileIdentity> known, IfMissing ifMissing,
                       const Reread& reread, const ContentWriter& content, os::Reach reach = os::Reach::Followed);

// Whether two identities name the same file, whatever its version.
bool isSameFile(const std::optional<os::FileIdentity>& a, const std::optional<os::FileIdentity>& b);

// A path in a message: control characters and bytes that are not UTF-8 as \xNN.
std::string displayPath(const os::Path& path);

} // namespace hueloom
