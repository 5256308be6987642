/*
 * Translates a name's colours and special characters through small fixed tables. A colour value
 * leads to its identifier text and that text to a code byte, in two separate steps; a display
 * character leads straight to its written byte. A miss is an ordinary answer, an empty text or
 * none, which callers have to expect.
 */
#include "core/name_tables.h"

#include <array>

namespace hueloom {
namespace {

// Display character (Windows-1252, equal to its code point) and the code
// page 437 byte of the same glyph; the pilcrow is the one exception and
// writes E3, which the game shows as pi.
constexpr std::array<SpecialCharacter, 48> kSpecialCharacters{{
    {U'\u00C7', 0x80}, {U'\u00FC', 0x81}, {U'\u00E9', 0x82},
    {U'\u00E2', 0x83}, {U'\u00E4', 0x84}, {U'\u00E0', 0x85},
    {U'\u00E5', 0x86}, {U'\u00E7', 0x87}, {U'\u00EA', 0x88},
    {U'\u00EB', 0x89}, {U'\u00E8', 0x8A}, {U'\u00EF', 0x8B},
    {U'\u00EE', 0x8C}, {U'\u00EC', 0x8D}, {U'\u00C4', 0x8E},
    {U'\u00C5', 0x8F}, {U'\u00C9', 0x90}, {U'\u00E6', 0x91},
    {U'\u00C6', 0x92}, {U'\u00F4', 0x93}, {U'\u00F6', 0x94},
    {U'\u00F2', 0x95}, {U'\u00FB', 0x96}, {U'\u00F9', 0x97},
    {U'\u00FF', 0x98}, {U'\u00D6', 0x99}, {U'\u00DC', 0x9A},
    {U'\u00A2', 0x9B}, {U'\u00A3', 0x9C}, {U'\u00A5', 0x9D},
    {U'\u00E1', 0xA0}, {U'\u00ED', 0xA1}, {U'\u00F3', 0xA2},
    {U'\u00FA', 0xA3}, {U'\u00F1', 0xA4}, {U'\u00D1', 0xA5},
    {U'\u00AA', 0xA6}, {U'\u00BA', 0xA7}, {U'\u00BF', 0xA8},
    {U'\u00BD', 0xAB}, {U'\u00BC', 0xAC}, {U'\u00AB', 0xAE},
    {U'\u00BB', 0xAF}, {U'\u00DF', 0xE1}, {U'\u00B6', 0xE3},
    {U'\u00B5', 0xE6}, {U'\u00B7', 0xFA}, {U'\u00B2', 0xFD},
}};

} // namespace

std::string_view colourIdentifier(Colour colour)
{
    const GameColour* game = findGameColour(colour);
    // PreviewLengthScan tests for the empty text: a position without a game colour then carries on
    // the run before it.
    return game ? game->identifier : std::string_view();
}

std::optional<std::uint8_t> colourCode(std::string_view identifier)
{
    for (const GameColour& c : kGameColours)
        if (c.identifier == identifier)
            return c.code;
    return std::nullopt;
}

std::optional<std::uint8_t> writtenByte(char32_t displayCharacter)
{
    // U+00E9 gives 0x82, while a plain U+0041 passes every row and gives none.
    for (const SpecialCharacter& row : kSpecialCharacters)
        if (row.display == displayCharacter)
            return row.written;
    return std::nullopt;
}

std::span<const SpecialCharacter> specialCharacters()
{
    // The span views a constant with static lifetime, so it stays valid after the call.
    return kSpecialCharacters;
}

} // namespace hueloom
