/*
 * Turns a short list of paths into numbered keys of one section of the preferences text and back.
 * Reading skips gaps. Both writers hand editPreferences a function from old text to new, and
 * rememberRecentFile builds its list inside that function instead of from an earlier read.
 */
#include "files/recent_files.h"

#include "files/ini_text.h"
#include "files/os/desktop.h"
#include "files/preferences.h"

namespace hueloom {
namespace {

constexpr std::string_view kSection = "Recent Files";

std::string keyFor(int index)
{
    return "File" + std::to_string(index + 1);
}

bool isSamePath(const std::string& a, const std::string& b)
{
    return os::isSamePathText(os::pathFromArgument(a), os::pathFromArgument(b));
}

// With two files, File1 and File2 are set and File3 to File5 removed, so no entry of a longer list
// survives. One path that withIniValue turns down drops the whole edit.
std::optional<std::string> withRecentFiles(const std::string& text, const std::vector<std::string>& files)
{
    std::string edited = text;
    for (int i = 0; i < kRecentFilesKept; ++i) {
        if (std::size_t(i) >= files.size()) {
            edited = withoutIniKey(edited, kSection, keyFor(i));
            continue;
        }
        std::optional<std::string> next = withIniValue(edited, kSection, keyFor(i), files[std::size_t(i)]);
        if (!next)
            return std::nullopt;
        edited = std::move(*next);
    }
    return edited;
}

std::vector<std::string> recentFilesIn(const std::string& text)
{
    std::vector<std::string> files;
    for (int i = 0; i < kRecentFilesKept; ++i) {
        std::optional<std::string> file = iniValue(text, kSection, keyFor(i));
        if (file && !file->empty())
            files.push_back(std::move(*file));
    }
    return files;
}

} // namespace

std::vector<std::string> readRecentFiles()
{
    return recentFilesIn(readPreferencesText());
}

// `path` counts towards the limit: A B C D E with F becomes F A B C D, while with C it becomes C A
// B D E.
std::vector<std::string> withRecentFile(const std::vector<std::string>& files, const std::string& path)
{
    std::vector<std::string> recent{path};
    for (const std::string& file : files) {
        if (recent.size() < std::size_t(kRecentFilesKept) && !isSamePath(file, path))
            recent.push_back(file);
    }
    return recent;
}

FileResult writeRecentFiles(const std::vector<std::string>& files)
{
    return editPreferences([&files](const std::string& text) { return withRecentFiles(text, files); });
}

FileResult rememberRecentFile(const std::string& path)
{
    // The list is taken from the file as it stands under its lock, so that
    // another copy's latest list is the one extended.
    return editPreferences([&path](const std::string& text) {
        return withRecentFiles(text, withRecentFile(recentFilesIn(text), path));
    });
}

} // namespace hueloom
