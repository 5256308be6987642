#pragma once

#include "files/game_file.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hueloom {

struct SaveOutcome {
    bool written = false;
    QString error;   // why nothing or not all was written; empty when none
    // After a write: the name line was added to the file, or another
    // program's changes to it were kept. Empty when neither.
    QString notice;
    // The line read again under the file's lock and replaced although its
    // key is not name ("servername=..."), for a caller that could not ask.
    std::optional<std::string> replacedLineWithOtherKey;
};

// Save: the target is the path stored in the preferences file. The name
// line goes into the buffer whatever happens next; with "ERROR" stored
// nothing is written and nothing reported. The buffer is written only to
// the file its lines were loaded from: when the preferences name another
// file (their write failed after a load, or another copy of the program
// stored a different path since), nothing is written and the error says why,
// with advice that fits: `afterSaveAs` when a Save As has written these
// lines since they were loaded.
SaveOutcome saveToPreferredFile(GameFile& file, std::string_view nameLineText, bool afterSaveAs = false);

// Save As: the name line goes into the buffer before `chooseTarget` asks for
// a file; none (cancelled) writes nothing and reports nothing.
//
// Both write only once the new file is whole on disk. When the target is the
// loaded file and another program changed it since the load, they read it
// again, place the name line in it again and write that.
SaveOutcome saveAs(GameFile& file, std::string_view nameLineText,
                   const std::function<std::optional<os::Path>()>& chooseTarget);

// What a script does in one step: reads the file under its lock, places the
// name line in it and writes it, without a load before.
SaveOutcome setNameInFile(GameFile& file, const os::Path& path, std::string_view nameLineText);

} // namespace hueloom
