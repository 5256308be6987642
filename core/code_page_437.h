#pragma once

#include <cstdint>

namespace hueloom {

// The glyph the game shows for a byte of a name: code page 437. Below 80 it
// is the ASCII character; the control bytes there never stand for a letter.
char32_t fromCodePage437(std::uint8_t byte);

} // namespace hueloom
