#pragma once

#include "files/os/checksum.h"
#include "files/os/file_system.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace hueloom {

// Bytes [at, at + size) of a file.
struct FileRange {
    std::uint64_t at = 0;
    std::uint64_t size = 0;
};

// Where a file need not be whole in memory, it is read in pieces this large.
inline constexpr std::size_t kPieceSize = 1024 * 1024;

// Takes one piece; false stops the reading.
using PieceSink = std::function<bool(std::string_view)>;

// Hands `range` of `file` to `sink` in pieces of at most `piece` bytes,
// stopping early at the file's end or where `sink` says false. Fails only as
// a read fails; a sink that stopped keeps its own reason. Where read() goes
// on is left as it was.
os::Status readRange(os::InputFile& file, FileRange range, const PieceSink& sink, std::size_t piece = kPieceSize);

// Takes a new version of a file in order, piece by piece.
class VersionSink {
public:
    virtual ~VersionSink() = default;
    // Bytes the source does not hold as they go out: converted line breaks,
    // the name line.
    virtual os::Status write(std::string_view produced) = 0;
    // The source's bytes [at, at + same.size()), which go out unchanged.
    // They are given too, so a sink that cannot copy within the file system
    // may write them.
    virtual os::Status copy(std::uint64_t at, std::string_view same) = 0;
};

// A version of a file that a rewrite holds open and locked, for the caller to
// rebuild its content from: the file, followed by the bytes another program
// appended to a version the save replaced, which the file lacks until a save
// that holds them succeeds. Those stay in the replaced version, also held.
class HeldVersion {
public:
    HeldVersion(os::InputFile& file, const os::FileIdentity& identity, os::InputFile* strandedIn = nullptr,
                FileRange stranded = {});

    os::InputFile& file() const { return *file_; }
    // The file as it was when handed over.
    const os::FileIdentity& identity() const { return identity_; }
    std::uint64_t strandedSize() const { return stranded_.size; }
    // Hands the appended bytes to `sink` in pieces, as readRange does.
    os::Status readStranded(const PieceSink& sink, std::size_t piece = kPieceSize) const;

    // The version: the file's bytes, then the appended ones.
    std::uint64_t size() const { return identity_.size + stranded_.size; }
    // Reads at most `size` bytes of the version from `at`; 0 past its end.
    os::Status readAt(std::uint64_t at, char* into, std::size_t size, std::size_t& got) const;
    // The sum of the file's bytes, where readAt was asked for them all in
    // order from the start: a caller that streams the version whole spares
    // the save a pass of its own.
    std::optional<std::uint64_t> fileSum() const;

private:
    os::InputFile* file_;
    os::FileIdentity identity_;
    os::InputFile* strandedIn_;
    FileRange stranded_;
    // What readAt has read of the file in order from its start.
    struct InOrder {
        std::uint64_t next = 0;
        os::Checksum sum;
    };
    std::shared_ptr<InOrder> inOrder_ = std::make_shared<InOrder>();
};

} // namespace hueloom
