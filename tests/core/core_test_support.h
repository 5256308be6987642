#pragma once

#include "core/markup.h"
#include "core/rich_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace hueloom::test {

// A box's content from markup; the end-of-text colour defaults to that of
// the last character, as a box filled by the program reports it.
inline RichText box(const std::string& markup, std::optional<Colour> endColour = std::nullopt,
                    Colour emptyEndColour = kAutomaticColour)
{
    MarkupResult parsed = parseMarkup(markup);
    EXPECT_TRUE(parsed.ok()) << markup;
    RichText text{parsed.chars, emptyEndColour};
    if (endColour)
        text.endColour = *endColour;
    else if (!text.chars.empty())
        text.endColour = text.chars.back().colour;
    return text;
}

inline std::string hex(const std::string& bytes)
{
    std::string out;
    for (unsigned char b : bytes) {
        char buffer[4];
        std::snprintf(buffer, sizeof buffer, out.empty() ? "%02X" : " %02X", b);
        out += buffer;
    }
    return out;
}

} // namespace hueloom::test
