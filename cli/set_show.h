#pragma once

#include "cli/command_line.h"

namespace hueloom::cli {

int runSet(std::span<const std::string> args, const CommandIo& io);
int runShow(std::span<const std::string> args, const CommandIo& io);

} // namespace hueloom::cli
