#pragma once

#include "core/rich_text.h"

#include <cstdint>
#include <vector>

namespace hueloom {

// The byte the encoder writes for a character of a name: its special
// character row, else its Windows-1252 byte, else '?'.
std::uint8_t nameByte(char32_t character);

// The letter the game shows for a character of a name: the code page 437
// glyph of the byte written for it.
char32_t gameLetter(char32_t character);

// The game's letter where it is written as the same byte as the character,
// so putting it in the name leaves the saved bytes alone; else the character.
char32_t gameLetterKeepingByte(char32_t character);

struct LetterChange {
    char32_t typed;
    char32_t shown;
    bool written;  // false: the character has no byte, and '?' stands in its place
    bool operator==(const LetterChange&) const = default;
};

// Each character of the name that the game shows as another, once, in the
// order of first appearance.
std::vector<LetterChange> lettersShownDifferently(const std::vector<RichChar>& name);

} // namespace hueloom
