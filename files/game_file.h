#pragma once

#include "files/file_access.h"
#include "files/file_result.h"
#include "files/os/file_system.h"
#include "files/settings_document.h"

#include <optional>
#include <string_view>

namespace hueloom {

// The game settings file as the window holds it: the buffer with its name
// line index, and where and which version of the file its lines came from,
// so a save can tell the loaded file from another, and notice another
// program's changes to it.
class GameFile {
public:
    // Replaces the lines by the file's and finds the name line in them. On
    // failure (CannotOpen, TooLarge) changes nothing. A save of the file that
    // was cut off is finished (or undone) first; a notice says so.
    FileResult LoadFromFile(const os::Path& path);
    // The lines of `content`, read from `path`, with their name line found.
    void loadContent(const os::Path& path, FileContent content);

    const SettingsDocument& document() const { return document_; }
    NamePlacement putNameLine(std::string_view nameLineText) { return document_.putNameLine(nameLineText); }
    bool takeNameLineAddedUnwritten() { return document_.takeNameLineAddedUnwritten(); }

    // Empty while the buffer holds no file's lines.
    const os::Path& loadedPath() const { return loadedPath_; }
    const std::optional<os::FileIdentity>& loadedVersion() const { return loadedVersion_; }

    // Whether `target` is the file the lines came from, by name or, through
    // another name or link, by identity.
    bool isLoadedFile(const os::Path& target) const;

    // The loaded file was just written by us: its new version is the one
    // the lines belong to.
    void noteSaved();

private:
    SettingsDocument document_;
    os::Path loadedPath_;
    std::optional<os::FileIdentity> loadedVersion_;
};

} // namespace hueloom
