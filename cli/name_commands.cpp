/*
 * Turns markup into the bytes or the text of a name, and models the boxes a name is typed into.
 * runEncode takes the markup as the preview's own content, with no limit applied here. runPreview
 * passes it through typedIntoEntryBox, which cuts it to kNameLimit, and then through
 * PreviewLengthScan.
 */
#include "cli/name_commands.h"

#include "cli/letter_warning.h"
#include "core/markup.h"
#include "core/name_encoder.h"
#include "core/name_limits.h"
#include "core/preview_length_scan.h"

#include <cstdio>
#include <ostream>

namespace hueloom::cli {
namespace {

std::string hexBytes(const std::string& bytes)
{
    std::string out;
    for (unsigned char b : bytes) {
        // Room for a space, two digits and the closing NUL. The unsigned loop variable keeps a
        // byte such as 0xFF at two digits.
        char buffer[4];
        std::snprintf(buffer, sizeof buffer, out.empty() ? "%02X" : " %02X", b);
        out += buffer;
    }
    return out;
}

// Without --end-colour a box reports its last character's colour past the end.
RichText boxContent(std::vector<RichChar> chars, std::optional<Colour> endColour, Colour emptyBoxColour)
{
    // emptyBoxColour remains only for an empty box with no end colour given.
    RichText box{std::move(chars), emptyBoxColour};
    if (endColour)
        box.endColour = *endColour;
    else if (!box.chars.empty())
        box.endColour = box.chars.back().colour;
    return box;
}

} // namespace

std::vector<RichChar> markupChars(const std::string& markup)
{
    return parseMarkup(markup).chars;
}

void reportLeftOut(const std::vector<RichChar>& typed, std::size_t shown, std::size_t kept, const CommandIo& io)
{
    // With 14 characters typed, 11 kept and 9 shown, the budget cut is [9, 11) and the limit cut
    // [11, 14). This needs shown <= kept <= typed.size().
    const auto cut = [&](std::size_t from, std::size_t to) {
        return toMarkup({typed.begin() + std::ptrdiff_t(from), typed.begin() + std::ptrdiff_t(to)});
    };
    if (shown < kept)
        io.err << "hueloom-cli: the length budget of " << kBudgetLimit
               << " places (a change of colour takes one) left out " << cut(shown, kept) << '\n';
    if (kept < typed.size())
        io.err << "hueloom-cli: the limit of " << kNameLimit << " characters left out " << cut(kept, typed.size())
               << '\n';
}

int runEncode(const ParsedArgs& parsed, const CommandIo& io)
{
    const RichText preview = boxContent(markupChars(parsed.positional[0]), endColourOption(parsed), kAutomaticColour);
    if (stopsForLetters(preview.chars, parsed, io))
        return 1;
    const EncodedName name = NameEncoder(preview);
    if (parsed.given(kRaw))
        io.out << name.nameLineText();
    else
        io.out << hexBytes(name.bytes) << '\n';
    return 0;
}

RichText typedIntoEntryBox(std::vector<RichChar> chars, std::optional<Colour> endColour)
{
    // The size check matters: resize alone would pad a shorter name with default characters.
    if (chars.size() > std::size_t(kNameLimit))
        chars.resize(std::size_t(kNameLimit));
    return boxContent(std::move(chars), endColour, kYellow);
}

int runPreview(const ParsedArgs& parsed, const CommandIo& io)
{
    const RichText entry = typedIntoEntryBox(markupChars(parsed.positional[0]), endColourOption(parsed));
    const RichText preview = PreviewLengthScan(entry).preview;
    if (stopsForLetters(preview.chars, parsed, io))
        return 1;
    io.out << toMarkup(preview.chars) << '\n';
    return 0;
}

} // namespace hueloom::cli
