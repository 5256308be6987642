#pragma once

// The write side of a save as the system gives it: the target's folder and
// the files a save writes there, one system call (or the platform's one
// idiom) per method, no loop, retry or decision. Each
// platform implements it in files/os/<platform>/system_folder.cpp; the
// replacement and the write in place (files/os/replacement_file.cpp) and the
// recovery of a cut save (files/os/held_file_site.cpp) are written once
// above it.
//
// Every answer is a Status. Besides the codes of file_system.h a step may
// answer NameTaken, NoSuchEntry or Unsupported, facts the protocol above
// decides on; `system` then still carries the system's words.

#include "files/os/file_system.h"
#include "files/os/system_file.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace hueloom::os {

// What a save keeps of the file it replaces (mode, owner, attributes, ...),
// as the platform knows it, and the version it was taken from.
class CapturedMetadata {
public:
    virtual ~CapturedMetadata() = default;
    FileIdentity identity;
};

enum class Rename {
    Replacing,     // whatever has the name is replaced
    NotReplacing,  // NameTaken where something has it
    Exchanging,    // the two swap names; Unsupported where the file system cannot
};

// A file a save writes, open for reading and writing, under a name in the
// folder it was made in (or none yet).
class WritableFile {
public:
    virtual ~WritableFile() = default;

    // All of `bytes` at the file's position, and past them.
    virtual Status write(std::string_view bytes) = 0;
    virtual Status writeAt(std::uint64_t at, std::string_view bytes) = 0;
    // At most `size` bytes from `at`; `got` 0 past the end.
    virtual Status readAt(std::uint64_t at, char* into, std::size_t size, std::size_t& got) = 0;
    virtual Status truncate(std::uint64_t length) = 0;
    virtual Status sync() = 0;
    virtual Status identify(FileIdentity& identity) = 0;
    // The inode's generation where the file system keeps one, else 0.
    virtual Status generation(std::uint64_t& generation) = 0;
    // A new name in the same folder (a fresh one of ours), the file kept
    // open and held. Where the folder renames no open file by name
    // (renamesOpenFiles() false), this never replaces a file that has the
    // name: NameTaken.
    virtual Status rename(const Path& name) = 0;
    // Its name (if it has one) taken away; NoSuchEntry where it is gone already.
    virtual Status remove() = 0;
    // Closes it now, with what a deferred write error became.
    virtual Status close() = 0;
    // The mark a write in place leaves on its target: where its copies are.
    // Unsupported where the file system keeps no marks; not synced.
    virtual Status setMark(const Path& copiesStem) = 0;
    // Ok where there is none; Unsupported where marks are not kept; not synced.
    virtual Status removeMark() = 0;
    // `kept` onto this new file before its content: all of it, or a failure.
    // Null: what a file new to the folder gets.
    virtual Status applyBeforeContent(const CapturedMetadata* kept) = 0;
    // What a write clears (set-id bits, capabilities), given back after the
    // content; ok where there is nothing to give.
    virtual Status applyAfterContent(const CapturedMetadata& kept) = 0;
    // Appends `length` bytes of `from` from offset `at` by the system's own
    // copy, sharing the blocks where the file system can (`shared` of them);
    // `copied` says how far it went. Unsupported where the system declines
    // the rest (no copy of its own, another file system, a short count),
    // which the caller then reads and writes itself.
    virtual Status copyRange(SystemFile& from, std::uint64_t at, std::uint64_t length, std::uint64_t& copied,
                             std::uint64_t& shared) = 0;
    // Starts putting what was written on disk, without waiting for it, so
    // that the sync after has less left to wait for; ok where the system has
    // no such call.
    virtual Status startWriteBack() = 0;
    // The file, still held by the save, as a file to read: Unsupported where
    // the hold ends with the handle that writes.
    virtual Status handOver(std::unique_ptr<SystemFile>& held) = 0;
};

class SystemFolder {
public:
    virtual ~SystemFolder() = default;

    // The file a save of `target` writes, as a full path (links followed, or
    // the name itself for the player's own file), and its folder, opened.
    // A link to nothing is refused.
    static Status open(const Path& target, Reach reach, Path& resolved, std::unique_ptr<SystemFolder>& folder);
    // The folder `path` names, opened.
    static Status openFolder(const Path& path, std::unique_ptr<SystemFolder>& folder);

    // Facts of the platform.
    // False: a file is renamed over another only once it is closed, so the
    // new version is not held past the replacement.
    virtual bool renamesOpenFiles() const = 0;
    // True: a replacement moves the old file away before the new one takes
    // the name, so for a moment no file has it.
    virtual bool replacingEmptiesTheName() const = 0;
    // Whether a replacement can happen while a program has the file open for
    // writing (where not, that program makes it fail).
    virtual bool replacesUnderWriters() const = 0;

    // ".~hueloom-TAG-RANDOM" for `name`, RANDOM anew each call.
    virtual Path freshStem(const Path& name) = 0;
    // ".~hueloom-TAG-" for `name`.
    virtual Path prefixFor(const Path& name) = 0;
    // The names in the folder that begin with `start`.
    virtual Status list(const Path& start, std::vector<Path>& names) = 0;
    // Whether a live save holds the file of that name.
    virtual Status isHeld(const Path& name, bool& held) = 0;
    // `entry.exists` false where there is none.
    virtual Status look(const Path& name, FolderEntry& entry) = 0;
    // Whether this user may write the file itself.
    virtual Status checkWritable(const Path& name) = 0;
    // A new file of that name, held against other saves until closed;
    // NameTaken where the name is in use.
    virtual Status createHeld(const Path& name, std::unique_ptr<WritableFile>& file) = 0;
    // The same with no name yet, so that a kill leaves nothing; Unsupported
    // where the system has no such files.
    virtual Status createUnnamed(std::unique_ptr<WritableFile>& file) = 0;
    // Gives an unnamed file its name; NameTaken where that is in use.
    virtual Status link(WritableFile& unnamed, const Path& name) = 0;
    // The existing file of that name, to write into, not through a link.
    virtual Status openExisting(const Path& name, std::unique_ptr<WritableFile>& file) = 0;
    // The file of that name, to read, not through a link (NoSuchEntry where
    // there is none).
    virtual Status openToRead(const Path& name, std::unique_ptr<SystemFile>& file) = 0;
    // What a replacement of that file must keep; fails where it cannot be
    // read, or could not be given back by this user.
    virtual Status captureMetadata(const Path& name, std::unique_ptr<CapturedMetadata>& kept) = 0;
    virtual Status rename(const Path& from, const Path& to, Rename how) = 0;
    virtual Status remove(const Path& name) = 0;
    // The folder's entries on disk.
    virtual Status sync() = 0;
};

} // namespace hueloom::os
