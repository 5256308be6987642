#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hueloom {

// An INI text read and edited line by line, so that an edit changes one
// value and leaves every other byte (comments, unknown lines, spacing,
// order) as the user wrote it. Section and key names match regardless of
// case; a value loses its surrounding blanks and one pair of surrounding
// double quotes. The first matching key of the first matching section counts.
// A UTF-8 byte order mark at the start belongs to no line and is kept.

std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key);

// `text` with the value set: in place of the old value, else as a new last
// key of the section, else in a new section at the end. A value that would
// not read back as written (surrounding blanks or quotes) is quoted. None
// for a value that no line can hold (a line break).
std::optional<std::string> withIniValue(std::string_view text, std::string_view section, std::string_view key,
                                        std::string_view value);

// `text` without the key's line; unchanged where the key is missing.
std::string withoutIniKey(std::string_view text, std::string_view section, std::string_view key);

} // namespace hueloom
