#include "cli/file_report.h"

#include "core/utf8.h"
#include "files/file_access.h"

#include <ostream>

namespace hueloom::cli {
namespace {

std::string withReason(std::string text, const std::string& reason)
{
    return reason.empty() ? text : text + ": " + printableText(reason);
}

// A failed command on a settings file in plain English: "Cannot open file
// game.cfg: No such file or directory".
std::string failureText(const FileResult& result)
{
    using What = FileResult::What;
    const std::string path = displayPath(result.path);
    switch (result.what) {
    case What::TooLarge:
        return "Cannot open file " + path + ": too large";
    case What::CannotCreate:
        return withReason("Cannot create file " + path, result.reason);
    case What::ChangedByAnotherProgram:
        return "Cannot create file " + path + ": another program kept changing it while it was saved";
    default:
        // The command line neither reads nor writes Hueloom.INI, so Save's
        // refusals and its failures never reach it: only a read is left.
        return withReason("Cannot open file " + path, result.reason);
    }
}

// What the result's notices say, as sentences joined by ". "; empty without
// any. A line replaced although its key is not name is a warning of its own.
std::string noticesText(const FileResult& result)
{
    using Notice = FileResult::Notice;
    std::string text;
    const auto add = [&text](const std::string& sentence) { text += (text.empty() ? "" : ". ") + sentence; };
    for (const Notice notice : result.notices) {
        switch (notice) {
        case Notice::CutSaveFinished:
            add("A save of " + displayPath(result.path) +
                " was cut off before it ended; it has been finished, and the file holds that save's name");
            break;
        case Notice::CutSaveUndone:
            add("A save of " + displayPath(result.path) +
                " was cut off before it ended; it has been undone, and the file holds what it held before");
            break;
        case Notice::NameLineAdded:
            add("The file had no line with \"name=\"; the name was added as its last line");
            break;
        case Notice::OtherProgramsChangesKept:
            add("The file was changed by another program since it was loaded; those changes were kept");
            break;
        case Notice::ReplacedLineWithOtherKey:
            break;
        }
    }
    return text;
}

} // namespace

bool report(const FileResult& result, const CommandIo& io)
{
    if (const std::string notices = noticesText(result); !notices.empty())
        io.err << "hueloom-cli: " << printableText(notices) << '\n';
    if (result.has(FileResult::Notice::ReplacedLineWithOtherKey))
        io.err << "hueloom-cli: warning: replaced the line \"" << printableText(result.otherKeyLine)
               << "\": its key is not name, but it is the last line that contains \"name=\"\n";
    if (!result.failed())
        return true;
    io.err << "hueloom-cli: " << failureText(result) << '\n';
    return false;
}

} // namespace hueloom::cli
