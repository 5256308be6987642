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

} // namespace hueloom
