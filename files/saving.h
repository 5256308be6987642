#pragma once

#include "files/file_result.h"
#include "files/game_file.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hueloom {

// Each returns Done once the file is written, with notices when the name
// line was added to the file, another program's changes to it were kept, or
// a line whose key is not name was replaced (read again under the file's
// lock, for a caller that could not ask); NothingWritten when there was
// nothing to say; else why nothing was written.

// Whether a save may change a file whose bytes hold a NUL. Refused, it
// writes nothing and fails as HoldsNulByte, so the caller can ask first.
// It concerns the file written over: the loaded lines, or the file's lines
// as read under its lock where they are read again.
enum class BinaryFile { Refuse, Write };

// A save refused for a NUL byte (`refusal`) still says what its hold of the
// file found in `rewrite` (a cut save finished, copies left alone); no
// other program's changes were kept, as nothing was written.
FileResult refusedAsBinary(FileResult refusal, FileResult rewrite);

// Notes on a save that placed the name line in place of `otherKeyLine`, a
// line whose key is not name, where there was one.
void noteOtherKeyLine(FileResult& result, std::optional<std::string> otherKeyLine);

// Save: the target is the path stored in the preferences file. The name
// line goes into the buffer whatever happens next; while no file was ever
// stored, nothing is written and nothing reported. The buffer is written only
// to the file its lines were loaded from: when the preferences name another
// file (their write failed after a load, or another copy of the program
// stored a different path since), nothing is written and the result says
// why, and whether a Save As has written these lines since they were loaded
// (`afterSaveAs`), as the advice differs.
FileResult saveToPreferredFile(GameFile& file, std::string_view nameLineText, bool afterSaveAs = false,
                               BinaryFile binary = BinaryFile::Refuse);

// Save As: the name line goes into the buffer before `chooseTarget` asks for
// a file; none (cancelled) writes nothing and reports nothing.
//
// Both write only once the new file is whole on disk. When the target is the
// loaded file and another program changed it since the load, they read it
// again, place the name line in it again and write that.
FileResult saveAs(GameFile& file, std::string_view nameLineText,
                  const std::function<std::optional<os::Path>()>& chooseTarget,
                  BinaryFile binary = BinaryFile::Refuse);

} // namespace hueloom
