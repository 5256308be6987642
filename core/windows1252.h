#pragma once

#include <cstdint>

namespace hueloom {

// The Windows-1252 byte of a character; '?' for one that the code page
// cannot hold, as the system's own conversion writes it.
std::uint8_t toWindows1252(char32_t character);

// The character of a Windows-1252 byte. The five unassigned bytes map to the
// C1 code points of the same value, as the system's conversion does.
char32_t fromWindows1252(std::uint8_t byte);

} // namespace hueloom
