/*
 * Writes a name into a settings file, or reads the last one there, and prints it. A name given as
 * markup or by kept number passes through the entry box, the length scan and the letter check to
 * NameEncoder, and only then is the file changed. The keep command uses writeNameGiven too, and
 * writes the returned bytes again later. Both paths print the decoded bytes, so the output shows
 * what the file holds and not what was typed.
 */
#include "cli/set_show.h"

#include "cli/command_table.h"
#include "cli/file_report.h"
#include "cli/kept_name_commands.h"
#include "cli/letter_warning.h"
#include "cli/name_commands.h"
#include "cli/name_printing.h"

#include "core/markup.h"
#include "core/name_decoder.h"
#include "core/name_encoder.h"
#include "core/preview_length_scan.h"
#include "core/utf8.h"
#include "files/file_access.h"
#include "files/name_line_from_end.h"
#include "files/settings_document.h"
#include "files/name_setting.h"

#include <ostream>

namespace hueloom::cli {

std::optional<EncodedName> writeNameGiven(const ParsedArgs& parsed, const CommandIo& io, bool forceTaken)
{
    const bool inColour = colourWanted(parsed, io);
    const os::Path path = os::pathFromArgument(parsed.positional[0]);
    std::vector<RichChar> typed;
    if (const std::optional<std::string> number = parsed.valueOf(kKept)) {
        // Read before the file is touched: an unknown number writes nothing.
        std::optional<std::vector<RichChar>> kept = keptName(*number, io);
        if (!kept)
            return std::nullopt;
        typed = std::move(*kept);
    } else {
        typed = markupChars(parsed.positional[1]);
    }
    // What typing the name into the empty entry box leaves in the preview box.
    const RichText entry = typedIntoEntryBox(typed);
    const RichText preview = PreviewLengthScan(entry).preview;
    // Checked on the preview, so a letter that one of the limits cut off raises no warning.
    if (stopsForLetters(preview.chars, parsed, io))
        return std::nullopt;

    const EncodedName name = NameEncoder(preview);
    const FileResult result = setNameInFile(path, name.nameLineText(),
                                            parsed.given(kForce) ? BinaryFile::Write : BinaryFile::Refuse);
    if (!report(result, io)) {
        // Only the NUL byte refusal can be overridden, and keep passes forceTaken as false, so it
        // gets the report without the advice.
        if (result.what == FileResult::What::HoldsNulByte && forceTaken)
            io.err << "hueloom-cli: nothing written; to write the name into it all the same, add " << kForce.name
                   << '\n';
        return std::nullopt;
    }
    // Comes after the write, so a failed write is not followed by notes on what was cut.
    reportLeftOut(typed, preview.chars.size(), entry.chars.size(), io);
    const std::vector<RichChar> written = nameAsTheGameShows(name.bytes);
    // An empty name that was typed as such is no surprise and gets no warning.
    if (written.empty() && !typed.empty())
        io.err << "hueloom-cli: warning: the name written is empty: no character of " << toMarkup(typed)
               << " has a name colour\n";
    printName(written, inColour, io);
    return name;
}

int runSet(const ParsedArgs& parsed, const CommandIo& io)
{
    return writeNameGiven(parsed, io, true) ? 0 : 1;
}

int runShow(const ParsedArgs& parsed, const CommandIo& io)
{
    const bool inColour = colourWanted(parsed, io);
    const os::Path path = os::pathFromArgument(parsed.positional[0]);
    std::optional<std::string> nameLine;
    if (!report(readLastNameLine(path, nameLine), io))
        return 1;
    // No name line is a failure with status 1, while an empty name below is only noted and still
    // ends with 0.
    if (!nameLine) {
        io.err << "hueloom-cli: " << displayPath(path) << " has no line with \"name=\"\n";
        return 1;
    }
    const std::vector<RichChar> name = nameAsTheGameShows(*encodedNameOn(*nameLine));
    if (name.empty())
        io.err << "hueloom-cli: the name in " << displayPath(path) << " is empty\n";
    printName(name, inColour, io);
    return 0;
}

} // namespace hueloom::cli
