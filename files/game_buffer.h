#pragma once

#include "large_block_allocator.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// The game settings file as a list of byte lines. The loaded bytes stay in
// one block, with only the start of each line kept beside them, so a 100 MB
// file costs no copy per line; replaced and added lines are held apart.
// A final line break shows as an empty last line, so a CR LF file writes
// back byte for byte.
class GameBuffer {
public:
    // One empty line: what the window starts with.
    GameBuffer();

    using Bytes = std::vector<char, LargeBlockAllocator<char>>;

    // Splits on CR LF, LF alone and CR alone.
    static GameBuffer fromBytes(Bytes bytes);
    static GameBuffer fromBytes(std::string_view bytes);

    std::size_t lineCount() const { return starts_.size() + added_.size(); }
    std::string_view line(std::size_t index) const;

    // False, and nothing changed, for an index the buffer does not have.
    bool replaceLine(std::size_t index, std::string_view text);

    // Adds a line at the end, before the empty line that stands for a final
    // line break.
    void addLastLine(std::string_view text);

    // Hands the lines, joined by CR LF, to `write` in pieces; stops at the
    // first piece it refuses. Untouched CR LF stretches go out uncopied.
    using Sink = std::function<bool(std::string_view)>;
    bool writeTo(const Sink& write) const;

private:
    // A line of the loaded bytes, or one of the added lines.
    struct Place {
        bool loaded;
        std::size_t index;
    };
    Place placeOf(std::size_t line) const;
    bool hasFinalLineBreak() const;
    std::size_t loadedEnd(std::size_t loadedLine) const;
    std::string_view loadedLine(std::size_t loadedLine) const;
    bool isCrLfAfter(std::size_t loadedLine) const;

    Bytes bytes_;
    std::vector<std::size_t, LargeBlockAllocator<std::size_t>> starts_;  // of the loaded lines
    std::map<std::size_t, std::string> replaced_;  // by loaded line
    std::vector<std::string> added_;
};

} // namespace hueloom
