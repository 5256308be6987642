#pragma once

#include "core/markup.h"
#include "core/name_library.h"
#include "files/file_result.h"

#include <QString>

// The window's words for paths and for what a command on a file ran into.

// A path from the window is UTF-16; the system's own form underneath.
hueloom::os::Path pathFromText(const QString& text);
QString textFromPath(const hueloom::os::Path& path);

// A path in a message: with the system's separators, control characters and
// bytes that are not UTF-8 as \xNN.
QString shownPath(const hueloom::os::Path& path);

// One translated sentence for a failure; empty for success or a quiet nothing.
QString failureMessage(const hueloom::FileResult& result);

// The result's notices, as sentences joined by ". "; empty without any.
QString noticesMessage(const hueloom::FileResult& result);

// Why a markup was refused: "unknown tag {KoS}".
QString markupErrorMessage(const hueloom::MarkupError& error);

// A line of a names file that holds no name, and why: "line 3: unknown tag {x}".
QString unreadLineMessage(const hueloom::UnreadLine& line);

// Why a new name was not kept: every number has been given.
QString noNumberLeftMessage();
