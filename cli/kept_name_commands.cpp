#include "cli/kept_name_commands.h"

#include "cli/file_report.h"
#include "cli/letter_warning.h"
#include "cli/name_commands.h"
#include "cli/name_printing.h"
#include "core/markup.h"
#include "core/name_library.h"
#include "core/preview_length_scan.h"
#include "files/file_access.h"
#include "files/kept_names.h"
#include "words/name_words.h"

#include <ostream>

namespace hueloom::cli {
namespace {

// The lines of the kept names that hold no name stay in the file as they
// are; each is named, so that the player can mend it.
void reportUnreadLines(const NameLibrary& library, const CommandIo& io)
{
    if (library.unreadLines().empty())
        return;
    const std::string path = displayPath(keptNamesFilePath());
    for (const UnreadLine& line : library.unreadLines())
        io.err << "hueloom-cli: warning: " << path << ": " << words::unreadLineText(line, words::english()) << '\n';
}

std::string noNameNumbered(const std::string& number)
{
    return "no kept name is numbered " + number;
}

// The kept name that a word of names remove gives: a number, else markup as
// given, else markup as set writes it, which is how names add keeps it.
std::optional<std::size_t> indexOfWord(const NameLibrary& library, const std::string& word)
{
    if (isNumberWord(word)) {
        const std::optional<int> number = keptNameNumber(word);
        return number ? library.indexOf(*number) : std::nullopt;
    }
    const std::vector<RichChar> given = markupChars(word);
    if (const std::optional<std::size_t> index = library.indexOf(given))
        return index;
    return library.indexOf(nameAsWritten(given));
}

} // namespace

int runNames(const ParsedArgs& parsed, const CommandIo& io)
{
    const bool inColour = colourWanted(parsed, io);
    NameLibrary library;
    if (!report(readKeptNames(library), io))
        return 1;
    reportUnreadLines(library, io);
    for (const KeptName& name : library.names()) {
        io.out << name.number << '\t';
        printName(name.chars, inColour, io);
    }
    return 0;
}

int runNamesAdd(const ParsedArgs& parsed, const CommandIo& io)
{
    const std::vector<RichChar> typed = markupChars(parsed.positional[0]);
    // Kept as set writes it, so that set --kept writes the same name again.
    const RichText entry = typedIntoEntryBox(typed);
    const RichText preview = PreviewLengthScan(entry).preview;
    if (stopsForLetters(preview.chars, parsed, io))
        return 1;
    const std::vector<RichChar> written = writtenName(preview);
    if (written.empty()) {
        io.err << "hueloom-cli: nothing kept: "
               << (typed.empty() ? "the name is empty"
                                 : "the name written would be empty: no character of " + toMarkup(typed) +
                                       " has a name colour")
               << '\n';
        return 1;
    }

    // The change may run again on a version another copy of the program
    // wrote meanwhile: `kept` is that of the version written.
    using Outcome = NameLibrary::Kept::Outcome;
    NameLibrary::Kept kept;
    NameLibrary after;
    const FileResult result = changeKeptNames(
        [&](NameLibrary& library) {
            kept = library.keep(written);
            return kept.outcome == Outcome::Added;
        },
        &after);
    if (!report(result, io))
        return 1;
    reportUnreadLines(after, io);
    reportLeftOut(typed, preview.chars.size(), entry.chars.size(), io);
    if (kept.outcome == Outcome::NoNumberLeft) {
        io.err << "hueloom-cli: nothing kept: " << words::noNumberLeftText(words::english()) << '\n';
        return 1;
    }
    if (kept.outcome == Outcome::KeptAlready)
        io.err << "hueloom-cli: " << toMarkup(written) << " is kept already, as number " << kept.number << '\n';
    io.out << kept.number << '\n';
    return 0;
}

int runNamesRemove(const ParsedArgs& parsed, const CommandIo& io)
{
    const std::string& word = parsed.positional[0];
    // A file that cannot be read is said as such, not as a name not found.
    NameLibrary before;
    if (!report(readKeptNames(before), io))
        return 1;
    std::optional<KeptName> removed;
    NameLibrary after;
    const FileResult result = changeKeptNames(
        [&](NameLibrary& library) {
            const std::optional<std::size_t> index = indexOfWord(library, word);
            removed = index ? library.remove(library.names()[*index].number) : std::nullopt;
            return removed.has_value();
        },
        &after);
    if (!report(result, io))
        return 1;
    reportUnreadLines(after, io);
    if (!removed) {
        io.err << "hueloom-cli: nothing removed: "
               << (isNumberWord(word) ? noNameNumbered(word) : "no kept name is " + word) << '\n';
        return 1;
    }
    return 0;
}

std::optional<std::vector<RichChar>> keptName(const std::string& number, const CommandIo& io)
{
    NameLibrary library;
    if (!report(readKeptNames(library), io))
        return std::nullopt;
    reportUnreadLines(library, io);
    const std::optional<int> wanted = keptNameNumber(number);
    const std::optional<std::size_t> index = wanted ? library.indexOf(*wanted) : std::nullopt;
    if (!index) {
        io.err << "hueloom-cli: nothing written: " << noNameNumbered(number) << '\n';
        return std::nullopt;
    }
    return library.names()[*index].chars;
}

} // namespace hueloom::cli
