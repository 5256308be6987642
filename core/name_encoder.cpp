/*
 * Encodes coloured text into name bytes, writing a colour's code where a run of it begins. The
 * loop compares each position's colour with the previous one and charges a budget, one place for a
 * character and two for a colour change, until the budget or the last position is reached.
 * Positions past the text take the end colour and add no character.
 */
#include "core/name_encoder.h"

#include "core/game_letters.h"
#include "core/name_limits.h"
#include "core/name_tables.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace hueloom {
namespace {

std::size_t lengthBeforeControl(const std::vector<RichChar>& chars)
{
    auto it = std::find_if(chars.begin(), chars.end(),
                           [](const RichChar& c) { return isControlCharacter(c.character); });
    return std::size_t(it - chars.begin());
}

void appendConverted(std::string& out, char32_t character)
{
    out.push_back(char(nameByte(character)));
}

} // namespace

EncodedName NameEncoder(const RichText& preview)
{
    const std::size_t length = lengthBeforeControl(preview.chars);
    auto colourAt = [&](std::size_t p) { return p < length ? preview.chars[p].colour : preview.endColour; };
    std::vector<std::size_t> written;
    // Positions past the end have an empty text, which converts to nothing.
    auto appendCharacterAt = [&](std::string& out, std::size_t p) {
        if (p < length) {
            appendConverted(out, preview.chars[p].character);
            written.push_back(p);
        }
    };

    std::string encoded;
    std::size_t position = 0;
    int budget = 0;
    std::string_view previous;
    std::string_view current;

    // An opening yellow gets no code and leaves the budget at 0, since a name starts out yellow.
    // Any other game colour costs 2 and writes its code. An unrecognised first colour leaves
    // position at 0 for the loop to read.
    const std::string_view first = colourIdentifier(colourAt(0));
    if (!first.empty()) {
        position = 1;
        previous = first;
        if (first != kClYellow) {
            budget = 2;
            encoded.push_back(char(*colourCode(first)));
        }
        appendCharacterAt(encoded, 0);
    }

    for (bool running = true; running;) {
        const std::string_view identifier = colourIdentifier(colourAt(position));
        const bool recognised = !identifier.empty();
        // An unrecognised colour leaves current as it was, and its character is charged for but
        // not written.
        if (recognised)
            current = identifier;
        if (current == previous) {
            ++budget;
            if (recognised)
                appendCharacterAt(encoded, position);
        } else {
            // A colour code and its character take two places.
            if (budget + 2 <= kBudgetLimit)
                budget += 2;
            else
                running = false;
            // Clearing running does not leave this pass, so the code and character are still
            // written when the budget had no room for them.
            if (recognised) {
                encoded.push_back(char(*colourCode(current)));
                appendCharacterAt(encoded, position);
            }
        }
        ++position;
        previous = current;
        if (position > kLastEncodedPosition || budget >= kBudgetLimit)
            running = false;
    }
    return {encoded, position, std::move(written)};
}

} // namespace hueloom
