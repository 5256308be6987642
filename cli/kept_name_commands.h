#pragma once

#include "cli/command_line.h"
#include "core/rich_text.h"

#include <optional>
#include <string>
#include <vector>

namespace hueloom::cli {

int runNames(const ParsedArgs& parsed, const CommandIo& io);
int runNamesAdd(const ParsedArgs& parsed, const CommandIo& io);
int runNamesRemove(const ParsedArgs& parsed, const CommandIo& io);

// The kept name with the number `number` (digits), for set --kept. None
// where it cannot be read or no name has that number, said on stderr.
std::optional<std::vector<RichChar>> keptName(const std::string& number, const CommandIo& io);

} // namespace hueloom::cli
