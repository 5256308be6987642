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

// Names on stderr what each limit cut from the characters typed: the
// length budget those between the preview's last (`shown`) and the entry
// box's last (`kept`), the name limit the rest.
void reportLeftOut(const std::vector<RichChar>& typed, std::size_t shown, std::size_t kept, const CommandIo& io);

int runEncode(const ParsedArgs& parsed, const CommandIo& io);
int runPreview(const ParsedArgs& parsed, const CommandIo& io);

} // namespace hueloom::cli
