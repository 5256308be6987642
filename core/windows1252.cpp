/*
 * Converts single characters to and from Windows-1252, where just 80 to 9F need a table because
 * the other bytes equal their code points.
 */
#include "core/windows1252.h"

#include <array>

namespace hueloom {
namespace {

// Bytes 80 to 9F; the unassigned ones keep their C1 code point.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

std::uint8_t toWindows1252(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return std::uint8_t(character);
    // The row's index is the distance from 0x80: U+0178 stands at 31 and gives 0x9F.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == character)
            return std::uint8_t(0x80 + i);
    // This loses the character: fromWindows1252 turns the byte back into a question mark.
    return '?';
}

char32_t fromWindows1252(std::uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

} // namespace hueloom
