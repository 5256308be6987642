#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// Decodes UTF-8; none for malformed input (overlong forms and surrogates included).
std::optional<std::u32string> decodeUtf8(std::string_view text);

// Text safe to show on a terminal: valid UTF-8 as it is, every control
// character and every byte that is not UTF-8 as \xNN.
std::string printableText(std::string_view bytes);

void appendUtf8(std::string& out, char32_t character);
std::string encodeUtf8(std::u32string_view text);

} // namespace hueloom
