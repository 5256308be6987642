#pragma once

// The sentences for a name the program could not read: a markup it refused,
// a line of the kept names or of a shared file. Worded at each edge as the
// file messages are.

#include "core/markup.h"
#include "core/name_library.h"
#include "words/file_words.h"

#include <string>

namespace hueloom::words {

// "unknown tag {purple}"
std::string markupErrorText(const MarkupError& error, const Wording& wording);

// "line 5: unknown tag {purple}"
std::string unreadLineText(const UnreadLine& line, const Wording& wording);

} // namespace hueloom::words
