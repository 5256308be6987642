#pragma once

#include <cstdint>
#include <optional>

namespace hueloom {

// The glyph the game shows for a byte of a name: code page 437. Below 80 it
// is the ASCII character; the control bytes there never stand for a letter.
char32_t fromCodePage437(std::uint8_t byte);

// The byte of the upper half (80 to FF) that shows the character; none for a
// character that half lacks.
std::optional<std::uint8_t> toCodePage437(char32_t character);

} // namespace hueloom
