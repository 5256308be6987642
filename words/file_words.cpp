/*
 * Words the outcome of a file command: a result or a status goes in by reference, a string comes
 * out, and nothing is kept between calls. The public functions that word a result wrap the
 * caller's Wording in a Sentences, which translates an English pattern first and fills its %1 to
 * %9 afterwards. A status code becomes a clause, causeSentence may set it behind the remark that
 * the new version is in place, and failureText places it in a sentence of its own. An empty string
 * means that there is nothing to say, and the code along this path tests for it.
 */
#include "words/file_words.h"

#include "core/utf8.h"
#include "files/file_access.h"
#include "files/os/lock_wait.h"

#include <initializer_list>

// Marks a sentence for Qt's translation tool, which finds it by this name,
// and leaves it as it is: the translation happens at the edge.
#define QT_TRANSLATE_NOOP(context, text) text
// The same for a sentence with %n, which needs plural forms in the translation. The tool reads the
// source text, so the sentence has to stand inside the macro as a literal; the context is dropped
// when the code is compiled.
#define QT_TRANSLATE_N_NOOP(context, text) text

namespace hueloom::words {

// Copies each argument straight into the output, so inserted text is not scanned again: "%1: %2"
// with the arguments "a%2" and "b" gives "a%2: b". A placeholder may occur twice or out of order,
// which a translation needs when its word order differs.
std::string fill(const std::string& text, std::initializer_list<std::string> args)
{
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // NUL stands in for the byte after the last one, so a % at the very end is copied as it is
        // and nothing past the text is read.
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        // '2' gives 1, the second argument. A byte below '1' wraps to a huge index, which goes
        // unused because the digit tests below come first.
        const std::size_t index = std::size_t(next - '1');
        // One digit counts, so "%12" is argument 1 followed by a 2. A placeholder without an
        // argument fails the size test and stays in the text, as %n does.
        if (text[at] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            out += *(args.begin() + index);
            // Moves onto the digit, and the loop's own step then passes it; without this the digit
            // would be copied after the argument.
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}

namespace {

// Binds a Wording so that the functions below can write say(sentence, {arguments}). It holds a
// reference and no copy, so the Wording has to outlive it; the public functions make one just for
// the length of their own call.
class Sentences {
public:
    explicit Sentences(const Wording& wording) : wording_(wording) {}

    std::string operator()(const char* english, std::initializer_list<std::string> args = {}) const
    {
        return fill(wording_.translate(english, -1), args);
    }
    // The count goes to translate alone, which has to put it in place of %n, since fill does not
    // know that mark. As the arguments come in later, a "%n" inside one, such as a program's name,
    // stays as it is.
    std::string counted(const char* english, int count, std::initializer_list<std::string> args = {}) const
    {
        return fill(wording_.translate(english, count), args);
    }
    std::string path(const os::Path& path) const { return wording_.showPath(path); }

private:
    const Wording& wording_;
};

// Gives the reason that stands in brackets after a copy's path, in causeClause and in noticesText.
std::string copyFaultText(os::CopyFault fault, const Sentences& say)
{
    using Fault = os::CopyFault;
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::Missing:
        return say(QT_TRANSLATE_NOOP("FileMessages", "it is missing"));
    case Fault::NotRegular:
        return say(QT_TRANSLATE_NOOP("FileMessages", "it is not a regular file"));
    case Fault::Unreadable:
        return say(QT_TRANSLATE_NOOP("FileMessages", "it cannot be read"));
    case Fault::OtherNames:
        return say(QT_TRANSLATE_NOOP("FileMessages", "it has other names"));
    case Fault::OthersMayWrite:
        return say(QT_TRANSLATE_NOOP("FileMessages", "other users may change it"));
    case Fault::ForeignOwner:
        return say(QT_TRANSLATE_NOOP("FileMessages", "another user owns it"));
    case Fault::ForAnotherFile:
        return say(QT_TRANSLATE_NOOP("FileMessages", "it was made for another file"));
    case Fault::NotWhole:
        return say(QT_TRANSLATE_NOOP("FileMessages", "it is not whole"));
    case Fault::FileChangedSince:
        return {};  // told with the notice it belongs to
    }
    // Reached by a value that no case names. As the switch has no default label, a compiler that
    // checks switches over enums can point out an enumerator added without a sentence.
    return {};
}

// Picks one of three sentences by how much is known of the holder: nothing, its process number, or
// the number and the program's name.
std::string lockHeldText(const os::LockHolder& holder, const Sentences& say)
{
    // The number told is the length of the wait, not a time measured on the holder. The cast cuts
    // off fractions: a wait of 2500 ms would read as 2 seconds.
    const int seconds = int(std::chrono::duration_cast<std::chrono::seconds>(os::lockWait()).count());
    // A pid of 0 means that the holder is not known. This test comes first, so a program name
    // without a pid is not shown.
    if (holder.pid == 0)
        return say.counted(QT_TRANSLATE_N_NOOP("FileMessages", "another program has held its lock for %n seconds"),
                           seconds);
    if (holder.program.empty())
        return say.counted(QT_TRANSLATE_N_NOOP("FileMessages", "process %1 has held its lock for %n seconds"),
                           seconds, {std::to_string(holder.pid)});
    return say.counted(QT_TRANSLATE_N_NOOP("FileMessages", "process %1 (%2) has held its lock for %n seconds"),
                       seconds, {std::to_string(holder.pid), printableText(holder.program)});
}

// Words the cause alone; whether the new version is in place is added by causeSentence. The
// clauses written here start in lower case and carry no full stop, as they may end up behind a
// colon or a "but".
std::string causeClause(const os::Status& cause, const Sentences& say)
{
    using Code = os::Status::Code;
    const std::string system = printableText(cause.system);
    switch (cause.code) {
    case Code::Ok:
        return {};
    // The system's message is the whole clause here. If it is empty the clause is too, and
    // failureText then uses its shorter sentence for CannotOpen and CannotCreate.
    case Code::Failed:
    case Code::NameTaken:
    case Code::NoSuchEntry:
    case Code::Unsupported:
        return system;
    case Code::NotRegular:
        return say(QT_TRANSLATE_NOOP("FileMessages", "not a regular file"));
    case Code::Changed:
        return say(QT_TRANSLATE_NOOP("FileMessages", "another program changed it meanwhile"));
    case Code::ReplacedWhileOpened:
        return say(QT_TRANSLATE_NOOP("FileMessages", "it was replaced again and again while it was opened"));
    case Code::WrittenMeanwhile:
        return say(QT_TRANSLATE_NOOP("FileMessages", "another program wrote into it while it was saved"));
    case Code::KeptOpenForWriting:
        return say(QT_TRANSLATE_NOOP("FileMessages", "another program keeps it open for writing"));
    case Code::LockHeld:
        return lockHeldText(cause.holder, say);
    case Code::CutSaveLeft:
        return say(QT_TRANSLATE_NOOP("FileMessages", "a save of it was cut off"));
    // The arguments go in pairs: path with pathFault, then otherPath with otherPathFault. Each
    // pair has to stay together, or a copy would be given the other one's fault.
    case Code::CutSaveUntrusted:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "a save of it was cut off, and no copy it kept can be trusted: %1 (%2), %3 (%4)"),
                   {say.path(cause.path), copyFaultText(cause.pathFault, say), say.path(cause.otherPath),
                    copyFaultText(cause.otherPathFault, say)});
    case Code::CutSaveNoCopies:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "a save of it was cut off, and the mark it left names no copies of ours: %1"),
                   {say.path(cause.path)});
    // What cause.path points to changes with the code: here it is the copy with the old version,
    // under NewContentKept the one with the new content, under CleanUpLeft what is still to be
    // removed.
    case Code::CutSaveNotUndone:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "a save of it was cut off and could not be undone (%1); its old version is whole "
                                     "in %2"),
                   {system, say.path(cause.path)});
    // path has the old content and otherPath the new; swapped, the sentence would send the reader
    // to the wrong version.
    case Code::CopiesKept:
        return say(QT_TRANSLATE_NOOP("FileMessages", "%1; the old content is whole in %2, the new in %3"),
                   {system, say.path(cause.path), say.path(cause.otherPath)});
    case Code::NewContentKept:
        return say(QT_TRANSLATE_NOOP("FileMessages", "%1; the new content is whole in %2"),
                   {system, say.path(cause.path)});
    case Code::TheirsKept:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "another program put its own version in place during the save, and it could not "
                                     "be put back (%1): it is kept in %2"),
                   {system, say.path(cause.path)});
    case Code::FolderNotSynced:
        return say(QT_TRANSLATE_NOOP("FileMessages", "its folder could not be synced: %1"), {system});
    case Code::CleanUpLeft:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "what the save left beside it, %1, could not be removed; it is harmless, and the "
                                     "next load of the file removes it"),
                   {say.path(cause.path)});
    // "The old one" gets its meaning from the words causeSentence sets in front when written is
    // true: "the new version is in place, but another program still has the old one open for
    // writing".
    case Code::OldVersionStillOpen:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "another program still has the old one open for writing, and what it writes "
                                     "there now is lost"));
    case Code::ChangedDuringSave:
        return say(QT_TRANSLATE_NOOP("FileMessages", "another program changed it while it was saved"));
    // The number of lost bytes goes in as %1 and not as %n, so translate gets -1 and chooses no
    // plural form by it.
    case Code::KeptChanging:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "another program kept changing it while it was saved, and the bytes it wrote "
                                     "into a version the save replaced are lost (%1 in all)"),
                   {std::to_string(cause.lost)});
    case Code::ChangingWhileRead:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "another program holds its lock, and it kept changing while it was read"));
    case Code::ContentNotProduced:
        return say(QT_TRANSLATE_NOOP("FileMessages", "the content could not be produced"));
    case Code::SizeUnknown:
        return say(QT_TRANSLATE_NOOP("FileMessages", "its size cannot be told"));
    case Code::TooLarge:
        return say(QT_TRANSLATE_NOOP("FileMessages", "too large"));
    case Code::InodeFlagNotCopied:
        return say(QT_TRANSLATE_NOOP("FileMessages", "an inode flag could not be copied"));
    case Code::SetIdBitsWouldBeLost:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "its set-user-ID or set-group-ID bits would be lost: this user may not set them"));
    case Code::SetIdBitsNotGivenBack:
        return say(QT_TRANSLATE_NOOP("FileMessages", "its set-user-ID or set-group-ID bits could not be given back"));
    // Linux keeps file capabilities in an extended attribute that takes a privilege to write,
    // which is why the sentence speaks of what this user may set.
    case Code::CapabilitiesWouldBeLost:
        return say(QT_TRANSLATE_NOOP("FileMessages", "its file capabilities would be lost: this user may not set them"));
    case Code::AttributesUnreadable:
        return say(QT_TRANSLATE_NOOP("FileMessages", "not every attribute could be read"));
    case Code::OwnerNotGiven:
        return say(QT_TRANSLATE_NOOP("FileMessages", "the owner, group or mode could not be given"));
    // This case and the next two are worded for the program's own files and name the program,
    // unlike the similar faults of a copy in copyFaultText.
    case Code::OwnFileIsLink:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "it is a link, and Hueloom's own files are never reached through one"));
    case Code::OwnFileHasOtherNames:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "it has other names (hard links), and Hueloom's own files must have none"));
    case Code::OwnFileOwnedByOther:
        return say(QT_TRANSLATE_NOOP("FileMessages", "another user owns it, and Hueloom uses only your own files"));
    }
    return {};
}

