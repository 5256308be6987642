#include "cli/set_show.h"

#include "cli/file_report.h"
#include "cli/letter_warning.h"
#include "cli/name_commands.h"
#include "cli/name_printing.h"

#include "core/markup.h"
#include "core/name_decoder.h"
#include "core/name_encoder.h"
#include "core/name_limits.h"
#include "core/preview_length_scan.h"
#include "core/utf8.h"
#include "files/game_file.h"
#include "files/file_access.h"
#include "files/saving.h"

#include <ostream>

namespace hueloom::cli {
namespace {

// Each limit names what it cut: the length budget the characters between the
// preview's last and the entry box's last, the name limit the rest.
void leftOut(const std::vector<RichChar>& typed, std::size_t shown, std::size_t kept, const CommandIo& io)
{
    const auto cut = [&](std::size_t from, std::size_t to) {
        return toMarkup({typed.begin() + std::ptrdiff_t(from), typed.begin() + std::ptrdiff_t(to)});
    };
    if (shown < kept)
        io.err << "hueloom-cli: the length budget of " << kBudgetLimit
               << " places (a change of colour takes one) left out " << cut(shown, kept) << '\n';
    if (kept < typed.size())
        io.err << "hueloom-cli: the limit of " << kNameLimit << " characters left out " << cut(kept, typed.size())
               << '\n';
}

} // namespace

int runSet(const ParsedArgs& parsed, const CommandIo& io)
{
    const bool inColour = colourWanted(parsed, io);
    const os::Path path = os::pathFromArgument(parsed.positional[0]);
    const std::vector<RichChar> typed = markupChars(parsed.positional[1]);
    // What typing the markup into the empty entry box leaves in the preview box.
    const RichText entry = typedIntoEntryBox(typed);
    const RichText preview = PreviewLengthScan(entry).preview;
    if (stopsForLetters(preview.chars, parsed, io))
        return 1;

    const EncodedName name = NameEncoder(preview);
    GameFile file;
    if (!report(setNameInFile(file, path, name.nameLineText()), io))
        return 1;
    leftOut(typed, preview.chars.size(), entry.chars.size(), io);
    const std::vector<RichChar> written = decodeEncodedName(name.bytes);
    if (written.empty() && !typed.empty())
        io.err << "hueloom-cli: warning: the name written is empty: no character of " << toMarkup(typed)
               << " has a name colour\n";
    printName(written, inColour, io);
    return 0;
}

int runShow(const ParsedArgs& parsed, const CommandIo& io)
{
    const bool inColour = colourWanted(parsed, io);
    const os::Path path = os::pathFromArgument(parsed.positional[0]);
    GameFile file;
    if (!report(file.LoadFromFile(path), io))
        return 1;
    const std::optional<std::string_view> encoded = file.document().encodedName();
    if (!encoded) {
        io.err << "hueloom-cli: " << displayPath(path) << " has no line with \"name=\"\n";
        return 1;
    }
    const std::vector<RichChar> name = decodeEncodedName(*encoded);
    if (name.empty())
        io.err << "hueloom-cli: the name in " << displayPath(path) << " is empty\n";
    printName(name, inColour, io);
    return 0;
}

} // namespace hueloom::cli
