#include "core/game_letters.h"

#include "core/code_page_437.h"
#include "core/name_tables.h"
#include "core/windows1252.h"

#include <algorithm>

namespace hueloom {

std::uint8_t nameByte(char32_t character)
{
    return writtenByte(character).value_or(toWindows1252(character));
}

char32_t gameLetter(char32_t character)
{
    return fromCodePage437(nameByte(character));
}

char32_t gameLetterKeepingByte(char32_t character)
{
    // Most of the upper half draws letters that Windows-1252 lacks (© shows
    // as ⌐, which would be written as '?'), so those stay as typed.
    const char32_t shown = gameLetter(character);
    return nameByte(shown) == nameByte(character) ? shown : character;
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
