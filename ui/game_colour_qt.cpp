/*
 * Gives the word shown for a colour: a translated one for a game colour, else its hex form. The
 * words stand here as literals for lupdate, and colourWord() looks translations up by the names in
 * the core table.
 */
#include "ui/game_colour_qt.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The words as lupdate finds them; the check keeps them the table's.
constexpr const char* kColourWords[]{
    QT_TRANSLATE_NOOP("GameColour", "yellow"), QT_TRANSLATE_NOOP("GameColour", "black"),
    QT_TRANSLATE_NOOP("GameColour", "gray"),   QT_TRANSLATE_NOOP("GameColour", "red"),
    QT_TRANSLATE_NOOP("GameColour", "white"),
};
// Order and number count too: a colour added to the table without its word here stops the build.
static_assert(std::ranges::equal(kColourWords, hueloom::kGameColours,
                                 [](std::string_view word, const hueloom::GameColour& colour) {
                                     return word == colour.name;
                                 }),
              "a colour word differs from the game colour table");

} // namespace

QString colourWord(hueloom::Colour colour)
{
    if (const hueloom::GameColour* game = hueloom::findGameColour(colour))
        return QCoreApplication::translate("GameColour", game->name.data());
    return toQColor(colour).name();
}
