#pragma once

// The recovery of cut_save.h for a file held open, on the seam's primitives:
// written once for every platform.

#include "files/os/file_system.h"
#include "files/os/system_file.h"

#include <vector>

namespace hueloom::os {

// Whether a save of the file held may have left anything beside `resolved`
// (its name, links followed), or where its mark leads; reads only.
bool cutSaveLeftBeside(SystemFile& held, const Path& resolved);

// With the file held locked whole: finishes or undoes a cut save from its
// copies, and removes what else earlier saves left (recoverCutSave).
Status tidyBeside(SystemFile& held, const Path& resolved, CutSave& did, std::vector<IgnoredCopy>& left);

} // namespace hueloom::os
