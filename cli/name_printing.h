#pragma once

#include "command_line.h"
#include "core/rich_text.h"

#include <vector>

namespace hueloom::cli {

// A name as canonical markup, or in its colours when the output is a terminal.
void printName(const std::vector<RichChar>& chars, const CommandIo& io);

} // namespace hueloom::cli
