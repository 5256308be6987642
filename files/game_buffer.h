#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// The game settings file as a list of byte lines. The file's bytes are kept
// in one string and the lines as offsets into it, so a 100 MB file costs no
// copy per line; a replaced line lives in a small store of its own.
// A final line break shows as an empty last line, so a CR LF file writes
// back byte for byte.
class GameBuffer {
public:
    // One empty line: what the window starts with.
    GameBuffer();

    // Splits on CR LF, LF alone and CR alone.
    static GameBuffer fromBytes(std::string bytes);

    std::size_t lineCount() const { return lines_.size(); }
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
    struct Line {
        std::size_t offset;
        std::size_t size;
        bool edited;  // offset is into edits_ instead of bytes_
    };

    bool hasCrLfAfter(std::size_t index) const;

    std::string bytes_;
    std::string edits_;
    std::vector<Line> lines_;
};

} // namespace hueloom
