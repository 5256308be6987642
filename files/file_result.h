#pragma once

#include "files/os/file_system.h"

#include <optional>
#include <string>
#include <vector>

namespace hueloom {

// What a command on a file ran into, as facts: which file, what went wrong
// and why, down to the system's reason. The window and the command line word
// it from one table of sentences.
struct FileResult {
    enum class What {
        Done,
        NothingWritten,   // quietly: Save As cancelled, Save with no file ever chosen
        CannotOpen,       // `path` could not be read
        CannotCreate,     // `path` could not be written
        ChangedByAnotherProgram,  // the save of `path` gave up: another program kept changing it
        // Another program wrote into `path` while it was written in place:
        // it holds neither version; the one before the save is `keptCopy`
        // (empty when it could not be kept).
        WrittenMeanwhile,
        TooLarge,         // `path` is larger than half the machine's memory
        // Save's refusals: `path` is the file Save writes to, `loaded` the
        // file the lines come from (empty when none is).
        NoFileLoaded,            // saving would replace everything in `path` with the name alone
        NotTheLoadedFile,        // the lines would replace those of `path`
        NotTheLoadedFileAfterSaveAs,  // the same, right after a Save As wrote the lines
        NoFileStored,            // Hueloom.INI (`path`) names no file
        PreferencesUnreadable,   // Hueloom.INI (`path`) cannot be read
        // Hueloom.INI (`path`) could not be written.
        PreferencesUnwritable,
        LineBreakInFileName,     // the name to store holds a line break
        // `path` holds a NUL byte, which no text settings file does; it is
        // written only when the caller says so.
        HoldsNulByte,
    };
    enum class Notice {
        CutSaveFinished,      // a save of `path` that was cut off has been finished
        CutSaveUndone,        // ... has been undone
        CutSaveLeft,          // ... was found by a look and left for the next load or save
        CutSaveLeftAsChanged, // ... and the file was written since: it is left as it is, the copies named
        NameLineAdded,        // the file had no name line: the name became its last line
        OtherProgramsChangesKept,  // another program changed the file since the load
        ReplacedLineWithOtherKey,  // `otherKeyLine` was replaced although its key is not name
    };

    What what = What::Done;
    os::Path path;
    os::Status cause;  // why, where a step below says more than `what`
    os::Path loaded;
    std::vector<Notice> notices;
    std::string otherKeyLine;
    os::Path keptCopy;
    // Copies beside the file that a load left alone, as not provably its own.
    std::vector<os::IgnoredCopy> ignoredCopies;

    bool ok() const { return what == What::Done; }
    // A failure to tell, as against success or a quiet nothing.
    bool failed() const { return what != What::Done && what != What::NothingWritten; }
    bool has(Notice notice) const;

    static FileResult failure(What what, os::Path path, os::Status cause = {});
    static FileResult nothingWritten() { return failure(What::NothingWritten, {}); }
};

} // namespace hueloom
