#pragma once

#include "core/rich_text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace hueloom {

struct EncodedName {
    std::string bytes;          // the encoded name, without "name="
    std::size_t positionsRead;  // the positions the clipboard copy covers (capped at the text's length by the caller)
    std::vector<std::size_t> writtenPositions;  // the preview's characters in `bytes`, in order; the rest are left out

    std::string nameLineText() const { return "name=" + bytes; }
};

// Encodes the preview box's content into the game's bytes. Reading stops at
// the first control character: the name line text is always one line.
EncodedName NameEncoder(const RichText& preview);

} // namespace hueloom
