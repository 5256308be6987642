// Markup -> length scan -> encoder, checking what the game relies on.
#include "core/markup.h"
#include "core/name_encoder.h"
#include "core/name_limits.h"
#include "core/name_tables.h"
#include "core/preview_length_scan.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace hueloom;

namespace {

constexpr std::array<Colour, 7> kEndColours{kYellow, kBlack, kGray, kRed, kWhite, kAutomaticColour, 0x00FEFF};

bool isColourCode(unsigned char b)
{
    return b == 0x01 || b == 0x03 || b == 0x04 || b == 0x05 || b == 0x06;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// A name line must stay one line and hold no control byte but the colour codes.
void checkEncoded(const std::string& bytes, std::size_t limit)
{
    check(bytes.size() <= limit);
    for (unsigned char b : bytes)
        check(isColourCode(b) || (b >= 0x20 && b != 0x7F));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const Colour entryEnd = kEndColours[data[0] % kEndColours.size()];
    const Colour previewEnd = kEndColours[data[1] % kEndColours.size()];
    const MarkupResult parsed = parseMarkup(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
    if (parsed.error)
        return 0;

    // Whatever the user typed into the preview box: the encoder's own budget.
    checkEncoded(NameEncoder(RichText{parsed.chars, previewEnd}).bytes, 13);

    // The window's path: entry box (11 characters), scan, preview, encoder.
    RichText entry{parsed.chars, entryEnd};
    if (entry.chars.size() > std::size_t(kNameLimit))
        entry.chars.resize(std::size_t(kNameLimit));
    const PreviewScanResult scan = PreviewLengthScan(entry);
    check(scan.positionCount >= 6 && scan.positionCount <= 11);
    check(scan.budget == 11 || scan.budget == 12);
    check(scan.flagged == (scan.budget == 12));
    const RichText& preview = scan.preview;
    check(preview.chars.size() <= entry.chars.size());
    for (std::size_t i = 0; i < preview.chars.size(); ++i)
        check(preview.chars[i] == entry.chars[i]);

    // The preview fits: every character of a name colour is written, 11 bytes at most.
    const std::string encoded = NameEncoder(preview).bytes;
    checkEncoded(encoded, 11);
    std::size_t written = 0;
    for (unsigned char b : encoded)
        written += isColourCode(b) ? 0 : 1;
    std::size_t recognised = 0;
    for (const RichChar& c : preview.chars)
        recognised += colourIdentifier(c.colour).empty() ? 0 : 1;
    check(written == recognised);
    // The status bar's figure is the preview's own budget: with every colour
    // one of the five, exactly the bytes written.
    check(scan.placesUsed >= 0 && scan.placesUsed <= kBudgetLimit);
    if (recognised == preview.chars.size())
        check(std::size_t(scan.placesUsed) == encoded.size());
    return 0;
}
