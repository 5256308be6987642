#pragma once

#include "core/name_library.h"
#include "files/file_result.h"
#include "files/os/file_system.h"

#include <functional>

namespace hueloom {

// "Hueloom Names.txt", beside Hueloom.INI.
os::Path keptNamesFilePath();

// The kept names as the file holds them now; a missing file holds none.
// Fails as CannotOpen or TooLarge, `library` then unchanged.
FileResult readKeptNames(NameLibrary& library);

// Changes the kept names under the file's lock: `change` gets them as the
// file holds them then, possibly more than once when another copy of the
// program writes them meanwhile, and says whether it changed anything.
// Written as Hueloom.INI is, so a name another copy kept meanwhile stays;
// nothing is written for no change (NothingWritten). `after` gets the names
// as written. Fails as editPrivateText does.
using NameLibraryChange = std::function<bool(NameLibrary& library)>;
FileResult changeKeptNames(const NameLibraryChange& change, NameLibrary* after = nullptr);

} // namespace hueloom
