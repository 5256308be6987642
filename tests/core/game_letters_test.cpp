#include "core/code_page_437.h"
#include "core/game_letters.h"
#include "core/name_tables.h"

#include <gtest/gtest.h>

namespace hueloom {
namespace {

TEST(GameLetter, IsTheCodePage437GlyphOfTheWrittenByte)
{
    struct Case {
        char32_t typed;
        std::uint8_t written;
        char32_t shown;
    };
    const Case cases[] = {
        {U'A', 0x41, U'A'}, {U'?', 0x3F, U'?'}, {U'Ç', 0x80, U'Ç'}, {U'ß', 0xE1, U'ß'},
        // Windows-1252 bytes that code page 437 draws as another letter.
        {U'€', 0x80, U'Ç'}, {U'©', 0xA9, U'⌐'}, {U'®', 0xAE, U'«'}, {U'ø', 0xF8, U'°'}, {U'Ÿ', 0x9F, U'ƒ'},
        // The table's own exception.
        {U'¶', 0xE3, U'π'},
        // Letters the game draws are written so that it draws them.
        {U'Ω', 0xEA, U'Ω'}, {U'°', 0xF8, U'°'}, {U'÷', 0xF6, U'÷'}, {U'▓', 0xB2, U'▓'}, {U'ƒ', 0x9F, U'ƒ'},
        // No byte at all.
        {U'😀', 0x3F, U'?'}, {U'Ā', 0x3F, U'?'}, {U'Ж', 0x3F, U'?'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nameByte(c.typed), c.written) << std::hex << unsigned(c.typed);
        EXPECT_EQ(gameLetter(c.typed), c.shown) << std::hex << unsigned(c.typed);
    }
}

// What makes the game's letters safe to put in place of what was typed: each
// letter the game draws is written as the byte that draws it.
TEST(GameLetter, EveryLetterTheGameDrawsKeepsItsByte)
{
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (b == 0x7F)
            continue;
        EXPECT_EQ(nameByte(fromCodePage437(std::uint8_t(b))), b) << std::hex << b;
    }
    for (const SpecialCharacter& row : specialCharacters()) {
        if (row.display != U'¶')
            EXPECT_EQ(gameLetter(row.display), row.display) << std::hex << unsigned(row.display);
    }
}

TEST(LettersShownDifferently, NamesEachCharacterOnceInOrder)
{
    struct Case {
        std::u32string name;
        std::vector<LetterChange> changes;
    };
    const Case cases[] = {
        {U"Bob", {}},
        {U"", {}},
        {U"ÇüΩ░?", {}},
        {U"A😀€ĀЖ©¶",
         {{U'😀', U'?', false}, {U'€', U'Ç', true}, {U'Ā', U'?', false}, {U'Ж', U'?', false},
          {U'©', U'⌐', true}, {U'¶', U'π', true}}},
        {U"€a€😀😀", {{U'€', U'Ç', true}, {U'😀', U'?', false}}},
    };
    for (const Case& c : cases) {
        std::vector<RichChar> name;
        for (char32_t character : c.name)
            name.push_back({character, kYellow});
        EXPECT_EQ(lettersShownDifferently(name), c.changes) << c.name.size();
    }
}

} // namespace
} // namespace hueloom
