/*
 * Declares the command that writes a name and then keeps it.
 */
#pragma once

#include "cli/command_line.h"

namespace hueloom::cli {

int runKeep(const ParsedArgs& parsed, const CommandIo& io);

} // namespace hueloom::cli
