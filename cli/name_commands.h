#pragma once

#include "cli/command_line.h"

#include "core/rich_text.h"

namespace hueloom::cli {

// The characters of markup the parser has checked.
std::vector<RichChar> markupChars(const std::string& markup);

// The entry box after the characters were typed into it, empty: the first 11.
// Past the end it reports endColour, else the colour of its last character
// (yellow, the box's own colour, when empty).
RichText typedIntoEntryBox(std::vector<RichChar> chars, std::optional<Colour> endColour = std::nullopt);

int runEncode(const ParsedArgs& parsed, const CommandIo& io);
int runPreview(const ParsedArgs& parsed, const CommandIo& io);

} // namespace hueloom::cli
