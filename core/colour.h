#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hueloom {

// A text colour as a rich edit box reports it: 00BBGGRR (blue, green, red).
using Colour = std::uint32_t;

inline constexpr Colour colourFromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return Colour(red) | Colour(green) << 8 | Colour(blue) << 16;
}
inline constexpr std::uint8_t redOf(Colour c) { return c & 0xFF; }
inline constexpr std::uint8_t greenOf(Colour c) { return (c >> 8) & 0xFF; }
inline constexpr std::uint8_t blueOf(Colour c) { return (c >> 16) & 0xFF; }

// One of the five colours the game shows in a name.
struct GameColour {
    std::string_view name;        // the markup tag and the word the window shows
    std::string_view identifier;  // what the encoder and the length scan compare
    Colour value;
    std::uint8_t code;            // the byte that opens a run of it in an encoded name
    int button;                   // the form's SpeedButton<button> applies it
    int key;                      // and Ctrl+<key> presses that button
};

// In the order the encoder and the length scan test a colour.
inline constexpr std::array<GameColour, 5> kGameColours{{
    {"yellow", "clYellow", colourFromRgb(255, 255, 0), 0x01, 5, 4},
    {"black", "clBlack", colourFromRgb(0, 0, 0), 0x06, 1, 1},
    {"gray", "clGray", colourFromRgb(128, 128, 128), 0x05, 3, 2},
    {"red", "clRed", colourFromRgb(255, 0, 0), 0x03, 4, 3},
    {"white", "clWhite", colourFromRgb(255, 255, 255), 0x04, 6, 5},
}};

// Each colour has its own code byte, button and key.
inline constexpr bool gameColoursDistinct()
{
    for (std::size_t i = 0; i < kGameColours.size(); ++i)
        for (std::size_t j = i + 1; j < kGameColours.size(); ++j)
            if (kGameColours[i].code == kGameColours[j].code || kGameColours[i].button == kGameColours[j].button
                || kGameColours[i].key == kGameColours[j].key || kGameColours[i].value == kGameColours[j].value)
                return false;
    return true;
}
static_assert(gameColoursDistinct(), "two game colours share a code, a button, a key or a value");

inline constexpr Colour gameColourNamed(std::string_view name)
{
    for (const GameColour& colour : kGameColours)
        if (colour.name == name)
            return colour.value;
    throw "not a game colour";  // at compile time: a misspelt name does not build
}

inline constexpr Colour kYellow = gameColourNamed("yellow");
inline constexpr Colour kBlack = gameColourNamed("black");
inline constexpr Colour kGray = gameColourNamed("gray");
inline constexpr Colour kRed = gameColourNamed("red");
inline constexpr Colour kWhite = gameColourNamed("white");

// The game colour of that exact value; none for any other colour.
inline constexpr const GameColour* findGameColour(Colour value)
{
    for (const GameColour& colour : kGameColours)
        if (colour.value == value)
            return &colour;
    return nullptr;
}

// The box's automatic text colour (clWindowText). The high byte marks it as a
// system colour, so it can never equal an RGB value.
inline constexpr Colour kAutomaticColour = 0xFF000008;

} // namespace hueloom
