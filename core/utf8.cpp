/*
 * Converts between UTF-8 bytes and code points, one character at a time. decodeAt reads and checks
 * a single sequence; decodeUtf8 gives up at the first bad one, while printableText escapes the bad
 * byte and goes on. Encoding does no checks of its own, so a surrogate comes out as bytes that
 * decodeAt refuses.
 */
#include "core/utf8.h"

#include "core/rich_text.h"

namespace hueloom {

namespace {

struct Decoded {
    char32_t character;
    std::size_t length;
};

// The character that starts at `at`; none for a malformed sequence (overlong
// forms and surrogates included).
std::optional<Decoded> decodeAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t extra;
    char32_t c;
    char32_t minimum;
    if (lead < 0x80) {
        extra = 0, c = lead, minimum = 0;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // Keeps the loop below inside the text: with 3 bytes left and `extra` 3, the last continuation
    // byte is missing and 3 <= 3 refuses the sequence.
    if (text.size() - at <= extra)
        return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = c << 6 | (next & 0x3F);
    }
    // C1 81 would come out as 0x41, below the two-byte minimum 0x80, so a character has one
    // accepted form.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return Decoded{c, extra + 1};
}

void appendEscape(std::string& out, unsigned value)
{
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out.push_back(kHex[value >> 4 & 0xF]);
    out.push_back(kHex[value & 0xF]);
}

} // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<Decoded> decoded = decodeAt(text, i);
        if (!decoded)
            return std::nullopt;
        out.push_back(decoded->character);
        i += decoded->length;
    }
    return out;
}

std::string printableText(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::optional<Decoded> decoded = decodeAt(bytes, i);
        if (!decoded) {
            // Moves on by one byte, whatever length the lead announced, so that a valid character
            // right after it is still found.
            appendEscape(out, static_cast<unsigned char>(bytes[i++]));
        } else if (isControlCharacter(decoded->character)) {
            // Control characters end at 0x9F, so two hex digits hold the code point: U+0085,
            // stored as C2 85, becomes a single \x85.
            appendEscape(out, unsigned(decoded->character));
            i += decoded->length;
        } else {
            out.append(bytes.substr(i, decoded->length));
            i += decoded->length;
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | c >> 6));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | c >> 12));
        out.push_back(char(0x80 | (c >> 6 & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | c >> 18));
        out.push_back(char(0x80 | (c >> 12 & 0x3F)));
        out.push_back(char(0x80 | (c >> 6 & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

std::string encodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        appendUtf8(out, c);
    return out;
}

} // namespace hueloom
