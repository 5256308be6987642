/*
 * Checks the scan that decides how much of an entry box reaches the preview. It takes characters
 * with their colours and an end colour, and returns its counts along with a preview cut to the
 * entry's first characters. The table test pins each count for many mixes of colours, and the last
 * test passes a preview on to the encoder to show that the two agree on what fits.
 */
#include "core/name_encoder.h"
#include "core/preview_length_scan.h"

#include "core_test_support.h"

namespace hueloom {
namespace {

// Builds a name of runs such as {{11, kYellow}}; the letters are A, B, C, ...
RichText entryBox(std::initializer_list<std::pair<int, Colour>> runs, Colour endColour)
{
    // Each letter is taken from the number of characters so far, so the alphabet runs on from one
    // run to the next: ten yellow and one red give A to J in yellow and K in red.
    RichText entry{{}, endColour};
    for (const auto& [count, colour] : runs)
        for (int i = 0; i < count; ++i)
            entry.chars.push_back({char32_t(U'A' + entry.chars.size()), colour});
    return entry;
}

// Every letter changes the colour and so costs a code as well. Starting in yellow, six letters
// with five codes already fill 11 places.
RichText alternating(int count, Colour first, Colour second, Colour endColour)
{
    RichText entry{{}, endColour};
    for (int i = 0; i < count; ++i)
        entry.chars.push_back({char32_t(U'A' + i), i % 2 == 0 ? first : second});
    return entry;
}

// Yellow with green one step lower, which the game's colours do not include.
const Colour kOther = 0x00FEFF;

struct ScanCase {
    const char* name;
    RichText entry;
    // This can be larger than the entry: three yellow letters still give 11.
    std::size_t positionCount;
    int budget;
    // In the table this is set in exactly the rows whose budget is 12, and there one more
    // character is cut.
    bool flagged;
    // In each row this is the smaller of the entry's length and positionCount.
    std::size_t mirrored;
    std::size_t left;
    int placesUsed;  // the places the left characters take: the status bar's figure
};

TEST(PreviewLengthScan, CountsTheBudgetAndTrimsWhatNoLongerFits)
{
    // The end colour counts too. Ten yellow letters all stay if the end is yellow, but a red end
    // costs the last one. Nine red letters stay with a red end, while a yellow end leaves eight.
    const ScanCase cases[] = {
        {"11 yellow", entryBox({{11, kYellow}}, kYellow), 11, 11, false, 11, 11, 11},
        {"11 red", entryBox({{11, kRed}}, kYellow), 10, 11, false, 10, 10, 11},
        {"11 black", entryBox({{11, kBlack}}, kYellow), 10, 11, false, 10, 10, 11},
        {"10 yellow, 1 red", entryBox({{10, kYellow}, {1, kRed}}, kYellow), 11, 12, true, 11, 10, 10},
        {"9 red, 1 yellow", entryBox({{9, kRed}, {1, kYellow}}, kYellow), 10, 12, true, 10, 9, 10},
        {"1 red, 10 yellow", entryBox({{1, kRed}, {10, kYellow}}, kYellow), 9, 11, false, 9, 9, 11},
        {"5 white, 6 yellow", entryBox({{5, kWhite}, {6, kYellow}}, kYellow), 9, 11, false, 9, 9, 11},
        {"yellow and red alternating", alternating(11, kYellow, kRed, kYellow), 6, 11, false, 6, 6, 11},
        {"gray gray white white black black red red yellow x3",
         entryBox({{2, kGray}, {2, kWhite}, {2, kBlack}, {2, kRed}, {3, kYellow}}, kYellow), 7, 11, false, 7, 7, 11},
        {"3 yellow", entryBox({{3, kYellow}}, kYellow), 11, 11, false, 3, 3, 3},
        {"3 red", entryBox({{3, kRed}}, kYellow), 9, 11, false, 3, 3, 4},
        {"10 yellow", entryBox({{10, kYellow}}, kYellow), 11, 11, false, 10, 10, 10},
        {"10 yellow, end red", entryBox({{10, kYellow}}, kRed), 11, 12, true, 10, 9, 9},
        {"9 red, end red", entryBox({{9, kRed}}, kRed), 10, 11, false, 9, 9, 10},
        {"9 red, end yellow", entryBox({{9, kRed}}, kYellow), 10, 12, true, 9, 8, 9},
        {"11 of another colour", entryBox({{11, kOther}}, kYellow), 11, 11, false, 11, 11, 11},
        {"yellow, another, 9 yellow", entryBox({{1, kYellow}, {1, kOther}, {9, kYellow}}, kYellow), 9, 11, false, 9, 9, 11},
        {"10 yellow, 1 another", entryBox({{10, kYellow}, {1, kOther}}, kYellow), 11, 11, false, 11, 11, 11},
        {"another, 10 red", entryBox({{1, kOther}, {10, kRed}}, kYellow), 10, 11, false, 10, 10, 11},
        {"empty", entryBox({}, kYellow), 11, 11, false, 0, 0, 0},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewScanResult result = PreviewLengthScan(c.entry);
        EXPECT_EQ(result.positionCount, c.positionCount);
        EXPECT_EQ(result.budget, c.budget);
        EXPECT_EQ(result.flagged, c.flagged);
        EXPECT_EQ(result.mirrored, c.mirrored);
        ASSERT_EQ(result.preview.chars.size(), c.left);
        EXPECT_EQ(result.placesUsed, c.placesUsed);
        // The preview is always the entry's first characters, colours included.
        const std::vector<RichChar> prefix(c.entry.chars.begin(), c.entry.chars.begin() + std::ptrdiff_t(c.left));
        EXPECT_EQ(result.preview.chars, prefix);
    }
}

TEST(PreviewLengthScan, APreviewItFilledEncodesWhole)
{
    // What the scan lets through is what the encoder writes: at most 11 bytes.
    const RichText entry = entryBox({{10, kYellow}, {1, kRed}}, kYellow);
    const RichText preview = PreviewLengthScan(entry).preview;
    // The red K was cut and its code went with it, so ten plain bytes remain.
    EXPECT_EQ(test::hex(NameEncoder(preview).bytes), "41 42 43 44 45 46 47 48 49 4A");
    // The end colour has to come through unchanged, because the encoder can write a code for it
    // after the last letter.
    EXPECT_EQ(preview.endColour, kYellow);
}

} // namespace
} // namespace hueloom
