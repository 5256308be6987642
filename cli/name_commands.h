#pragma once

#include "command_line.h"

#include "core/rich_text.h"

namespace hueloom::cli {

// The entry box after the markup's characters were typed into it, empty: the
// first 11 characters. Past the end it reports endColour, else the colour of
// its last character (yellow, the box's own colour, when empty).
RichText typedIntoEntryBox(const std::string& markup, std::optional<Colour> endColour = std::nullopt);

int runEncode(std::span<const std::string> args, const CommandIo& io);
int runPreview(std::span<const std::string> args, const CommandIo& io);

} // namespace hueloom::cli
