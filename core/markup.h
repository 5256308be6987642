#pragma once

#include "core/rich_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// Coloured text as scripts write it: UTF-8 with colour tags.
//   {yellow} {black} {gray} {grey} {red} {white}  the five name colours
//   {auto}       the automatic colour
//   {#rrggbb}    any colour as red, green, blue hex
//   {{           a literal "{"
// Tags are case-insensitive; text before any tag is yellow.
struct MarkupResult {
    std::vector<RichChar> chars;
    std::string error;  // empty on success
};

MarkupResult parseMarkup(std::string_view markup);

// Parses a lone colour as it stands inside a tag ("red", "auto", "#ff0000").
std::optional<Colour> parseColourName(std::string_view name);

// The canonical form: a lower-case tag at the start of every colour run.
std::string toMarkup(const std::vector<RichChar>& chars);

} // namespace hueloom
