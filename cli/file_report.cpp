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
    case What::WrittenMeanwhile:
        return "Not saved whole: another program wrote into " + path +
               " while it was saved, so it holds neither version" +
               (result.keptCopy.empty() ? std::string()
                                        : "; what it held before the save is kept in " + displayPath(result.keptCopy));
    default:
        // The command line neither reads nor writes Hueloom.INI, so Save's
        // refusals and its failures never reach it: only a read is left.
        return withReason("Cannot open file " + path, result.reason);
    }
}

std::string copyFaultText(os::CopyFault fault)
{
    using Fault = os::CopyFault;
    switch (fault) {
    case Fault::None:
    case Fault::Missing:
        return {};
    case Fault::NotRegular:
        return "it is not a regular file";
    case Fault::Unreadable:
        return "it cannot be read";
    case Fault::OtherNames:
        return "it has other names";
    case Fault::OthersMayWrite:
        return "other users may change it";
    case Fault::ForeignOwner:
        return "another user owns it";
    case Fault::ForAnotherFile:
        return "it was made for another file";
    case Fault::NotWhole:
        return "it is not whole";
    }
    return {};
}

// What the result's notices say, as sentences joined by ". "; empty without
// any. A line replaced although its key is not name is a warning of its own.
std::string noticesText(const FileResult& result)
{
    using Notice = FileResult::Notice;
    std::string text;
    const auto add = [&text](const std::string& sentence) { text += (text.empty() ? "" : ". ") + sentence; };
    for (const os::IgnoredCopy& copy : result.ignoredCopies)
        add("A copy beside " + displayPath(result.path) + " was left alone, as it may not be a copy of this file: " +
            displayPath(copy.path) + " (" + copyFaultText(copy.why) + ")");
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
        case Notice::CutSaveLeft:
            add("A save of " + displayPath(result.path) +
                " was cut off before it ended; the next save or load of it finishes it");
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
