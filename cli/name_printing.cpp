#include "cli/name_printing.h"

#include "core/colour.h"
#include "core/markup.h"
#include "core/utf8.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace hueloom::cli {
namespace {

std::string rgb(Colour colour)
{
    return std::to_string(redOf(colour)) + ';' + std::to_string(greenOf(colour)) + ';' +
           std::to_string(blueOf(colour));
}

// Black vanishes on a dark terminal and white on a light one, so each gets
// the other as its background. The others keep the terminal's.
std::string ansiColour(Colour colour, bool& onBackground)
{
    std::string codes = onBackground ? "\x1b[49m" : "";
    onBackground = colour == kBlack || colour == kWhite;
    if (colour == kAutomaticColour)
        return codes + "\x1b[39m";
    codes += "\x1b[38;2;" + rgb(colour);
    if (onBackground)
        codes += ";48;2;" + rgb(colour == kBlack ? kWhite : kBlack);
    return codes + 'm';
}

} // namespace

void printName(std::vector<RichChar> chars, bool inColour, const CommandIo& io)
{
    // A control byte from the file must neither drive the terminal nor make
    // markup that the markup reader refuses.
    const auto isControl = [](const RichChar& c) { return isControlCharacter(c.character); };
    if (std::ranges::any_of(chars, isControl)) {
        for (RichChar& c : chars)
            if (isControl(c))
                c.character = U'\uFFFD';
        io.err << "hueloom-cli: the name holds a byte the game may not show; it is printed as \xEF\xBF\xBD\n";
    }
    if (!inColour) {
        io.out << toMarkup(chars) << '\n';
        return;
    }
    std::string text;
    bool onBackground = false;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i == 0 || chars[i].colour != chars[i - 1].colour)
            text += ansiColour(chars[i].colour, onBackground);
        appendUtf8(text, chars[i].character);
    }
    io.out << text << "\x1b[0m\n";
}

} // namespace hueloom::cli
