#pragma once

#include "files/file_result.h"

#include <string>
#include <vector>

namespace hueloom {

inline constexpr int kRecentFilesKept = 5;

// The settings files opened last, newest first, as the section "Recent
// Files" of Hueloom.INI keeps them (File1 to File5), each as UTF-8. Never
// fails.
std::vector<std::string> readRecentFiles();

// `files` with `path` in front, each file once, at most five.
std::vector<std::string> withRecentFile(const std::vector<std::string>& files, const std::string& path);

// Stores the list in its section and changes nothing else of the file, the
// section "File" least of all. Fails as writePreferredFile does, and the
// file then stays as it was.
FileResult writeRecentFiles(const std::vector<std::string>& files);

// Puts `path` in front of the list the file holds, read and written under
// the file's lock; fails as writeRecentFiles does.
FileResult rememberRecentFile(const std::string& path);

} // namespace hueloom
