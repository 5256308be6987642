#pragma once

#include "core/rich_text.h"
#include "game_buffer.h"

#include <optional>
#include <string_view>
#include <vector>

namespace hueloom {

// The name as the game shows it: bytes 01, 03, 04, 05 and 06 switch colour,
// text before any code is yellow, a special character's written byte shows
// its display character and any other byte its Windows-1252 character.
std::vector<RichChar> decodeEncodedName(std::string_view encoded);

// The encoded name on the buffer's last name line: what follows the first
// "name=" of that line. None when no line contains "name=".
std::optional<std::string_view> lastEncodedName(const GameBuffer& buffer);

} // namespace hueloom
