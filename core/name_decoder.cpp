#include "core/name_decoder.h"

#include "core/name_tables.h"
#include "core/windows1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace hueloom {
namespace {

constexpr std::array kNameColours{kYellow, kBlack, kGray, kRed, kWhite};

std::optional<Colour> colourOfCode(std::uint8_t byte)
{
    for (Colour colour : kNameColours)
        if (colourCode(colourIdentifier(colour)) == byte)
            return colour;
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
