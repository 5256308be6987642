#include "core/name_decoder.h"

#include "core/markup.h"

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
        // Every other byte is the letter code page 437 draws: the pilcrow's
        // byte E3 shows pi, Windows-1252's é, © and ÿ show Θ, ⌐ and a space.
        {"\x80\x82\xE3\xFD", "{yellow}Çéπ²"},
        {"\xE9\xA9\xFF", "{yellow}Θ⌐\u00A0"},
        // Bytes that are neither codes nor table bytes keep their character.
        {"\x02{", "{yellow}\x02{{"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toMarkup(decodeEncodedName(c.encoded)), c.markup) << testing::PrintToString(c.encoded);
}

} // namespace
} // namespace hueloom
