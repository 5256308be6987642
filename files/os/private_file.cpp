#include "files/os/private_file.h"

#include "files/os/beside_names.h"
#include "files/os/system_folder.h"

#include <memory>

namespace hueloom::os {

Status createPrivateFile(const Path& path, std::string_view bytes)
{
    // First: the file below is closed before its folder.
    std::unique_ptr<SystemFolder> folder;
    if (Status opened = SystemFolder::openFolder(path.has_parent_path() ? path.parent_path() : Path("."), folder);
        !opened.ok())
        return opened;
    const Path name = path.filename();

    // Unnamed until it is whole, where the system can: a kill leaves nothing.
    // Otherwise under a fresh name of ours, held, so that an open that tidies
    // takes it for a live creation.
    std::unique_ptr<WritableFile> file;
    Path partial;
    Status made = folder->createUnnamed(file);
    if (made.code == Status::Unsupported) {
        made = underFreshName([&](bool& nameInUse) {
            partial = Path(folder->freshStem(name).native() + Path(std::string(kPartialSuffix)).native());
            const Status created = folder->createHeld(partial, file);
            nameInUse = created.code == Status::NameTaken;
            return created;
        });
    }
    if (!made.ok())
        return made;
    made = file->write(bytes);
    if (made.ok())
        made = file->sync();
    // It takes the name only where no file has it, never in another's place.
    if (made.ok()) {
        made = partial.empty()                ? folder->link(*file, name)
               : folder->renamesOpenFiles() ? folder->rename(partial, name, Rename::NotReplacing)
                                              : file->rename(name);
        if (made.code == Status::NameTaken)
            made = Status::of(Status::Changed);
        else if (made.ok())
            partial.clear();
    }
    if (!made.ok()) {
        if (!partial.empty())
            file->remove();
        return made;
    }
    if (Status synced = folder->sync(); !synced.ok())
        return Status::folderNotSynced(synced.system);
    return {};
}

} // namespace hueloom::os
