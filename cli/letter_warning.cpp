/*
 * Words the letters the game shows differently and decides whether a command goes on. The list
 * from lettersShownDifferently is joined into one line for stderr, and no output comes when it is
 * empty.
 */
#include "cli/letter_warning.h"

#include "core/utf8.h"

#include <ostream>

namespace hueloom::cli {

std::string lettersWarning(const std::vector<LetterChange>& changes)
{
    std::string words;
    for (const LetterChange& change : changes) {
        if (!words.empty())
            words += " \xC2\xB7 ";
        appendUtf8(words, change.typed);
        words += change.written ? " shows as " : " can't be written: the game shows ";
        appendUtf8(words, change.shown);
        if (change.written)
            words += " in the game";
    }
    return words;
}

bool stopsForLetters(const std::vector<RichChar>& name, const ParsedArgs& parsed, const CommandIo& io)
{
    const std::vector<LetterChange> changes = lettersShownDifferently(name);
    if (changes.empty())
        return false;
    io.err << "hueloom-cli: warning: " << lettersWarning(changes) << '\n';
    // Without the strict option the warning is all that happens, and false lets the command carry
    // on.
    if (!parsed.given(kStrict))
        return false;
    io.err << "hueloom-cli: nothing written: " << kStrict.name << " refuses letters the game shows differently\n";
    return true;
}

} // namespace hueloom::cli
