#include "core/markup.h"

#include <gtest/gtest.h>

namespace hueloom {
namespace {

TEST(Markup, ParsesTagsIntoColours)
{
    struct Case {
        const char* markup;
        std::vector<RichChar> chars;
    };
    const Case cases[] = {
        {"Bob", {{U'B', kYellow}, {U'o', kYellow}, {U'b', kYellow}}},
        {"{RED}a{Grey}b{gray}c", {{U'a', kRed}, {U'b', kGray}, {U'c', kGray}}},
        {"{#ffff00}a{#FEFE00}b{auto}c", {{U'a', kYellow}, {U'b', 0x00FEFE}, {U'c', kAutomaticColour}}},
        {"{{x}", {{U'{', kYellow}, {U'x', kYellow}, {U'}', kYellow}}},
        {"{black}{white}é", {{U'é', kWhite}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const MarkupResult result = parseMarkup(c.markup);
        EXPECT_EQ(result.error, "") << c.markup;
        EXPECT_EQ(result.chars, c.chars) << c.markup;
    }
}

TEST(Markup, RefusesWhatItCannotRead)
{
    const char* bad[] = {"{purple}x", "a{red", "{#fffff}x", "{#gggggg}", "{}", "a\nb", "a\tb",
                         "a\x7f", "\xc2\x85", "\xff", "\xc3"};
    for (const char* markup : bad) {
        const MarkupResult result = parseMarkup(markup);
        EXPECT_NE(result.error, "") << markup;
    }
}

TEST(Markup, PrintsCanonicalForm)
{
    struct Case {
        const char* in;
        const char* canonical;
    };
    const Case cases[] = {
        {"B{yellow}ob", "{yellow}Bob"},
        {"{RED}B{Yellow}ob", "{red}B{yellow}ob"},
        {"{grey}a{#808080}b", "{gray}ab"},
        {"{#FEFE00}a{auto}{{", "{#fefe00}a{auto}{{"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const MarkupResult parsed = parseMarkup(c.in);
        const std::string printed = toMarkup(parsed.chars);
        EXPECT_EQ(printed, c.canonical) << c.in;
        EXPECT_EQ(parseMarkup(printed).chars, parsed.chars) << "round trip of " << c.in;
    }
}

} // namespace
} // namespace hueloom
