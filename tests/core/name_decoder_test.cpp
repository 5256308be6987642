#include "core/name_decoder.h"

#include "core/markup.h"
#include "core/name_encoder.h"

#include <gtest/gtest.h>

namespace hueloom {
namespace {

TEST(DecodeEncodedName, ReadsColourCodesAndCharactersAsTheGameDoes)
{
    struct Case {
        std::string encoded;
        const char* markup;
    };
    const Case cases[] = {
        {"", ""},
        {"Bob", "{yellow}Bob"},
        {"\x03" "B\x01ob", "{red}B{yellow}ob"},
        {"\x06" "a\x05" "b\x04" "c", "{black}a{gray}b{white}c"},
        // A code with nothing after it shows nothing.
        {"\x03", ""},
        {"A\x03\x04" "B", "{yellow}A{white}B"},
        // Written bytes of the special characters, then plain Windows-1252.
        {"\x80\x82\xE3\xFD", "{yellow}Çé¶²"},
        {"\xE9\xA9\xFF", "{yellow}é©ÿ"},
        // Bytes that are neither codes nor table bytes keep their character.
        {"\x02{", "{yellow}\x02{{"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toMarkup(decodeEncodedName(c.encoded)), c.markup) << testing::PrintToString(c.encoded);
}

// Edit Current Name puts the decoded name in the entry box, so saving it
// again must write the bytes it was read from. (E9 and FF, which no name
// the encoder writes holds, read as é and ÿ, whose table bytes are 82, 98.)
TEST(DecodeEncodedName, EncodesBackToTheSameBytes)
{
    for (const std::string encoded : {"\x03" "B\x01ob", "Zo\x89 \xE3\xFD", "\xB0\xA9\x80\xF8\xAE\x82\x98\x83\xE1"})
        EXPECT_EQ(NameEncoder(RichText{decodeEncodedName(encoded)}).bytes, encoded) << testing::PrintToString(encoded);
}

// What the status bar and `show` print: every byte but the colour codes as
// the game draws it, never the letter it was typed as.
TEST(NameAsTheGameShows, ReadsEveryByteAsItsCodePage437Glyph)
{
    struct Case {
        std::string encoded;
        const char* markup;
    };
    const Case cases[] = {
        {"", ""},
        {"\x03" "B\x01ob", "{red}B{yellow}ob"},
        // Bob with é, then €, © and Ω as Save writes them.
        {"\x03" "B\x01ob\x82\x80\xA9?", "{red}B{yellow}obéÇ⌐?"},
        // The table's letters read as typed, except the pilcrow's E3.
        {"\x81\xA4\xE1\xE3\xFD", "{yellow}üñßπ²"},
        // Windows-1252 bytes outside the table: the game's glyph.
        {"\xB0\xF8\xE9\x9E", "{yellow}░°Θ₧"},
        // Control bytes other than the codes, as messages show them.
        {"A\x02" "B\x1B\x7F", "{yellow}A\\x02B\\x1b\\x7f"},
        {std::string("\x05\x00", 2), "{gray}\\x00"},
        // A code with nothing after it shows nothing.
        {"\x03", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toMarkup(nameAsTheGameShows(c.encoded)), c.markup) << testing::PrintToString(c.encoded);
}

} // namespace
} // namespace hueloom
