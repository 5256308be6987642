#include "name_printing.h"

#include "core/colour.h"
#include "core/markup.h"
#include "core/utf8.h"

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

void printName(const std::vector<RichChar>& chars, const CommandIo& io)
{
    if (!io.outIsTerminal) {
        io.out << toMarkup(chars) << '\n';
        return;
    }
    std::string text;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i == 0 || chars[i].colour != chars[i - 1].colour)
            text += ansiColour(chars[i].colour);
        // A control byte from the file must not drive the terminal.
        appendUtf8(text, isControlCharacter(chars[i].character) ? U'\uFFFD' : chars[i].character);
    }
    io.out << text << "\x1b[0m\n";
}

} // namespace hueloom::cli
