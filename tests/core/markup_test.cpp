/*
 * Checks markup in both directions: parseMarkup turns tagged text into coloured characters or an
 * error, and toMarkup prints such characters back in one fixed spelling. The tests are tables of
 * cases, where a row gives an input and what must come out of it. One test also ties the list of
 * colour names, the lookup of a single name and the tags of the parser together, so that they
 * cannot drift apart.
 */
#include "core/markup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace hueloom {
namespace {

TEST(Markup, ParsesTagsIntoColours)
{
    struct Case {
        const char* markup;
        std::vector<RichChar> chars;
    };
    // Text before the first tag is yellow. Hex tags are written red first while a Colour holds
    // blue first, so {#FEFE00} becomes 0x00FEFE. A doubled opening brace stands for one brace; a
    // closing brace outside a tag is an ordinary character.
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
        EXPECT_TRUE(result.ok()) << c.markup;
        EXPECT_EQ(result.chars, c.chars) << c.markup;
    }
}

// The words the command line offers and lists are tags the markup reads, and
// every game colour and the automatic one has one.
TEST(Markup, ColourNamesAreTheTagsItReads)
{
    std::set<Colour> reached;
    for (const std::string_view name : colourNames()) {
        const std::optional<Colour> colour = parseColourName(name);
        ASSERT_TRUE(colour) << name;
        EXPECT_EQ(parseMarkup("{" + std::string(name) + "}a").chars.front().colour, *colour) << name;
        reached.insert(*colour);
    }
    // Comparing whole sets catches both a game colour without a name and a name that leads to some
    // other colour. Two names for one colour count once.
    std::set<Colour> all{kAutomaticColour};
    for (const GameColour& game : kGameColours)
        all.insert(game.value);
    EXPECT_EQ(reached, all);
}

TEST(Markup, RefusesWhatItCannotReadSayingWhy)
{
    using Code = MarkupError::Code;
    struct Case {
        const char* markup;
        MarkupError error;
    };
    // The bytes C2 85 are valid UTF-8, so they are refused as the control character U+0085 and not
    // as bad encoding.
    const Case cases[] = {
        {"{purple}x", {Code::UnknownTag, "{purple}"}},
        {"{#fffff}x", {Code::UnknownTag, "{#fffff}"}},
        {"{#gggggg}", {Code::UnknownTag, "{#gggggg}"}},
        {"{}", {Code::UnknownTag, "{}"}},
        {"a{red", {Code::UnclosedTag, {}}},
        {"a\nb", {Code::ControlCharacter, "U+000A"}},
        {"a\tb", {Code::ControlCharacter, "U+0009"}},
        {"a\x7f", {Code::ControlCharacter, "U+007F"}},
        {"\xc2\x85", {Code::ControlCharacter, "U+0085"}},
        {"\xff", {Code::NotUtf8, {}}},
        {"\xc3", {Code::NotUtf8, {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseMarkup(c.markup).error, c.error) << c.markup;
}

TEST(Markup, PrintsCanonicalForm)
{
    struct Case {
        const char* in;
        const char* canonical;
    };
    // A tag is printed for the first character and then only where the colour changes, so a
    // {yellow} inside yellow text disappears. A hex tag whose value is a game colour comes back as
    // the name.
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
