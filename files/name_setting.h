#pragma once

#include "files/file_result.h"
#include "files/saving.h"

#include <string_view>

namespace hueloom {

// What a script does in one step: places the name line in the file as it is
// under its lock, as a load, putNameLine and a save would, without a load
// before. The file streams from its old version to its new one in pieces of
// a fixed size, so memory does not grow with it. Done as saveAs is, with its
// notices; a NUL byte is met during the pass, before anything is committed.
FileResult setNameInFile(const os::Path& path, std::string_view nameLineText,
                         BinaryFile binary = BinaryFile::Refuse);

} // namespace hueloom
