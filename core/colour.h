#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hueloom {

// A text colour as a rich edit box reports it: 00BBGGRR (blue, green, red).
using Colour = std::uint32_t;

inline constexpr Colour kYellow = 0x00FFFF;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kGray = 0x808080;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kWhite = 0xFFFFFF;

// The box's automatic text colour (clWindowText). The high byte marks it as a
// system colour, so it can never equal an RGB value.
inline constexpr Colour kAutomaticColour = 0xFF000008;

inline constexpr Colour colourFromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return Colour(red) | Colour(green) << 8 | Colour(blue) << 16;
}
inline constexpr std::uint8_t redOf(Colour c) { return c & 0xFF; }
inline constexpr std::uint8_t greenOf(Colour c) { return (c >> 8) & 0xFF; }
inline constexpr std::uint8_t blueOf(Colour c) { return (c >> 16) & 0xFF; }

} // namespace hueloom