std::string causeSentence(const os::Status& cause, const Sentences& say)
{
    const std::string clause = causeClause(cause, say);
    // An empty clause is returned as it is, so a written status with nothing to tell, such as Ok,
    // does not yield a sentence that breaks off after "but". Otherwise a written FolderNotSynced
    // reads "the new version is in place, but its folder could not be synced: " and the system's
    // message.
    if (!cause.written || clause.empty())
        return clause;
    return say(QT_TRANSLATE_NOOP("FileMessages", "the new version is in place, but %1"), {clause});
}

} // namespace

// Neither function captures anything, so the Wording returned depends on no object that could be
// gone when it is called.
Wording english()
{
    return {[](const char* text, int count) {
                std::string english(text);
                // Replaces the first %n only: with a count of 5, "for %n seconds" becomes "for 5
                // seconds", and 0 is shown as well. At -1 the sentence comes back unchanged. %1 to
                // %9 are left for fill.
                if (const std::size_t at = english.find("%n"); count >= 0 && at != std::string::npos)
                    english.replace(at, 2, std::to_string(count));
                return english;
            },
            [](const os::Path& path) { return displayPath(path); }};
}

std::string causeText(const os::Status& cause, const Wording& wording)
{
    // The temporary Sentences lives until causeSentence has returned its string, so the reference
    // inside it holds long enough.
    return causeSentence(cause, Sentences(wording));
}

