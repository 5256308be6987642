#pragma once

// A write in place keeps two copies beside its target while it writes into
// it: the new version and the old one. A save that is cut off in the middle
// leaves them, and the next open of the file decides from them what the file
// holds. These are the rules for that decision, the same on every platform;
// the seam only finds, opens and describes the copies.

#include "files/os/checksum.h"
#include "files/os/file_system.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::os {

// The last bytes of each copy: which file it was made for and what it must
// hold. Written after the content, so a copy whose trailer reads back whole
// was written whole.
struct CopyTrailer {
    enum class Role : char { New = 'N', Old = 'O' };
    static constexpr std::size_t kSize = 64;

    Role role = Role::New;
    std::uint64_t file = 0;        // the target's file number (inode, file index)
    std::uint64_t generation = 0;  // where the file system keeps one; else 0
    std::uint64_t length = 0;      // of the content before the trailer
    std::uint64_t checksum = 0;    // of that content
    // Written by the present version; a copy of the first reads as FirstMix.
    Checksum::Kind sum = Checksum::Kind::Xxh3;

    std::array<char, kSize> encode() const;
    static std::optional<CopyTrailer> decode(std::string_view bytes);
    bool operator==(const CopyTrailer&) const = default;
};


// What the system says of a copy, opened without following links.
struct CopyFacts {
    bool regular = false;
    std::uint64_t links = 0;
    bool othersMayWrite = false;
    bool trustedOwner = false;  // this user, the file's owner, or root
};

// The first fault of a copy's facts, in the order a user would fix them.
CopyFault faultOf(const CopyFacts& facts);

// The trailer checked against the file it should belong to and the content
// read before it.
CopyFault faultOf(const std::optional<CopyTrailer>& trailer, CopyTrailer::Role role, std::uint64_t file,
                  std::uint64_t generation, std::uint64_t length, std::uint64_t checksum);

// What the copies of one cut save say the file must become.
enum class CutAction {
    Nothing,   // no cut: leftovers are removed, if ours
    TakeNew,   // the new copy is whole: finish the save
    TakeOld,   // the new copy is not usable, the old one is: undo it
    Refuse,    // the file may be torn and no copy can be trusted
};

// `cut` is whether the file is known to be possibly torn: marked as being
// written on the file itself, or, where the file system keeps no marks, both
// copies present beside it.
CutAction decideCutSave(bool cut, CopyFault newCopy, CopyFault oldCopy);

// What the recovery below needs of a platform: the file held, its mark, and
// the copies found by full path. Each platform gives one (QLockFile's
// tryLock_sys is the model); the steps and their order are written once.
class CutSaveSite {
public:
    // A file opened for reading, without following a link.
    class Readable {
    public:
        virtual ~Readable() = default;
        // Bytes read at `at` into `into`, 0 at the end; nullopt on failure.
        virtual std::optional<std::size_t> readAt(std::uint64_t at, char* into, std::size_t size) = 0;
    };
    struct Found {
        bool present = false;
        CopyFacts facts;
        std::uint64_t size = 0;
        std::unique_ptr<Readable> file;  // null where it could not be opened
    };
    enum class Mark { Absent, Present, Unsupported };

    virtual ~CutSaveSite() = default;
    virtual Mark readMark(std::string& stemPath) = 0;
    virtual bool removeMark() = 0;
    virtual std::uint64_t fileNumber() = 0;
    virtual std::uint64_t generation() = 0;
    virtual Readable& file() = 0;
    virtual std::uint64_t fileSize() = 0;
    // Our prefix for the name opened, as a path beside it.
    virtual Path ourPrefixBeside() = 0;
    // Every entry of `prefix`'s folder whose name begins with its file name.
    virtual std::vector<Path> entriesStartingWith(const Path& prefix) = 0;
    virtual bool heldByLiveSave(const Path& copy) = 0;
    virtual Found find(const Path& copy) = 0;
    // The file's content becomes the first `length` bytes of `copy`, synced.
    virtual Status takeContent(Readable& copy, std::uint64_t length) = 0;
    virtual bool remove(const Path& copy) = 0;
    virtual bool syncFolderOf(const Path& copy) = 0;
};

// Whether a save of the file may have left anything for recoverCutSave:
// its mark, or a name of ours beside it. Reads only.
bool cutSaveLeftBehind(CutSaveSite& site);

// With the file locked: finishes or undoes a write in place that was cut
// off, and removes what else earlier saves of the file left. Copies that do
// not provably belong to it are neither used nor removed, and land in `left`.
// Fails, naming the copies, where the file may be torn and no copy serves.
Status recoverCutSave(CutSaveSite& site, CutSave& did, std::vector<IgnoredCopy>& left);

} // namespace hueloom::os
