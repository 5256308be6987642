/*
 * Keeps a name library in a text file in the folder of the preferences file. Reads parse the whole
 * file, and changes parse, alter and write it back inside one editPrivateText call.
 */
#include "files/kept_names.h"

#include "files/os/desktop.h"
#include "files/preferences.h"
#include "files/private_text.h"

namespace hueloom {
namespace {

constexpr std::string_view kFileName = "Hueloom Names.txt";

} // namespace

os::Path keptNamesFilePath()
{
    return preferencesFilePath().parent_path() / kFileName;
}

FileResult readKeptNames(NameLibrary& library)
{
    const os::Path path = keptNamesFilePath();
    std::string text;
    FileResult read = readPrivateText(path, text);
    // No names kept yet is no failure.
    if (!read.ok() && !os::nameExists(path))
        read = {};
    if (read.ok())
        library = NameLibrary::fromText(text);
    return read;
}

FileResult changeKeptNames(const NameLibraryChange& change, NameLibrary* after)
{
    NameLibrary changed;
    FileResult result = editPrivateText(keptNamesFilePath(), [&](const std::string& text) -> std::optional<std::string> {
        // Parsed anew on each call, so a repeated try starts from the file's current names and not
        // from the previous try's result.
        changed = NameLibrary::fromText(text);
        if (!change(changed))
            return std::nullopt;
        return changed.text();
    });
    // Filled whatever the result, so a caller checks the result before relying on it.
    if (after)
        *after = std::move(changed);
    return result;
}

} // namespace hueloom
