/*
 * Turns the outcome of a file operation into stderr lines and a bool that a command can act on at
 * once. Notices and the warning are printed before the failure check, so they appear on success
 * too.
 */
#include "cli/file_report.h"

#include "core/utf8.h"
#include "words/file_words.h"

#include <ostream>

namespace hueloom::cli {

bool report(const FileResult& result, const CommandIo& io)
{
    const words::Wording english = words::english();
    if (const std::string notices = words::noticesText(result, english); !notices.empty())
        io.err << "hueloom-cli: " << notices << '\n';
    if (const std::string warning = words::otherKeyLineText(result, english); !warning.empty())
        io.err << "hueloom-cli: warning: " << warning << '\n';
    if (!result.failed())
        return true;
    io.err << "hueloom-cli: " << words::failureText(result, english) << '\n';
    return false;
}

} // namespace hueloom::cli
