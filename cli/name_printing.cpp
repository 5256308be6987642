#include "cli/name_printing.h"

#include "core/colour.h"
#include "core/markup.h"
#include "core/utf8.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace hueloom::cli {
namespace {

std::string ansiColour(Colour colour)
{
    if (colour == kAutomaticColour)
        return "\x1b[39m";
    return "\x1b[38;2;" + std::to_string(redOf(colour)) + ';' + std::to_string(greenOf(colour)) + ';' +
           std::to_string(blueOf(colour)) + 'm';
}

} // namespace

void printName(std::vector<RichChar> chars, const CommandIo& io)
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
    if (!io.outIsTerminal) {
        io.out << toMarkup(chars) << '\n';
        return;
    }
    std::string text;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i == 0 || chars[i].colour != chars[i - 1].colour)
            text += ansiColour(chars[i].colour);
        appendUtf8(text, chars[i].character);
    }
    io.out << text << "\x1b[0m\n";
}

} // namespace hueloom::cli
