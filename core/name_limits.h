#pragma once

#include <cstddef>

namespace hueloom {

// The game reads at most this many characters of a name; the entry box and
// hueloom-cli cut a longer name back to it.
inline constexpr int kNameLimit = 11;

// The places of the game's name: one per character, one more for each colour
// code. The preview may fill them all, never more.
inline constexpr int kBudgetLimit = 11;

// The encoder reads the preview up to this position and no further, however
// much of the budget is left.
inline constexpr std::size_t kLastEncodedPosition = 13;

} // namespace hueloom
