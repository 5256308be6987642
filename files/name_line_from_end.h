#pragma once

#include "files/file_result.h"
#include "files/os/file_system.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace hueloom {

// Reads at most `size` bytes from offset `at`; `got` 0 past the end.
using ReadAt = std::function<os::Status(std::uint64_t at, char* into, std::size_t size, std::size_t& got)>;

inline constexpr std::size_t kFromEndBlock = 64 * 1024;

// Fills `into` with the `size` bytes at `at`, through short reads; sets
// `cut` and stops where the file ends first.
os::Status fillFrom(const ReadAt& readAt, std::uint64_t at, char* into, std::size_t size, bool& cut);

// Where a line lies: its first byte, and its end, the first CR or LF after
// it or the file's end.
struct LineSpan {
    std::uint64_t start = 0;
    std::uint64_t end = 0;

    friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// Where the last line that holds "name=" lies, found as lastNameLineFromEnd
// finds it, without holding the line itself: a save streams it past.
os::Status nameLineSpanFromEnd(std::uint64_t size, const ReadAt& readAt, std::optional<LineSpan>& span, bool& cut,
                               std::size_t block = kFromEndBlock);

// The last line of a `size`-byte file that holds "name=", the one
// lastNameLine finds in the whole file's buffer, read from the end in blocks
// of `block` bytes until it is met; none when no line holds "name=". `cut`:
// the file ended before `size`, and `line` says nothing.
os::Status lastNameLineFromEnd(std::uint64_t size, const ReadAt& readAt, std::optional<std::string>& line,
                               bool& cut, std::size_t block = kFromEndBlock);

// The same of the file at `path`, opened and proven as readWholeFile does
// it, which fails as it does for a file larger than loadLimit(); `line` is
// unchanged on failure.
FileResult readLastNameLine(const os::Path& path, std::optional<std::string>& line);

} // namespace hueloom
