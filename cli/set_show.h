#pragma once

#include "cli/command_line.h"

namespace hueloom::cli {

int runSet(const ParsedArgs& parsed, const CommandIo& io);
int runShow(const ParsedArgs& parsed, const CommandIo& io);

} // namespace hueloom::cli
