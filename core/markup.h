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
// Why a markup was refused, and what it was refused for.
struct MarkupError {
    enum class Code {
        None,
        NotUtf8,
        ControlCharacter,  // `detail`: the character as U+XXXX
        UnclosedTag,
        UnknownTag,        // `detail`: the tag as written, braces included
    };
    Code code = Code::None;
    std::string detail;
    explicit operator bool() const { return code != Code::None; }
    bool operator==(const MarkupError&) const = default;
};

struct MarkupResult {
    std::vector<RichChar> chars;
    MarkupError error;
    bool ok() const { return !error; }
};

MarkupResult parseMarkup(std::string_view markup);

// Parses a lone colour as it stands inside a tag ("red", "auto", "#ff0000").
std::optional<Colour> parseColourName(std::string_view name);
// The game colours' words, lower-case: each in kGameColours's order
// followed by its other spellings ("gray", "grey").
std::vector<std::string_view> gameColourNames();
// Every word parseColourName takes as a colour: the game colours', then
// "auto".
std::vector<std::string_view> colourNames();

// The canonical form: a lower-case tag at the start of every colour run.
std::string toMarkup(const std::vector<RichChar>& chars);

} // namespace hueloom
