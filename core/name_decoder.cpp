/*
 * Reads the bytes of an encoded name back into coloured characters. One shared loop follows the
 * colour codes, and the two public readings hand it a function that turns any other byte into
 * characters: one gives the character the byte was written for, the other the glyph the game
 * draws.
 */
#include "core/name_decoder.h"

#include "core/code_page_437.h"
#include "core/name_tables.h"
#include "core/windows1252.h"

#include <cstdint>
#include <optional>

namespace hueloom {
namespace {

std::optional<Colour> colourOfCode(std::uint8_t byte)
{
    for (const GameColour& colour : kGameColours)
        if (colour.code == byte)
            return colour.value;
    return std::nullopt;
}

// The special rows are searched first because they override the Windows-1252 meaning of the byte
// they are written as.
char32_t displayCharacter(std::uint8_t byte)
{
    for (const SpecialCharacter& row : specialCharacters())
        if (row.written == byte)
            return row.display;
    return fromWindows1252(byte);
}

// Both readings switch colour alike and differ only in a byte's letters.
template <typename AppendLetters>
std::vector<RichChar> decode(std::string_view encoded, AppendLetters appendLetters)
{
    std::vector<RichChar> chars;
    Colour colour = kYellow;
    for (const char c : encoded) {
        const auto byte = std::uint8_t(c);
        // A code byte adds no character; it only sets the colour for the bytes after it, up to the
        // next code.
        if (const std::optional<Colour> switched = colourOfCode(byte))
            colour = *switched;
        else
            appendLetters(chars, byte, colour);
    }
    return chars;
}

} // namespace

std::vector<RichChar> decodeEncodedName(std::string_view encoded)
{
    return decode(encoded, [](std::vector<RichChar>& chars, std::uint8_t byte, Colour colour) {
        chars.push_back({displayCharacter(byte), colour});
    });
}

std::vector<RichChar> nameAsTheGameShows(std::string_view encoded)
{
    return decode(encoded, [](std::vector<RichChar>& chars, std::uint8_t byte, Colour colour) {
        const char32_t glyph = fromCodePage437(byte);
        if (!isControlCharacter(glyph)) {
            chars.push_back({glyph, colour});
            return;
        }
        // Such a byte becomes four characters in the current colour: 0A gives \, x, 0 and a.
        constexpr char32_t kHex[] = U"0123456789abcdef";
        for (const char32_t letter : {U'\\', U'x', kHex[byte >> 4], kHex[byte & 0xF]})
            chars.push_back({letter, colour});
    });
}

} // namespace hueloom
