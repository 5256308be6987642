#pragma once

#include "files/large_block_allocator.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// The game settings file as a list of byte lines. The loaded bytes stay in
// one block, and only the start of every 64th line is kept beside them, so a
// file of bare line breaks costs an eighth of a byte a line, not eight;
// replaced and added lines are held apart. A final line break shows as an
// empty last line, so a CR LF file writes back byte for byte.
class GameBuffer {
public:
    // One empty line: what the window starts with.
    GameBuffer();

    using Bytes = std::vector<char, LargeBlockAllocator<char>>;

    // Splits on CR LF, LF alone and CR alone.
    static GameBuffer fromBytes(Bytes bytes);
    static GameBuffer fromBytes(std::string_view bytes);

    std::size_t lineCount() const { return loadedCount_ + added_.size(); }

    // The bytes loaded hold a NUL: no text settings file does, so they are
    // likely not a settings file at all.
    bool loadedNul() const { return loadedNul_; }
    std::string_view line(std::size_t index) const;

    // The last line that holds `text`; none when no line does.
    std::optional<std::size_t> lastLineContaining(std::string_view text) const;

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
    // A loaded line's text ends at `textEnd`; the next line starts at `next`.
    struct Span {
        std::size_t start;
        std::size_t textEnd;
        std::size_t next;
    };

    Place placeOf(std::size_t line) const;
    std::size_t bodyCount() const;
    Span loadedSpan(std::size_t loadedLine) const;
    std::size_t loadedLineAt(std::size_t offset) const;
    std::string_view loadedLine(std::size_t loadedLine) const;
    std::size_t indexOfLoaded(std::size_t loadedLine) const;

    Bytes bytes_;
    std::size_t loadedCount_ = 1;
    bool finalLineBreak_ = false;
    bool loadedNul_ = false;
    std::vector<std::size_t> checkpoints_;  // start of loaded lines 0, 64, 128, ...
    std::map<std::size_t, std::string> replaced_;  // by loaded line
    std::vector<std::string> added_;
};

} // namespace hueloom
