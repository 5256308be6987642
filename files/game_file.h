#pragma once

#include "files/file_access.h"
#include "files/os/file_system.h"
#include "files/settings_document.h"

#include <QString>

#include <optional>

namespace hueloom {

// The game settings file as the window holds it: the buffer with its name
// line index, and where and which version of the file its lines came from,
// so a save can tell the loaded file from another, and notice another
// program's changes to it.
class GameFile {
public:
    SettingsDocument document;

    // Replaces the buffer by the file's lines; does not search for the name
    // line. On failure returns "Cannot open file %s" with the reason, and
    // changes nothing. A save of the file that was cut off is finished (or
    // undone) first; cutSaveNotice() then says so.
    std::optional<QString> LoadFromFile(const os::Path& path);
    std::optional<QString> LoadFromFile(const QString& path);
    // The lines of `content`, read from `path`.
    void loadContent(const os::Path& path, FileContent content);
    // What the last load or save found of an earlier save that was cut off;
    // empty when it found none.
    QString cutSaveNotice() const;
    void noteCutSave(os::CutSave cutSave) { cutSave_ = cutSave; }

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
    os::Path loadedPath_;
    os::CutSave cutSave_ = os::CutSave::None;
    std::optional<os::FileIdentity> loadedVersion_;
};

} // namespace hueloom