// Words the pieces that several sentences share, then picks the sentence by result.what. The cause
// shows up just in the cases that pass it on; the others have a sentence that already tells the
// reason.
std::string failureText(const FileResult& result, const Wording& wording)
{
    using What = FileResult::What;
    const Sentences say(wording);
    const std::string path = say.path(result.path);
    // Worded before the switch, so showPath gets an empty path when result.loaded is empty and has
    // to cope with one. The test for a missing path further down looks at result.loaded itself,
    // not at this text.
    const std::string loaded = say.path(result.loaded);
    const std::string cause = causeSentence(result.cause, say);
    // The name without its folders, for the two cases that tell of a failed write to the
    // preferences.
    const std::string iniName = say.path(result.path.filename());
    switch (result.what) {
    case What::Done:
    case What::NothingWritten:
        return {};
    // The colon belongs to the longer sentence, so an empty cause needs a pattern of its own. Two
    // whole sentences also leave the translator free to order the parts.
    case What::CannotOpen:
        return cause.empty() ? say(QT_TRANSLATE_NOOP("FileMessages", "Cannot open file %1"), {path})
                             : say(QT_TRANSLATE_NOOP("FileMessages", "Cannot open file %1: %2"), {path, cause});
    case What::TooLarge:
        return say(QT_TRANSLATE_NOOP("FileMessages", "Cannot open file %1: too large"), {path});
    case What::CannotCreate:
        return cause.empty() ? say(QT_TRANSLATE_NOOP("FileMessages", "Cannot create file %1"), {path})
                             : say(QT_TRANSLATE_NOOP("FileMessages", "Cannot create file %1: %2"), {path, cause});
    case What::ChangedByAnotherProgram:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "Cannot create file %1: another program kept changing it while it was saved"),
                   {path});
    case What::WrittenMeanwhile:
        // An empty keptCopy means that there is no copy to point to, so the sentence ends without
        // naming one.
        if (result.keptCopy.empty())
            return say(QT_TRANSLATE_NOOP("FileMessages",
                                         "Not saved whole: another program wrote into %1 while it was saved, so it "
                                         "holds neither version"),
                       {path});
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "Not saved whole: another program wrote into %1 while it was saved, so it holds "
                                     "neither version; what it held before the save is kept in %2"),
                   {path, say.path(result.keptCopy)});
    case What::NoFileLoaded:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "Not saved: no settings file is open, and saving would replace everything in %1 "
                                     "with the name alone. Open the game's settings file with File > Open first"),
                   {path});
    // The advice names the command that helps: right after a Save As,
    // another Save As does not.
    case What::NotTheLoadedFile:
        // %1 and %2 each occur twice here, and fill puts the same argument in at both places.
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "Not saved: Save writes to %1, but the settings you are saving come from %2, and "
                                     "they would replace those of %1. To save into %2, choose it with File > Save As"),
                   {path, loaded});
    case What::NotTheLoadedFileAfterSaveAs:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "Not saved: Save writes to %1, but the settings you are saving come from %2, and "
                                     "they would replace those of %1. To make Save write to a file, open that file "
                                     "with File > Open"),
                   {path, loaded});
    // Here, and under PreferencesUnreadable, path is the file that stores where Save writes, not
    // the target of the save. loaded is the file the settings came from, offered as the one to
    // choose.
    case What::NoFileStored:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "Not saved: Save writes to the file that %1 names, and it names none. To save "
                                     "into %2, choose it with File > Save As"),
                   {path, loaded});
    case What::PreferencesUnreadable:
        // With no loaded file there is none to suggest, so the advice about Save As is left out.
        if (result.loaded.empty())
            return say(QT_TRANSLATE_NOOP("FileMessages",
                                         "Not saved: Save writes to the file that %1 names, and it cannot be read: %2"),
                       {path, cause});
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "Not saved: Save writes to the file that %1 names, and it cannot be read: %2. To "
                                     "save into %3, choose it with File > Save As"),
                   {path, cause, loaded});
    case What::PreferencesUnwritable:
        return say(QT_TRANSLATE_NOOP("FileMessages", "Unable to write to %1: %2"), {iniName, cause});
    case What::LineBreakInFileName:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "Unable to write to %1: a file name with a line break cannot be stored"),
                   {iniName});
    // Tells what saving does to such a file and, unlike the refusals above, does not begin with
    // "Not saved".
    case What::HoldsNulByte:
        return say(QT_TRANSLATE_NOOP("FileMessages",
                                     "%1 holds a NUL byte, which no text settings file does, so it may not be a "
                                     "settings file: saving writes the name into it and rewrites its line breaks"),
                   {path});
    }
    return {};
}

