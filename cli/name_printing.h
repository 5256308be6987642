#pragma once

#include "cli/command_line.h"
#include "core/rich_text.h"

#include <vector>

namespace hueloom::cli {

// A name as canonical markup, or in its colours. A control character shows
// as U+FFFD, with a note on stderr.
void printName(std::vector<RichChar> chars, bool inColour, const CommandIo& io);

} // namespace hueloom::cli
