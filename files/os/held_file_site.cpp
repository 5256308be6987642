/*
 * Gives the recovery of a cut save its view of a file held open and of the copies beside it. Each
 * of the two functions at the end builds a site for a single call and hands it to the recovery
 * code. Questions about a copy split its full path into folder and name and go through one cache
 * of opened folders. Questions about the target go to the held handle or to facts taken at
 * construction.
 */
#include "files/os/held_file_site.h"

#include "files/os/copy_through.h"
#include "files/os/cut_save.h"
#include "files/os/system_folder.h"

#include <map>

namespace hueloom::os {
namespace {

class ReadableFile final : public CutSaveSite::Readable {
public:
    explicit ReadableFile(SystemFile& file) : file_(file) {}
    explicit ReadableFile(std::unique_ptr<SystemFile> owned) : owned_(std::move(owned)), file_(*owned_) {}

    std::optional<std::size_t> readAt(std::uint64_t at, char* into, std::size_t size) override
    {
        std::size_t got = 0;
        if (!file_.readAt(at, into, size, got).ok())
            return std::nullopt;
        return got;
    }
    SystemFile& file() { return file_; }

private:
    // Must stay declared before file_: members are initialised in this order, and the owning
    // constructor binds file_ to *owned_. It stays null for a borrowed file, which must then
    // outlive this object.
    std::unique_ptr<SystemFile> owned_;
    SystemFile& file_;
};

// The file held, read and written through handles of its own, and the
// copies found by full path, each in its folder as the seam opens it.
class HeldFileSite final : public CutSaveSite {
public:
    HeldFileSite(SystemFile& held, Path resolved) : held_(held), resolved_(std::move(resolved)), readable_(held)
    {
        // Taken once: find compares owners, and takeContent identities, with the file as it was
        // here.
        held_.look(target_);
        held_.generation(generation_);
    }

    Mark readMark(std::string& stemPath) override
    {
        Path stem;
        const Status read = held_.readMark(stem);
        if (read.ok()) {
            stemPath = stem.string();
            return Mark::Present;
        }
        // A failure other than a missing mark is not reported as Absent, so a read error does not
        // pass for an unmarked file.
        return read.code == Status::NoSuchEntry ? Mark::Absent : Mark::Unsupported;
    }
    bool removeMark() override
    {
        const Status removed = held_.removeMark();
        // Where marks are unsupported there is none to remove, which counts as done. Elsewhere the
        // removal counts only once it is synced.
        return removed.code == Status::Unsupported || (removed.ok() && held_.sync().ok());
    }
    std::uint64_t fileNumber() override { return target_.identity.file; }
    std::uint64_t generation() override { return generation_; }
    Readable& file() override { return readable_; }
    std::uint64_t fileSize() override
    {
        FileIdentity now;
        // Asked afresh, since takeContent can change the length.
        return held_.identify(now).ok() ? now.size : UINT64_MAX;
    }
    Path ourPrefixBeside() override
    {
        SystemFolder* folder = folderOf(resolved_.parent_path());
        return folder ? resolved_.parent_path() / folder->prefixFor(resolved_.filename()) : Path();
    }

    std::vector<Path> entriesStartingWith(const Path& prefix) override
    {
        std::vector<Path> names;
        SystemFolder* folder = folderOf(prefix.parent_path());
        // A folder that cannot be listed holds nothing we can find.
        if (!folder || !folder->list(prefix.filename(), names).ok())
            return {};
        // The parent is put back because find, remove and heldByLiveSave split a full path again.
        for (Path& name : names)
            name = prefix.parent_path() / name;
        return names;
    }

    bool heldByLiveSave(const Path& copy) override
    {
        SystemFolder* folder = folderOf(copy.parent_path());
        bool held = false;
        return folder && folder->isHeld(copy.filename(), held).ok() && held;
    }

