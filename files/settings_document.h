#pragma once

#include "files/game_buffer.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace hueloom {

inline constexpr std::string_view kNameKey = "name=";

// The position of the last line that contains "name=" (byte for byte,
// case-sensitive, anywhere in the line).
std::optional<std::size_t> lastNameLine(const GameBuffer& buffer);

// Whether two buffers hold the same lines but for their last name lines.
bool sameBesideTheNameLine(const GameBuffer& a, const GameBuffer& b);

// The encoded name on a name line: what follows its first "name=". None for
// a line without one.
std::optional<std::string_view> encodedNameOn(std::string_view line);

// The encoded name on the buffer's last name line: what follows the first
// "name=" of that line. None when no line contains "name=".
std::optional<std::string_view> lastEncodedName(const GameBuffer& buffer);

enum class NamePlacement {
    Replaced,  // the line at the name line index took the name line text
    Added,     // the buffer had no name line there: a new last line holds it
};

// The game-file buffer together with the name line index, the one pair the
// window keeps for the life of the process.
class SettingsDocument {
public:
    // Replaces the lines by `buffer`'s and searches them for the name line at
    // once, so the index never points into the lines loaded before.
    void load(GameBuffer buffer);

    const GameBuffer& buffer() const { return buffer_; }
    // Set by a search that finds a name line, and by nothing else.
    std::size_t nameLineIndex() const { return nameLineIndex_; }
    // The name line is one that putNameLine added and no write has taken to a
    // file yet; the next successful write tells the user.
    bool nameLineAddedUnwritten() const { return nameLineAddedUnwritten_; }
    // The same, for that write: clears it.
    bool takeNameLineAddedUnwritten();

    // The encoded name on the name line, without searching again: after a
    // search that found one, the index is the last name line, and a line
    // the index is left on from another file holds no "name=". None when the
    // lines hold no name line.
    std::optional<std::string_view> encodedName() const;

    // The line that putNameLine would replace, when its key is not name:
    // text stands before its first "name=" ("servername=", "  name="). It is
    // the name line all the same; the user is told before it is replaced.
    std::optional<std::string_view> nameLineWithOtherKey() const;
    // The last line whose key is name ("name=" first). Beside a name line
    // with another key, it is the line a player takes for the name, which
    // stays as it is.
    std::optional<std::string_view> lastLineWithNameKey() const;

    // Puts the name line text at the name line index when that line is a
    // name line, or in place of the one empty line of an empty buffer.
    // Otherwise the index points at a line the user needs (it is left over
    // from another file), so the name goes into a new last line. Never
    // writes over a non-empty line without "name=".
    NamePlacement putNameLine(std::string_view nameLineText);

private:
    // The last name line becomes the name line index; without one the index
    // keeps its value.
    void FindNameLine();

    GameBuffer buffer_;
    std::size_t nameLineIndex_ = 0;
    bool nameLineAddedUnwritten_ = false;
};

} // namespace hueloom
