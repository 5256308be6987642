#pragma once

// The one place where the settings file meets the operating system. Each
// platform implements this header in files/os/<platform>/; nothing outside
// files/os/ calls the system for files directly.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::os {

class SystemFile;

// A path as the system takes it: the bytes given on POSIX, UTF-16 on Windows.
using Path = std::filesystem::path;

// Tells one version of a file from another: a rename over the file, a write
// into it or a change of its metadata gives another identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds, as the system keeps them
    std::int64_t changed = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Who holds a file's lock: the process, where the system tells.
struct LockHolder {
    long pid = 0;         // 0: not known
    std::string program;  // empty: not known
    bool operator==(const LockHolder&) const = default;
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
    FileChangedSince,  // a copy of a cut save, kept: the file was written since
};

// What a step on a file ran into, as a fact and its data; never words of
// ours. The window and the command line word it.
struct Status {
    enum Code {
        Ok,
        Failed,              // the system's reason (`system`) says it all
        NotRegular,          // a device, FIFO, socket or folder
        Changed,             // the file is no longer the version the caller expected
        ReplacedWhileOpened, // it was replaced again and again while it was opened
        // Another program wrote into the file during a write in place; `path`:
        // where its version before the save is kept, empty if it could not be.
        WrittenMeanwhile,
        KeptOpenForWriting,  // another program keeps it open for writing
        LockHeld,            // a save's lock stayed held as long as we waited: `holder`
        CutSaveLeft,         // a save of it was cut off, and a look changes nothing
        CutSaveUntrusted,    // ... and no copy it kept (`path`, `otherPath`) can be trusted
        CutSaveNoCopies,     // ... and the mark it left names no copies of ours (`path`)
        CutSaveNotUndone,    // ... and could not be undone (`system`); its old version is whole in `path`
        CopiesKept,          // the write failed (`system`); the old content is whole in `path`, the new in `otherPath`
        NewContentKept,      // the replacement failed (`system`); the new content is whole in `path`
        // Another program put its version in place during the save, and it
        // could not be put back (`system`): ours is in place, theirs in `path`.
        TheirsKept,
        FolderNotSynced,     // the folder could not be synced (`system`)
        CleanUpLeft,         // `path`, left beside the file by the save (and its mark), stays until the next load
        OldVersionStillOpen, // another program still has the replaced version open for writing
        ChangedDuringSave,   // another program changed it while it was saved, beyond an append
        KeptChanging,        // another program kept changing it while it was saved; `lost` bytes it wrote are lost
        ChangingWhileRead,   // another program holds its lock, and it kept changing while read without it
        ContentNotProduced,  // the content to write could not be produced
        SizeUnknown,         // its size cannot be told
        TooLarge,            // larger than half the machine's memory
        InodeFlagNotCopied,
        SetIdBitsWouldBeLost,     // this user may not set the file's set-user-ID or set-group-ID bits
        SetIdBitsNotGivenBack,
        CapabilitiesWouldBeLost,  // this user may not set the file's capabilities
        AttributesUnreadable,     // not every attribute could be read
        OwnerNotGiven,            // the owner, group or mode could not be given
        // One of the player's own files is refused: it is a link (or a
        // reparse point), has other names, or another user owns it.
        OwnFileIsLink,
        OwnFileHasOtherNames,
        OwnFileOwnedByOther,
        // Answers of the write side's seam (system_folder.h), which the save
        // above it decides on; none reaches the player but as the system's words.
        NameTaken,
        NoSuchEntry,
        Unsupported,
    };
    Code code = Ok;
    std::string system;  // the system's own words (strerror, FormatMessage), UTF-8; may be empty
    Path path;
    Path otherPath;
    LockHolder holder;
    std::uint64_t lost = 0;
    // Why the copies at `path` and `otherPath` are not taken (CutSaveUntrusted).
    CopyFault pathFault = CopyFault::None;
    CopyFault otherPathFault = CopyFault::None;
    // The new version is in place all the same: what failed came after it.
    bool written = false;

    bool ok() const { return code == Ok; }
    static Status failed(std::string system) { return because(Failed, std::move(system)); }
    static Status because(Code code, std::string system)
    {
        Status status;
        status.code = code;
        status.system = std::move(system);
        return status;
    }
    // The new version is in place; only its folder's sync failed.
    static Status folderNotSynced(std::string system)
    {
        Status status = because(FolderNotSynced, std::move(system));
        status.written = true;
        return status;
    }
    static Status of(Code code, Path path = {}, Path otherPath = {})
    {
        Status status;
        status.code = code;
        status.path = std::move(path);
        status.otherPath = std::move(otherPath);
        return status;
    }
};

// Another program's write shows in the size or the modification time; the
// change time also moves with a rename over the file or a mark on it, which
// are a save's own.
inline bool sameVersion(const FileIdentity& now, const FileIdentity& then)
{
    return now.device == then.device && now.file == then.file && now.size == then.size &&
           now.modified == then.modified;
}

// The same file, whatever it holds by now.
inline bool sameFile(const FileIdentity& a, const FileIdentity& b)
{
    return a.device == b.device && a.file == b.file;
}

// What opening a file did about a save of it that was cut off in the middle
// of writing into the file itself.
enum class CutSave {
    None,      // there was none
    Finished,  // the file now holds that save's new version
    Undone,    // the new version was not whole: the file holds the old one again
    Left,      // a look found one and left it as it was: the file may be torn
    // The file is not what that save's cut left: another program wrote it
    // since, and it was left as it is, with the save's copies beside it.
    LeftAsChanged,
};

// A copy beside a file that a load left alone, and why.
struct IgnoredCopy {
    Path path;
    CopyFault why = CopyFault::None;
    bool operator==(const IgnoredCopy&) const = default;
};

