#pragma once

// The one table of sentences for what a command on a file ran into, keyed by
// the facts files/ reports. Each edge words a result through it: the command
// line in English, the window in the player's language.

#include "files/file_result.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace hueloom::words {

// The context of the sentences' translations.
inline constexpr const char* kContext = "FileMessages";

struct Wording {
    // A sentence of the table in the reader's language; `count` is the
    // number a plural form depends on, or -1. The English as it stands by
    // default.
    std::function<std::string(const char* english, int count)> translate;
    // A path as the edge shows it.
    std::function<std::string(const os::Path& path)> showPath;
};

// `text` with %1 to %9 replaced by `args`, in one pass, so that an
// argument's own % signs stay as they are.
std::string fill(const std::string& text, std::initializer_list<std::string> args);

// The command line's: English, and paths as displayPath() shows them.
Wording english();

// Why a command failed, as one sentence; empty for success and for a quiet
// nothing written.
std::string failureText(const FileResult& result, const Wording& wording);
// The result's notices, and the copies a load left alone, as sentences
// joined by ". "; empty without any.
std::string noticesText(const FileResult& result, const Wording& wording);
// The warning that a line whose key is not name was replaced, as the
// last line that contains "name="; empty where none was.
std::string otherKeyLineText(const FileResult& result, const Wording& wording);
// Why a step below failed, as a clause ("another program keeps it open for
// writing"); the system's own words where they say it all.
std::string causeText(const os::Status& cause, const Wording& wording);

} // namespace hueloom::words
