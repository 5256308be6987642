/*
 * Checks how a coloured preview becomes the bytes of a name, and which positions the encoder
 * reports as read and as written. The expected bytes come from the shared reference table; the
 * other tests cover the line built from those bytes and input that the table's markup cannot
 * express.
 */
#include "core/name_encoder.h"

#include "core_test_support.h"
#include "encoder_cases.h"

namespace hueloom {
namespace {

using test::box;
using test::hex;

TEST(NameEncoder, EncodesTheReferenceNames)
{
    for (const test::EncoderCase& c : test::kEncoderCases) {
        SCOPED_TRACE(c.preview);
        const std::optional<Colour> endColour =
            c.endColour ? parseColourName(c.endColour) : std::nullopt;
        EXPECT_EQ(hex(NameEncoder(box(c.preview, endColour)).bytes), c.encoded);
    }
}

TEST(NameEncoder, NameLineTextStartsWithTheKey)
{
    EXPECT_EQ(NameEncoder(box("Bob")).nameLineText(), "name=Bob");
    EXPECT_EQ(NameEncoder(box("", kYellow)).nameLineText(), "name=");
}

TEST(NameEncoder, ReportsThePositionsItRead)
{
    // Eleven yellow letters end the loop after position 11 (budget 11).
    EXPECT_EQ(NameEncoder(box("ABCDEFGHIJKLM")).positionsRead, 12u);
    // The code for red takes one of the eleven bytes, which leaves room for ten letters.
    EXPECT_EQ(NameEncoder(box("{red}ABCDEFGHIJKLM")).positionsRead, 10u);
    EXPECT_EQ(NameEncoder(box("A{red}B{yellow}C{red}D{yellow}E{red}F{yellow}G")).positionsRead, 7u);
}

// The window marks every other character of the preview as left out.
TEST(NameEncoder, ReportsTheCharactersItWrote)
{
    using Positions = std::vector<std::size_t>;
    EXPECT_EQ(NameEncoder(box("ABCDEFGHIJKLM")).writtenPositions, (Positions{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(NameEncoder(box("{red}ABCDEFGHIJKLM")).writtenPositions, (Positions{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Two colour codes and nine letters fill the eleven bytes.
    EXPECT_EQ(NameEncoder(box("{black}a{yellow}bcdefghijk")).writtenPositions.size(), 9u);
    RichText unrecognised = box("abc");
    unrecognised.chars[1].colour = colourFromRgb(1, 2, 3);
    // The middle letter has none of the game's colours and is left out, while the letters beside
    // it keep their own indices.
    EXPECT_EQ(NameEncoder(unrecognised).writtenPositions, (Positions{0, 2}));
}

TEST(NameEncoder, StopsReadingAtALineBreak)
{
    RichText preview = box("Bob");
    // The breaks are put straight into the characters because parseMarkup refuses control
    // characters. Only the B in front of them is written.
    preview.chars.insert(preview.chars.begin() + 1, RichChar{U'\n', kYellow});
    preview.chars.insert(preview.chars.begin() + 2, RichChar{U'\r', kRed});
    EXPECT_EQ(hex(NameEncoder(preview).bytes), "42");
    preview.chars[1].character = U'\t';
    EXPECT_EQ(hex(NameEncoder(preview).bytes), "42");
}

} // namespace
} // namespace hueloom
