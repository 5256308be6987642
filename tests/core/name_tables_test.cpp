/*
 * Checks the lookups that turn coloured characters into bytes: a colour value gives an identifier,
 * the identifier gives a colour code, and a character gives its special byte or its Windows-1252
 * byte. Both colour lookups want an exact match, and a colour that is not recognised has an empty
 * identifier, which in turn has no code.
 */
#include "core/name_tables.h"
#include "core/windows1252.h"

#include <gtest/gtest.h>

#include <set>

namespace hueloom {
namespace {

TEST(ColourIdentifier, RecognisesOnlyTheFiveExactValues)
{
    struct Case {
        Colour value;
        std::string_view identifier;
    };
    // The near misses show that no value is rounded to the closest colour: 0x00FEFF is yellow with
    // green one step lower, and it gets no identifier.
    const Case cases[] = {
        {0x00FFFF, "clYellow"}, {0x000000, "clBlack"}, {0x808080, "clGray"},
        {0x0000FF, "clRed"},    {0xFFFFFF, "clWhite"},
        // 00BBGGRR: red is not FF0000, yellow is not FFFF00.
        {0xFF0000, ""},         {0xFFFF00, ""},
        {0x00FEFF, ""},         {0x808081, ""},         {kAutomaticColour, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colourIdentifier(c.value), c.identifier) << std::hex << c.value;
}

TEST(ColourCode, FollowsTheGamesCodes)
{
    EXPECT_EQ(colourCode("clYellow"), 0x01);
    EXPECT_EQ(colourCode("clBlack"), 0x06);
    EXPECT_EQ(colourCode("clGray"), 0x05);
    EXPECT_EQ(colourCode("clRed"), 0x03);
    EXPECT_EQ(colourCode("clWhite"), 0x04);
    EXPECT_EQ(colourCode(""), std::nullopt);
    EXPECT_EQ(colourCode("clyellow"), std::nullopt);
}

TEST(WrittenByte, ConvertsSpecialCharactersOnce)
{
    struct Case {
        char32_t character;
        std::optional<std::uint8_t> written;
    };
    // No value means that the table has no row for the character. That is also so for ©, although
    // Windows-1252 has a byte for it.
    const Case cases[] = {
        {U'¶', 0xE3}, {U'ß', 0xE1}, {U'ÿ', 0x98}, {U'²', 0xFD}, {U'Ç', 0x80},
        {U'¢', 0x9B},
        // ó writes A2, the Windows-1252 code of ¢, and is not converted again.
        {U'ó', 0xA2},
        {U'A', std::nullopt}, {U'7', std::nullopt}, {U'-', std::nullopt}, {U'©', std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writtenByte(c.character), c.written) << std::hex << unsigned(c.character);
}

TEST(SpecialCharacterTable, KeepsTheGamesInvariants)
{
    std::set<char32_t> displays;
    for (const SpecialCharacter& row : specialCharacters()) {
        EXPECT_TRUE(displays.insert(row.display).second) << "duplicate " << unsigned(row.display);
        // From A0 to FF a character's number equals its Windows-1252 byte.
        EXPECT_GE(row.display, 0xA0u);
        EXPECT_LE(row.display, 0xFFu);
        EXPECT_FALSE(row.written >= 0x01 && row.written <= 0x06) << "byte passes for a colour code";
    }
}

TEST(Windows1252, MapsCharactersTheWayTheSystemDoes)
{
    EXPECT_EQ(toWindows1252(U'A'), 0x41);
    EXPECT_EQ(toWindows1252(U'©'), 0xA9);
    EXPECT_EQ(toWindows1252(U'€'), 0x80);
    EXPECT_EQ(toWindows1252(U'Ÿ'), 0x9F);
    EXPECT_EQ(toWindows1252(U'Ā'), '?');
    EXPECT_EQ(toWindows1252(U'😀'), '?');
    // Every byte has to come back as itself, also those to which Windows-1252 assigns no
    // character, so no two bytes may share one. The counter is an int because a byte could never
    // reach 256 and end the loop.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(toWindows1252(fromWindows1252(std::uint8_t(b))), b) << b;
}

} // namespace
} // namespace hueloom
