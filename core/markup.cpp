/*
 * Converts between coloured characters and their written markup. Reading walks the decoded text
 * with one current colour, which a tag replaces and every following character takes; the first
 * fault ends the walk with an error. Writing goes the other way, with a tag wherever the colour
 * changes. The colour words come from kGameColours plus the small table below, so reading, writing
 * and the lists of names draw on the same data.
 */
#include "core/markup.h"

#include "core/utf8.h"

#include <array>
#include <cstdio>

namespace hueloom {
namespace {

// Besides the game colours' own names: the automatic colour, and other
// spellings that are read but never printed.
constexpr std::string_view kAutomaticName = "auto";
struct OtherSpelling {
    std::string_view name;
    Colour colour;
};
constexpr std::array<OtherSpelling, 1> kOtherSpellings{{{"grey", kGray}}};

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Returns -1 for anything but a hex digit, so a caller has to test the sign before using the
// value.
int hexValue(char c)
{
    c = lower(c);
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string codePoint(char32_t c)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", unsigned(c));
    return buffer;
}

// The automatic colour has to be tested before the hex form, which prints only the low three
// bytes: 0xFF000008 would come out as {#080000} and read back as a plain colour.
std::string colourTag(Colour colour)
{
    if (const GameColour* game = findGameColour(colour))
        return "{" + std::string(game->name) + "}";
    if (colour == kAutomaticColour)
        return "{" + std::string(kAutomaticName) + "}";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "{#%02x%02x%02x}", redOf(colour), greenOf(colour), blueOf(colour));
    return buffer;
}

} // namespace

std::optional<Colour> parseColourName(std::string_view name)
{
    std::string folded;
    for (char c : name)
        folded.push_back(lower(c));
    for (const GameColour& game : kGameColours)
        if (game.name == folded)
            return game.value;
    for (const OtherSpelling& other : kOtherSpellings)
        if (other.name == folded)
            return other.colour;
    if (folded == kAutomaticName)
        return kAutomaticColour;
    // The length test comes first, so an empty name never reaches folded[0] and the three digit
    // pairs at 1-2, 3-4 and 5-6 all exist.
    if (folded.size() != 7 || folded[0] != '#')
        return std::nullopt;
    std::array<int, 3> rgb{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = hexValue(folded[1 + 2 * i]);
        const int low = hexValue(folded[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        rgb[i] = high * 16 + low;
    }
    return colourFromRgb(std::uint8_t(rgb[0]), std::uint8_t(rgb[1]), std::uint8_t(rgb[2]));
}

std::vector<std::string_view> gameColourNames()
{
    std::vector<std::string_view> names;
    for (const GameColour& game : kGameColours) {
        names.push_back(game.name);
        for (const OtherSpelling& other : kOtherSpellings)
            if (other.colour == game.value)
                names.push_back(other.name);
    }
    return names;
}

std::vector<std::string_view> colourNames()
{
    std::vector<std::string_view> names = gameColourNames();
    names.push_back(kAutomaticName);
    return names;
}

MarkupResult parseMarkup(std::string_view markup)
{
    MarkupResult result;
    const std::optional<std::u32string> text = decodeUtf8(markup);
    if (!text) {
        result.error = {MarkupError::Code::NotUtf8, {}};
        return result;
    }
    Colour colour = kYellow;
    for (std::size_t i = 0; i < text->size(); ++i) {
        const char32_t c = (*text)[i];
        if (isControlCharacter(c)) {
            result.error = {MarkupError::Code::ControlCharacter, codePoint(c)};
            return result;
        }
        if (c != U'{') {
            result.chars.push_back({c, colour});
            continue;
        }
        // A doubled brace is tested before a tag, so "{{red}" reads as the literal text "{red}".
        if (i + 1 < text->size() && (*text)[i + 1] == U'{') {
            result.chars.push_back({U'{', colour});
            ++i;
            continue;
        }
        const std::size_t close = text->find(U'}', i);
        if (close == std::u32string::npos) {
            result.error = {MarkupError::Code::UnclosedTag, {}};
            return result;
        }
        // For "{red}" at i = 0, close is 4 and the tag is the three characters from 1; setting i
        // to close lets the loop go on after the brace.
        const std::string tag = encodeUtf8(text->substr(i + 1, close - i - 1));
        const std::optional<Colour> tagged = parseColourName(tag);
        if (!tagged) {
            result.error = {MarkupError::Code::UnknownTag, "{" + tag + "}"};
            return result;
        }
        colour = *tagged;
        i = close;
    }
    return result;
}

std::string toMarkup(const std::vector<RichChar>& chars)
{
    std::string out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i == 0 || chars[i].colour != chars[i - 1].colour)
            out += colourTag(chars[i].colour);
        // Only the opening brace is doubled, since parseMarkup takes a lone "}" as an ordinary
        // character.
        if (chars[i].character == U'{')
            out += "{{";
        else
            appendUtf8(out, chars[i].character);
    }
    return out;
}

} // namespace hueloom