// Tells the ignored copies first, then the notices in the order the result lists them.
std::string noticesText(const FileResult& result, const Wording& wording)
{
    using Notice = FileResult::Notice;
    const Sentences say(wording);
    std::string text;
    // Sets ". " before each sentence but the first, so A and B give "A. B", with no full stop at
    // the end. Sentences passed in should therefore not bring their own.
    const auto add = [&text](const std::string& sentence) { text += (text.empty() ? "" : ". ") + sentence; };
    for (const os::IgnoredCopy& copy : result.ignoredCopies)
        if (copy.why != os::CopyFault::FileChangedSince)
            add(say(QT_TRANSLATE_NOOP("FileMessages",
                                  "A copy beside %1 was left alone, as it may not be a copy of this file: %2 (%3)"),
                    {say.path(result.path), say.path(copy.path), copyFaultText(copy.why, say)}));
    for (const Notice notice : result.notices) {
        switch (notice) {
        case Notice::CutSaveFinished:
            add(say(QT_TRANSLATE_NOOP("FileMessages",
                                      "A save of %1 was cut off before it ended; it has been finished, and the file "
                                      "holds that save's name"),
                    {say.path(result.path)}));
            break;
        case Notice::CutSaveUndone:
            add(say(QT_TRANSLATE_NOOP("FileMessages",
                                      "A save of %1 was cut off before it ended; it has been undone, and the file holds "
                                      "what it held before"),
                    {say.path(result.path)}));
            break;
        case Notice::CutSaveLeft:
            add(say(QT_TRANSLATE_NOOP("FileMessages",
                                      "A save of %1 was cut off before it ended; the next save or load of it finishes "
                                      "it"),
                    {say.path(result.path)}));
            break;
        case Notice::CutSaveLeftAsChanged:
            add(say(QT_TRANSLATE_NOOP("FileMessages",
                                      "A save of %1 was cut off before it ended, and the file is not what that cut "
                                      "left: another program may have written it since, so it was left as it is"),
                    {say.path(result.path)}));
            // Has to follow the sentence just added, as "That save's copy" refers back to it. Each
            // held-back copy gets a sentence of its own.
            for (const os::IgnoredCopy& copy : result.ignoredCopies)
                if (copy.why == os::CopyFault::FileChangedSince)
                    add(say(QT_TRANSLATE_NOOP("FileMessages", "That save's copy %1 is kept; the next load of the "
                                                              "file removes it"),
                            {say.path(copy.path)}));
            break;
        case Notice::NameLineAdded:
            add(say(QT_TRANSLATE_NOOP("FileMessages",
                                      "The file had no line with \"name=\"; the name was added as its last line")));
            break;
        case Notice::OtherProgramsChangesKept:
            add(say(QT_TRANSLATE_NOOP("FileMessages",
                                      "The file was changed by another program since it was loaded; those changes were "
                                      "kept")));
            break;
        case Notice::ReplacedLineWithOtherKey:
            break;  // a warning of its own
        }
    }
    return text;
}

std::string otherKeyLineText(const FileResult& result, const Wording& wording)
{
    // The notice decides, not whether otherKeyLine is empty: a line left in the result without the
    // notice gives no warning.
    if (!result.has(FileResult::Notice::ReplacedLineWithOtherKey))
        return {};
    // The line comes from a file, so printableText takes it before it goes in. A "%1" within the
    // line stays as it is, since fill does not scan its arguments.
    return Sentences(wording)(QT_TRANSLATE_NOOP("FileMessages",
                                                "replaced the line \"%1\": its key is not name, but it is the last "
                                                "line that contains \"name=\""),
                              {printableText(result.otherKeyLine)});
}

} // namespace hueloom::words
