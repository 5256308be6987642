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
    EXPECT_EQ(NameEncoder(box("{red}ABCDEFGHIJKLM")).positionsRead, 10u);
    EXPECT_EQ(NameEncoder(box("A{red}B{yellow}C{red}D{yellow}E{red}F{yellow}G")).positionsRead, 7u);
}

TEST(NameEncoder, StopsReadingAtALineBreak)
{
    RichText preview = box("Bob");
    preview.chars.insert(preview.chars.begin() + 1, RichChar{U'\n', kYellow});
    preview.chars.insert(preview.chars.begin() + 2, RichChar{U'\r', kRed});
    EXPECT_EQ(hex(NameEncoder(preview).bytes), "42");
    preview.chars[1].character = U'\t';
    EXPECT_EQ(hex(NameEncoder(preview).bytes), "42");
}

} // namespace
} // namespace hueloom
