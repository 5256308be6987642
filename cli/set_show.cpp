#include "cli/set_show.h"

#include "cli/name_commands.h"
#include "cli/name_printing.h"

#include "core/markup.h"
#include "core/name_decoder.h"
#include "core/name_encoder.h"
#include "core/preview_length_scan.h"
#include "core/utf8.h"
#include "files/game_file.h"
#include "files/file_access.h"
#include "files/saving.h"

#include <ostream>

namespace hueloom::cli {
namespace {

int fail(const QString& message, const CommandIo& io)
{
    io.err << "hueloom-cli: " << printableText(message.toStdString()) << '\n';
    return 1;
}

} // namespace

int runSet(std::span<const std::string> args, const CommandIo& io)
{
    const ParsedArgs parsed = parseArgs(args, {}, {}, 2);
    const os::Path path = os::pathFromArgument(parsed.positional[0]);
    const std::vector<RichChar> typed = parseMarkupOrThrow(parsed.positional[1]);
    // What typing the markup into the empty entry box leaves in the preview box.
    const RichText preview = PreviewLengthScan(typedIntoEntryBox(typed)).preview;

    const EncodedName name = NameEncoder(preview);
    GameFile file;
    const SaveOutcome outcome = setNameInFile(file, path, name.nameLineText());
    if (!outcome.written) {
        if (!file.cutSaveNotice().isEmpty())
            io.err << "hueloom-cli: " << printableText(file.cutSaveNotice().toStdString()) << '\n';
        return fail(outcome.error, io);
    }
    if (!outcome.notice.isEmpty())
        io.err << "hueloom-cli: " << printableText(outcome.notice.toStdString()) << '\n';
    if (outcome.replacedLineWithOtherKey)
        io.err << "hueloom-cli: warning: replaced the line \"" << printableText(*outcome.replacedLineWithOtherKey)
               << "\": its key is not name, but it is the last line that contains \"name=\"\n";
    if (preview.chars.size() < typed.size()) {
        const std::vector<RichChar> cut(typed.begin() + std::ptrdiff_t(preview.chars.size()), typed.end());
        io.err << "hueloom-cli: the game's length limit left out " << toMarkup(cut) << '\n';
    }
    const std::vector<RichChar> written = decodeEncodedName(name.bytes);
    if (written.empty() && !typed.empty())
        io.err << "hueloom-cli: warning: the name written is empty: no character of " << toMarkup(typed)
               << " has a name colour\n";
    printName(written, io);
    return 0;
}

int runShow(std::span<const std::string> args, const CommandIo& io)
{
    const ParsedArgs parsed = parseArgs(args, {}, {}, 1);
    const os::Path path = os::pathFromArgument(parsed.positional[0]);
    GameFile file;
    if (const std::optional<QString> error = file.LoadFromFile(path))
        return fail(*error, io);
    if (!file.cutSaveNotice().isEmpty())
        io.err << "hueloom-cli: " << printableText(file.cutSaveNotice().toStdString()) << '\n';
    const std::optional<std::string_view> encoded = lastEncodedName(file.document.buffer);
    if (!encoded)
        return fail(QStringLiteral("%1 has no line with \"name=\"").arg(displayPath(path)), io);
    printName(decodeEncodedName(*encoded), io);
    return 0;
}

} // namespace hueloom::cli
