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
        // Letters the game draws at another byte keep their Windows-1252 byte.
        {U'°', 0xB0, U'░'}, {U'÷', 0xF7, U'≈'}, {U'ƒ', 0x83, U'â'}, {U'Ω', 0x3F, U'?'}, {U'▓', 0x3F, U'?'},
        // No byte at all.
        {U'😀', 0x3F, U'?'}, {U'Ā', 0x3F, U'?'}, {U'Ж', 0x3F, U'?'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nameByte(c.typed), c.written) << std::hex << unsigned(c.typed);
        EXPECT_EQ(gameLetter(c.typed), c.shown) << std::hex << unsigned(c.typed);
    }
}

TEST(GameLetterKeepingByte, ReplacesOnlyWhereTheSavedByteStaysTheSame)
{
    struct Case {
        char32_t typed;
        char32_t used;
    };
    const Case cases[] = {
        {U'A', U'A'}, {U'€', U'Ç'}, {U'ƒ', U'â'}, {U'😀', U'?'}, {U'Ā', U'?'},
        // The game's letter would be written as '?' or another byte.
        {U'©', U'©'}, {U'¶', U'¶'}, {U'°', U'°'}, {U'ø', U'ø'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gameLetterKeepingByte(c.typed), c.used) << std::hex << unsigned(c.typed);
}

// The table's rows are the letters the game draws at their bytes, but for ¶.
TEST(GameLetter, TableRowsShowAsThemselves)
{
    for (const SpecialCharacter& row : specialCharacters()) {
        if (row.display != U'¶') {
            EXPECT_EQ(gameLetter(row.display), row.display) << std::hex << unsigned(row.display);
        }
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
        {U"Çüé?", {}},
        {U"°Ω", {{U'°', U'░', true}, {U'Ω', U'?', false}}},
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
