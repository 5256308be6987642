/*
 * Builds failed results and looks up notices; failure() sets only what, path and cause, leaving
 * the rest at its defaults.
 */
#include "files/file_result.h"

#include <algorithm>

namespace hueloom {

bool FileResult::has(Notice notice) const
{
    return std::ranges::find(notices, notice) != notices.end();
}

FileResult FileResult::failure(What what, os::Path path, os::Status cause)
{
    FileResult result;
    result.what = what;
    result.path = std::move(path);
    result.cause = std::move(cause);
    return result;
}

} // namespace hueloom
