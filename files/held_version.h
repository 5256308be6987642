#pragma once

#include "files/os/file_system.h"

#include <cstddef>
#include <cstdint>
#include <functional>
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

private:
    os::InputFile* file_;
    os::FileIdentity identity_;
    os::InputFile* strandedIn_;
    FileRange stranded_;
};

} // namespace hueloom
