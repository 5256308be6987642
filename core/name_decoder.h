#pragma once

#include "core/rich_text.h"

#include <string_view>
#include <vector>

namespace hueloom {

// The name as the game shows it, the encoder's inverse: bytes 01, 03, 04, 05
// and 06 switch colour, text before any code is yellow, a special
// character's written byte shows its display character and any other byte
// its Windows-1252 character.
std::vector<RichChar> decodeEncodedName(std::string_view encoded);

// The name for the player to read, one rule for every letter: the colour
// codes as above, every other byte as the game draws it, its code page 437
// glyph (€ saved as 80 reads Ç, © saved as A9 reads ⌐). A control byte,
// which the game draws as no letter, reads \xNN, as every message shows it.
std::vector<RichChar> nameAsTheGameShows(std::string_view encoded);

} // namespace hueloom
