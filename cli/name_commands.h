#pragma once

#include "command_line.h"

namespace hueloom::cli {

int runEncode(std::span<const std::string> args, const CommandIo& io);
int runPreview(std::span<const std::string> args, const CommandIo& io);

} // namespace hueloom::cli
