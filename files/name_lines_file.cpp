/*
 * Moves name lines between memory and a text file: a read parses the bytes once they are all
 * loaded, and a write hands the text to rewriteFile, which creates a missing file.
 */
#include "files/name_lines_file.h"

#include "files/file_access.h"

namespace hueloom {

FileResult readNameLinesFile(const os::Path& path, NameLines& lines)
{
    FileContent content;
    FileResult read = readWholeFile(path, content);
    if (read.ok())
        lines = readNameLines(std::string_view(content.bytes.data(), content.bytes.size()));
    return read;
}

FileResult writeNameLinesFile(const os::Path& path, const std::string& text)
{
    return rewriteFile(path, std::nullopt, IfMissing::Create, nullptr,
                       [&text](VersionSink& sink) { return sink.write(text); });
}

} // namespace hueloom
