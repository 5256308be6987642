#include "core/game_letters.h"

#include "core/code_page_437.h"
#include "core/name_tables.h"
#include "core/windows1252.h"

#include <algorithm>

namespace hueloom {

std::uint8_t nameByte(char32_t character)
{
    if (const std::optional<std::uint8_t> row = writtenByte(character))
        return *row;
    // Before Windows-1252: a letter the game can draw is written so that it
    // draws it, so the game's own letters keep their bytes in the editor.
    if (const std::optional<std::uint8_t> glyph = toCodePage437(character))
        return *glyph;
    return toWindows1252(character);
}

char32_t gameLetter(char32_t character)
{
    return fromCodePage437(nameByte(character));
}

std::vector<LetterChange> lettersShownDifferently(const std::vector<RichChar>& name)
{
    std::vector<LetterChange> changes;
    for (const RichChar& c : name) {
        const char32_t shown = gameLetter(c.character);
        const bool named = std::ranges::any_of(changes, [&](const LetterChange& l) { return l.typed == c.character; });
        if (shown != c.character && !named)
            // Only a character without a byte becomes '?'.
            changes.push_back({c.character, shown, shown != U'?'});
    }
    return changes;
}

} // namespace hueloom
