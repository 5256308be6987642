#pragma once

// The sentences for a name the program could not read: a markup it refused,
// a line of the kept names or of a shared file; and for a name it could not
// keep. Worded at each edge as the file messages are. Text from a file shows
// its control characters as \xNN.

#include "core/markup.h"
#include "core/name_library.h"
#include "words/file_words.h"

#include <string>

namespace hueloom::words {

// "unknown tag {purple}"
std::string markupErrorText(const MarkupError& error, const Wording& wording);

// "line 5: unknown tag {purple}"
std::string unreadLineText(const UnreadLine& line, const Wording& wording);

// Why a new name was not kept: every number has been given.
std::string noNumberLeftText(const Wording& wording);

} // namespace hueloom::words
