#pragma once

#include "core/colour.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace hueloom {

// The identifier texts are what the encoder and the scan compare from one
// position to the next; the empty text stands for "no identifier yet".
inline constexpr std::string_view kClYellow = findGameColour(kYellow)->identifier;

// Identifier of one of the five name colours, by exact value; empty for any
// other colour, the automatic one included.
std::string_view colourIdentifier(Colour colour);

// The byte that opens a run of that colour in the encoded name; none for a
// text that is not one of the five identifiers.
std::optional<std::uint8_t> colourCode(std::string_view identifier);

// The code page 437 byte written for a special display character; none when
// no row matches (the caller then writes the Windows-1252 byte).
std::optional<std::uint8_t> writtenByte(char32_t displayCharacter);

struct SpecialCharacter {
    char32_t display;
    std::uint8_t written;
};

// All 48 rows, in table order.
std::span<const SpecialCharacter> specialCharacters();

} // namespace hueloom
