#include "core/name_decoder.h"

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

char32_t displayCharacter(std::uint8_t byte)
{
    for (const SpecialCharacter& row : specialCharacters())
        if (row.written == byte)
            return row.display;
    return fromWindows1252(byte);
}

} // namespace

std::vector<RichChar> decodeEncodedName(std::string_view encoded)
{
    std::vector<RichChar> chars;
    Colour colour = kYellow;
    for (const char c : encoded) {
        const auto byte = std::uint8_t(c);
        if (const std::optional<Colour> switched = colourOfCode(byte))
            colour = *switched;
        else
            chars.push_back({displayCharacter(byte), colour});
    }
    return chars;
}

} // namespace hueloom