    // Facts of the file opened where it is a regular one, so that they are
    // the facts of what is read.
    Found find(const Path& copy) override
    {
        Found found;
        SystemFolder* folder = folderOf(copy.parent_path());
        FolderEntry entry;
        if (!folder)
            return found;
        if (!folder->look(copy.filename(), entry).ok()) {
            found.present = true;  // there, but the system does not describe it
            return found;
        }
        if (!entry.exists)
            return found;
        found.present = true;
        // A link or a non-regular entry is never opened, so its file stays null. If opening or the
        // second look fails, the facts of the first look remain, also without a file.
        if (entry.regular && !entry.link) {
            std::unique_ptr<SystemFile> file;
            FolderEntry opened;
            if (folder->openToRead(copy.filename(), file).ok() && file->look(opened).ok()) {
                entry = opened;
                found.file = std::make_unique<ReadableFile>(std::move(file));
            }
        }
        found.facts.regular = entry.regular && !entry.link;
        found.facts.links = entry.links;
        found.facts.othersMayWrite = entry.othersMayWrite;
        found.facts.trustedOwner = entry.ownedByUser || entry.ownedByRoot || entry.owner == target_.owner;
        found.size = entry.identity.size;
        return found;
    }

    // Written through a handle of its own on the very file held, whichever
    // name led to it.
    Status takeContent(Readable& copy, std::uint64_t length) override
    {
        std::unique_ptr<WritableFile> writable;
        if (Status opened = held_.openToWrite(resolved_, writable); !opened.ok())
            return opened;
        FileIdentity now;
        // The file was opened by name, which may by now lead to another file; this stops before
        // the first byte is written to it.
        if (!writable->identify(now).ok() || !sameFile(now, target_.identity))
            return Status::of(Status::ReplacedWhileOpened);
        // The cast holds because both file() and find give out ReadableFile objects.
        SystemFile& from = static_cast<ReadableFile&>(copy).file();
        std::uint64_t copied = 0;
        const Status filled = copyThrough(
            [&from](std::uint64_t at, char* into, std::size_t size, std::size_t& got) {
                return from.readAt(at, into, size, got);
            },
            0, length, [&writable](std::uint64_t at, std::string_view bytes) { return writable->writeAt(at, bytes); },
            nullptr, copied);
        if (!filled.ok())
            return filled;
        // Cuts off what remains of longer old content: with 100 bytes in the target and 60 copied,
        // bytes 60 to 99 go. A failed copy returns earlier and leaves the length uncut.
        if (Status cut = writable->truncate(copied); !cut.ok())
            return cut;
        return writable->sync();
    }

    bool remove(const Path& copy) override
    {
        SystemFolder* folder = folderOf(copy.parent_path());
        return folder && folder->remove(copy.filename()).ok();
    }
    bool syncFolderOf(const Path& copy) override
    {
        SystemFolder* folder = folderOf(copy.parent_path());
        return folder && folder->sync().ok();
    }

private:
    SystemFile& held_;
    Path resolved_;
    ReadableFile readable_;
    FolderEntry target_;
    std::uint64_t generation_ = 0;
    std::map<Path, std::unique_ptr<SystemFolder>> folders_;

    // Null where the folder cannot be opened.
    SystemFolder* folderOf(const Path& path)
    {
        // A new entry starts null and stays so if opening fails, so a folder is tried once per
        // site, and two copies in one folder share a handle.
        auto [at, added] = folders_.try_emplace(path);
        if (added && !SystemFolder::openFolder(path, at->second).ok())
            at->second.reset();
        return at->second.get();
    }
};

} // namespace

bool cutSaveLeftBeside(SystemFile& held, const Path& resolved)
{
    HeldFileSite site(held, resolved);
    return cutSaveLeftBehind(site);
}

Status tidyBeside(SystemFile& held, const Path& resolved, CutSave& did, std::vector<IgnoredCopy>& left)
{
    // A new site reads the target's facts and opens the folders again, as the caller may have let
    // go of the lock since cutSaveLeftBeside.
    HeldFileSite site(held, resolved);
    return recoverCutSave(site, did, left);
}

} // namespace hueloom::os
