#pragma once

#include "files/held_version.h"
#include "files/name_line_from_end.h"
#include "files/os/file_system.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hueloom {

inline constexpr std::size_t kStreamBlock = 128 << 10;

enum class NulBytes {
    Stop,  // at the first NUL: nothing more goes to the sink
    Pass,  // noted, and the version produced all the same
};

// What a pass learned of the source on the way.
struct StreamedFacts {
    // The source holds a NUL byte, so it is likely no text file at all.
    bool nul = false;
    // No line held "name=": the name line went into a new last line.
    bool nameLineAdded = false;
    // The line replaced, when text stands before its first "name="
    // ("servername=", "  name="): the user is told of it.
    std::optional<std::string> otherKeyLine;
    // The source ended before its size: what went to the sink is no version
    // of it, and nothing more went there.
    bool cut = false;
};

// Produces what loading the `size` bytes that `readAt` reads, putting
// `nameLineText` as the name line and writing the lines back gives: every
// line break CR LF (a last line without one stays so), and the line at
// `nameLine`, the last one that holds "name=", replaced. Without one, the
// text becomes the whole of an empty file, or a new last line, before the
// final line break where there is one. Reads in blocks of `block` bytes and
// holds no more than a few of them, whatever the file's size; a stretch
// already in CR LF form goes out as a copy where it is long enough to be
// worth one. `nameLine` is where nameLineSpanFromEnd found the line in these
// same bytes (Changed for a place they do not have); bytes beyond `size` are
// not read.
os::Status streamVersion(std::uint64_t size, const ReadAt& readAt, const std::optional<LineSpan>& nameLine,
                         std::string_view nameLineText, NulBytes nulBytes, VersionSink& sink, StreamedFacts& facts,
                         std::size_t block = kStreamBlock);

} // namespace hueloom