// Where a path may lead: wherever the system's links take it (the game's
// settings file, which may well be a link), or to the player's own file
// alone: a regular file with no other name, owned by this user, reached
// without following a link (Hueloom's own files, in a folder others may
// share).
enum class Reach { Followed, OwnFile };

// A save of a settings file takes well under a second; a save's lock held
// longer than this belongs to something stuck, and waiting on is no answer.
inline constexpr std::chrono::seconds kLockWait{30};

// Whether other programs still have a file open for writing.
enum class Writers {
    Gone,        // none has it open for writing now
    StillOpen,   // one kept it open for writing as long as we waited
    CannotTell,  // the system does not say (no leases on that file system, or another owner's file)
};

// A regular file held for one load or one save. A save locks it against
// every other save, by this program or another, until it is closed, waiting
// for whoever holds the lock (anyone who may read a file may lock it) and
// failing with LockHeld at the deadline: a lock is never passed. A load or a
// look takes the lock only where it is free, and otherwise reads without it
// (see readWholeFile, which proves such a read). Opening never blocks on a
// FIFO and never follows a link by text. Once locked, a save that was cut
// off in the middle of a write in place is finished or undone from the
// copies it kept, found through the mark it left on the file itself (so
// through any of the file's names) or beside the name opened; only copies
// that provably belong to the file are used or removed. A file that may be
// torn is never read without the lock, and where no copy can be trusted,
// opening fails and names the copies.
class InputFile {
public:
    InputFile();
    ~InputFile();
    InputFile(InputFile&&) noexcept;
    InputFile& operator=(InputFile&&) noexcept;

    // A load shares the lock with other loads and takes it whole only to
    // finish a cut save; a save takes it whole from the start. A look, for a
    // watch that must never write, shares it too, and where a cut save may
    // have left anything it changes nothing and fails, with cutSave() Left.
    enum class Purpose { Load, Save, Look };
    Status open(const Path& path, Purpose purpose = Purpose::Load, Reach reach = Reach::Followed);
    bool isOpen() const;
    // Whether the lock is held; a load or a look may read without it.
    bool isLocked() const;
    // The version opened (or taken over from a save), and the file now, which
    // tells whether a program that does not lock wrote to it since.
    const FileIdentity& identity() const;
    std::optional<FileIdentity> identityNow() const;
    CutSave cutSave() const;
    // Copies beside the file that opening did not use, nor remove.
    const std::vector<IgnoredCopy>& ignoredCopies() const;
    // Waits a few seconds at most for every program that has the file open
    // for writing to close it. Once no name leads to the file, none can open
    // it again, so what it holds after Gone is all it will ever hold.
    Writers awaitWritersGone();
    // The same, answered at once: for a window that must never wait.
    Writers writersNow();
    // Reads from the start again.
    Status rewind();
    // Reads into `into`; `got` says how many bytes, 0 at the end.
    Status read(char* into, std::size_t capacity, std::size_t& got);
    // Reads at most `size` bytes from offset `at`, leaving where read()
    // goes on as the system does (POSIX: untouched); 0 past the end.
    Status readAt(std::uint64_t at, char* into, std::size_t size, std::size_t& got);

private:
    friend class ReplacementFile;
    // A file the caller opened and locked whole.
    static InputFile adopt(std::unique_ptr<SystemFile> file, const FileIdentity& identity);
    SystemFile& systemFile();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A new version of a file, prepared beside it and put in its place whole.
//
// open() resolves the target through the system once (a link stays a link;
// what it points to is written), refuses anything but a regular file, and
// starts an empty new file in the target's folder that will carry the
// target's metadata (mode, owner, group, attributes, ACLs, inode flags; set-id
// bits and capabilities after the content). Where that new file cannot keep
// them (several hard links, an owner or a flag this process cannot give), the
// content is written into the target itself at commit, after a synced
// complete copy beside it. Where neither way could keep them, open() fails. commit() syncs, checks that the target is
// still `expected` (when given), then replaces it and syncs the folder.
// Anything not committed is removed by the destructor: a failure leaves the
// old file byte for byte and no file of ours behind. A successful commit also
// removes what an earlier, killed save of the same file left behind.
class ReplacementFile {
public:
    ReplacementFile();
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    Status open(const Path& target, Reach reach = Reach::Followed);
    Status write(std::string_view bytes);
    // Appends `length` bytes of `from` from offset `at`, by the system's own
    // copy where it has one; fails where `from` ends before them. `shared`:
    // how many of them share the source's blocks rather than take new ones.
    Status copy(InputFile& from, std::uint64_t at, std::uint64_t length, std::uint64_t* shared = nullptr);
    Status commit(const std::optional<FileIdentity>& expected);
    // Puts the new file in place only where no file has the name: Changed
    // where one does by now, which is then left as it is.
    Status commitNew();
    // After a commit that put a new file in the target's place: that file,
    // still locked, so the save can go on holding it. Not open after a write
    // in place, where the target itself stays the file held.
    InputFile takeNewVersion();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Whether the path names anything, a link to nothing included.
bool nameExists(const Path& path);

// The system's clock now, in the units of FileIdentity's times.
std::int64_t fileClockNow();

// The identity of the file a path names now, following links as the system
// does; nullopt when there is none.
std::optional<FileIdentity> identityOf(const Path& path);

// A path argument, used as given: the same bytes on POSIX, UTF-8 read as
// UTF-16 on Windows.
Path pathFromArgument(const std::string& argument);

// A path for a message: its bytes on POSIX, UTF-8 on Windows.
std::string pathForMessage(const Path& path);

} // namespace hueloom::os
