#pragma once

#include "cli/command_line.h"
#include "core/name_encoder.h"

#include <optional>

namespace hueloom::cli {

// What set does: writes the name given (MARKUP or --kept N) into FILE and
// prints it. The name written; none when nothing was (said on stderr, with
// the advice to add --force where the command takes it).
std::optional<EncodedName> writeNameGiven(const ParsedArgs& parsed, const CommandIo& io, bool forceTaken);

int runSet(const ParsedArgs& parsed, const CommandIo& io);
int runShow(const ParsedArgs& parsed, const CommandIo& io);

} // namespace hueloom::cli
