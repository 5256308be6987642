#pragma once

#include "cli/command_line.h"
#include "core/game_letters.h"
#include "core/rich_text.h"

#include <string>
#include <vector>

namespace hueloom::cli {

// "€ shows as Ç in the game · 😀 can't be written: the game shows ?"
std::string lettersWarning(const std::vector<LetterChange>& changes);

// Names on stderr each character of the name that the game shows as another.
// Under --strict that is a failure: true when the command is to stop there,
// before it prints or writes anything.
bool stopsForLetters(const std::vector<RichChar>& name, const ParsedArgs& parsed, const CommandIo& io);

} // namespace hueloom::cli
