#pragma once

#include "core/colour.h"

#include <vector>

namespace hueloom {

struct RichChar {
    char32_t character;
    Colour colour;
    bool operator==(const RichChar&) const = default;
};

// What the encoder and the scan need of a rich edit box: its characters with
// their colours, and the colour it reports for a position at or past the end.
struct RichText {
    std::vector<RichChar> chars;
    Colour endColour = kAutomaticColour;

    Colour colourAt(std::size_t position) const
    {
        return position < chars.size() ? chars[position].colour : endColour;
    }
    bool operator==(const RichText&) const = default;
};

// Line breaks and other control characters (C0, DEL, C1) would split the
// name line or pass for colour codes in the game.
inline constexpr bool isControlCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace hueloom
