#pragma once

// A write in place keeps two copies beside its target while it writes into
// it: the new version and the old one. A save that is cut off in the middle
// leaves them, and the next open of the file decides from them what the file
// holds. These are the rules for that decision, the same on every platform;
// the seam only finds, opens and describes the copies.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hueloom::os {

// Fast, not cryptographic: it tells a whole copy from a cut or damaged one.
// Who may have made a copy is checked on the copy's owner and mode instead.
class Checksum {
public:
    void add(std::string_view bytes);
    std::uint64_t value() const;

private:
    std::uint64_t state_ = 0x9e3779b97f4a7c15u;
    std::uint64_t length_ = 0;
    std::array<unsigned char, 8> pending_{};
    std::size_t pendingSize_ = 0;

    void mix(std::uint64_t word);
};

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

    std::array<char, kSize> encode() const;
    static std::optional<CopyTrailer> decode(std::string_view bytes);
    bool operator==(const CopyTrailer&) const = default;
};

// Why a copy beside a file is not taken as that file's.
enum class CopyFault {
    None,
    Missing,           // there is none
    NotRegular,        // a FIFO, a folder, a device or a link
    Unreadable,        // it cannot be opened or read to its end
    OtherNames,        // more than one link: its content belongs to another name too
    OthersMayWrite,    // group or others may write it
    ForeignOwner,      // owned by neither this user, the file's owner nor root
    ForAnotherFile,    // its trailer names another file, or it has none
    NotWhole,          // its length or checksum is not what its trailer says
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

} // namespace hueloom::os
