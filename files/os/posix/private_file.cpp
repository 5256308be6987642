/*
 * Creates a file readable by its user alone, giving it its final name only when the content is
 * written and synced, and never over an existing file. placeOf opens the parent folder, and the
 * later steps name files relative to that descriptor. The bytes go into an unnamed file or, where
 * that is not possible, into a locked one from createNamed. A failed sync of the folder is
 * reported although the file is already in place.
 */
#include "files/os/private_file.h"

#include "files/os/beside_names.h"
#include "files/os/posix/beside_target.h"
#include "files/os/posix/posix_support.h"

#include <fcntl.h>
#include <sys/file.h>


namespace hueloom::os {
namespace {

struct Place {
    posix::Descriptor folder;
    std::string name;
};

Status placeOf(const Path& path, Place& place)
{
    // A bare name such as "notes" has no parent path and belongs to the working folder.
    const Path parent = path.has_parent_path() ? path.parent_path() : Path(".");
    place.folder = posix::Descriptor(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!place.folder.valid())
        return posix::failure(errno);
    place.name = path.filename().string();
    return {};
}

// Locked at once, so that an open that tidies sees a live creation as one.
Status createNamed(const Place& place, posix::Descriptor& file, std::string& partialName)
{
    return underFreshName([&](bool& nameInUse) {
        partialName = posix::newStem(place.name) + std::string(kPartialSuffix);
        file = posix::Descriptor(::openat(place.folder.get(), partialName.c_str(),
                                          O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.valid() && ::flock(file.get(), LOCK_EX) == 0)
            return Status{};
        // Saved first, as the unlink and the close below can change errno.
        const int error = errno;
        // Only a name already taken is reported as in use; a file that was created but could not
        // be locked is removed again.
        nameInUse = !file.valid() && error == EEXIST;
        if (file.valid())
            ::unlinkat(place.folder.get(), partialName.c_str(), 0);
        file = {};
        partialName.clear();
        return posix::failure(error);
    });
}

} // namespace

Status createPrivateFile(const Path& path, std::string_view bytes)
{
    Place place;
    if (Status found = placeOf(path, place); !found.ok())
        return found;
    // Unnamed until linked whole: a kill leaves nothing behind.
    std::string partialName;
    posix::Descriptor file;
    // Without /proc an unnamed file could not be linked later, so none is made.
    if (::access("/proc/self/fd", X_OK) == 0)
        file = posix::Descriptor(::openat(place.folder.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (!file.valid()) {
        if (Status created = createNamed(place, file, partialName); !created.ok())
            return created;
    }
    Status made = posix::writeAll(file.get(), bytes);
    // Synced before the name exists, so that a crash cannot leave the name on content that never
    // reached the disk.
    if (made.ok() && ::fsync(file.get()) != 0)
        made = posix::failure(errno);
    // A link never replaces a name that exists, which a rename would.
    if (made.ok()) {
        // The /proc entry is a symbolic link, and AT_SYMLINK_FOLLOW makes the new name lead to the
        // open file instead of to that link.
        const int linked =
            partialName.empty()
                ? ::linkat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(file.get())).c_str(), place.folder.get(),
                           place.name.c_str(), AT_SYMLINK_FOLLOW)
                : ::linkat(place.folder.get(), partialName.c_str(), place.folder.get(), place.name.c_str(), 0);
        // A file system without hard links (FAT) may still rename without
        // replacing.
        if (linked != 0 && !partialName.empty() && (errno == EPERM || errno == EOPNOTSUPP) &&
            ::renameat2(place.folder.get(), partialName.c_str(), place.folder.get(), place.name.c_str(),
                        RENAME_NOREPLACE) == 0)
            partialName.clear();
        else if (linked != 0)
            made = errno == EEXIST ? Status::of(Status::Changed) : posix::failure(errno);
    }
    // After a link the file has two names and the partial one goes; after a failure it goes too.
    // The rename has already used it up.
    if (!partialName.empty())
        ::unlinkat(place.folder.get(), partialName.c_str(), 0);
    if (made.ok() && ::fsync(place.folder.get()) != 0)
        made = posix::folderNotSynced(errno);
    return made;
}

} // namespace hueloom::os
