#include "files/os/beside_names.h"
#include "files/os/checksum.h"
#include "files/os/copy_through.h"
#include "files/os/file_system.h"
#include "files/os/lock_wait.h"
#include "files/os/system_folder.h"
#include "files/os/write_in_place.h"

#include <functional>
#include <vector>

namespace hueloom::os {
namespace {

Path withSuffix(Path stem, std::string_view suffix)
{
    stem += std::string(suffix);
    return stem;
}

Path withoutSuffix(const Path& name, std::string_view suffix)
{
    const auto& text = name.native();
    return Path(text.substr(0, text.size() - suffix.size()));
}

ReadAt readerOf(WritableFile& file)
{
    return [&file](std::uint64_t at, char* into, std::size_t size, std::size_t& got) {
        return file.readAt(at, into, size, got);
    };
}

} // namespace

struct ReplacementFile::Impl {
    std::unique_ptr<SystemFolder> folder;  // first: the files below are closed before it
    Path resolved;
    Path name;  // of the target within its folder
    FolderEntry existing;
    std::unique_ptr<CapturedMetadata> kept;  // of the existing target

    std::unique_ptr<WritableFile> next;  // the new version, or its copy for an in-place write
    Path nextName;                       // empty while the new version has no name
    bool inPlace = false;
    std::unique_ptr<WritableFile> target;  // for an in-place write
    bool committed = false;
    bool keepCopies = false;  // the only whole versions left after a failure
    Checksum nextSum;         // of the content written, for its copy's trailer
    std::uint64_t nextLength = 0;
    std::uint64_t notWrittenBack = 0;  // bytes written since the disk was last asked to take them
    std::optional<FileIdentity> expected;  // the version the new content came from

    Path pathOf(const Path& entry) const { return resolved.parent_path() / entry; }
    void writeBehind(std::uint64_t written);
    Status createNext(bool mayBeUnnamed);
    Status nameNext(const std::function<Status(const Path&)>& make);
    Status keepMetadata(bool own);
    Status awaitWritersGone();
    Status putInPlace(bool mustBeNew);
    Status replaceTarget();
    Status removeExchanged();
    Status writeInPlace();
    void discardNext();

    class InPlace;
};

// Held at once until the save ends (or the process does): the hold tells a
// later open that a live save owns the file, and a renamed new version stays
// held against other saves while this one finishes. Unnamed where the system
// can, until just before the rename: a kill then leaves nothing.
Status ReplacementFile::Impl::createNext(bool mayBeUnnamed)
{
    if (mayBeUnnamed) {
        if (Status made = folder->createUnnamed(next); made.code != Status::Unsupported)
            return made;
    }
    return nameNext([&](const Path& fresh) { return folder->createHeld(fresh, next); });
}

// Gives the new version a fresh partial name beside the target: `make`
// makes a file of that name, or answers NameTaken.
Status ReplacementFile::Impl::nameNext(const std::function<Status(const Path&)>& make)
{
    return underFreshName([&](bool& nameInUse) {
        const Path fresh = withSuffix(folder->freshStem(name), kPartialSuffix);
        Status made = make(fresh);
        nameInUse = made.code == Status::NameTaken;
        if (made.ok())
            nextName = fresh;
        return made;
    });
}

// The new version takes the target's metadata, or, where it cannot, the
// content is written in place instead. So is an own file where a
// replacement leaves the name empty for a moment: another copy of the
// program waiting to edit it would take the empty name.
Status ReplacementFile::Impl::keepMetadata(bool own)
{
    if (!existing.exists)
        return next->applyBeforeContent(nullptr);
    if (Status read = folder->captureMetadata(name, kept); !read.ok())
        return read;
    if (!sameFile(kept->identity, existing.identity))
        return Status::of(Status::Changed);
    const bool nameMayEmpty = own && folder->replacingEmptiesTheName();
    if (existing.links == 1 && !nameMayEmpty && next->applyBeforeContent(kept.get()).ok())
        return {};

    inPlace = true;
    if (Status opened = folder->openExisting(name, target); !opened.ok())
        return opened;
    FileIdentity now;
    if (Status identified = target->identify(now); !identified.ok())
        return identified;
    if (!sameFile(now, existing.identity))
        return Status::of(Status::Changed);
    // The copy is a plain file of ours, under a name it can be renamed from.
    discardNext();
    return createNext(false);
}

void ReplacementFile::Impl::discardNext()
{
    if (next)
        next->remove();
    else if (!nextName.empty())
        folder->remove(nextName);  // closed before its rename
    next.reset();
    nextName.clear();
}

// What a program writes into the old version after the rename is lost to
// the file: one that has it open for writing is waited for first.
Status ReplacementFile::Impl::awaitWritersGone()
{
    if (!folder->replacesUnderWriters())
        return {};
    std::unique_ptr<SystemFile> old;
    const Status opened = folder->openToRead(name, old);
    if (opened.code == Status::NoSuchEntry)
        return {};  // gone: the identity check says so
    if (!opened.ok())
        return opened;
    if (os::awaitWritersGone([&] { return old->writersNow(); }) == Writers::StillOpen)
        return Status::of(Status::KeptOpenForWriting);
    return {};
}

// The exchange put our version in the file's place and the one it replaced
// under our name: that must be the version this save read. Another one,
// renamed over the file meanwhile, is put back, and the save starts again
// from it.
Status ReplacementFile::Impl::removeExchanged()
{
    FolderEntry out;
    const Status looked = folder->look(nextName, out);
    if (!looked.ok() || !out.exists || (expected && !sameVersion(out.identity, *expected))) {
        if (Status back = folder->rename(nextName, name, Rename::Exchanging); !back.ok()) {
            // Ours stays in place; theirs keeps our name, and nothing of
            // this save may remove it.
            Status stuck = Status::because(Status::TheirsKept, back.system);
            stuck.path = pathOf(nextName);
            stuck.written = true;
            nextName.clear();
            committed = true;
            return stuck;
        }
        return Status::of(Status::Changed);
    }
    if (Status removed = folder->remove(nextName); !removed.ok() && removed.code != Status::NoSuchEntry) {
        // Ours is in place; what it replaced is a leftover for the next open.
        Status left = Status::of(Status::CleanUpLeft, pathOf(nextName));
        left.written = true;
        nextName.clear();
        committed = true;
        return left;
    }
    return {};
}

// No file to exchange with, or no exchange on this file system: there a
// version renamed over the file at this instant is replaced unseen.
Status ReplacementFile::Impl::replaceTarget()
{
    const Status replaced = folder->rename(nextName, name, Rename::Replacing);
    if (replaced.ok())
        return {};
    // A replacement may fail with the old file moved away and the new one
    // still under its own name, or find no file to replace: the new one goes
    // in by a plain move, or stays whole for the player.
    FolderEntry now;
    if (!folder->look(name, now).ok() || now.exists)
        return replaced;
    if (Status moved = folder->rename(nextName, name, Rename::NotReplacing); !moved.ok()) {
        keepCopies = true;
        Status kept = Status::because(Status::NewContentKept, moved.system);
        kept.path = pathOf(nextName);
        return kept;
    }
    return {};
}

Status ReplacementFile::Impl::putInPlace(bool mustBeNew)
{
    if (nextName.empty()) {
        if (Status linked = nameNext([&](const Path& fresh) { return folder->link(*next, fresh); }); !linked.ok())
            return linked;
    }
    if (!folder->renamesOpenFiles()) {
        const Status closed = next->close();
        next.reset();
        if (!closed.ok())
            return closed;
    }
    if (mustBeNew) {
        const Status put = folder->rename(nextName, name, Rename::NotReplacing);
        if (put.code == Status::NameTaken)
            return Status::of(Status::Changed);
        if (!put.ok())
            return put;
    } else if (Status put = folder->rename(nextName, name, Rename::Exchanging); put.ok()) {
        if (Status out = removeExchanged(); !out.ok())
            return out;
    } else if (put.code != Status::Unsupported && put.code != Status::NoSuchEntry) {
        return put;
    } else if (Status replaced = replaceTarget(); !replaced.ok()) {
        return replaced;
    }
    nextName.clear();
    committed = true;
    if (Status synced = folder->sync(); !synced.ok())
        return Status::folderNotSynced(synced.system);
    return {};
}

// The steps of a write in place. The mark, where the file system keeps
// one, is on the target itself and holds the copies' full path, so an open
// through any of the target's names finds them; elsewhere both copies'
// names present mark the target as being written.
class ReplacementFile::Impl::InPlace final : public InPlaceSite {
public:
    explicit InPlace(ReplacementFile::Impl& d)
        : d_(d), stem_(withoutSuffix(d.nextName, kPartialSuffix)), newName_(withSuffix(stem_, kNewCopySuffix)),
          oldName_(withSuffix(stem_, kOldCopySuffix))
    {
    }

    Status identifyTarget(CopyTrailer& trailer) override
    {
        FileIdentity identity;
        if (Status identified = d_.target->identify(identity); !identified.ok())
            return identified;
        trailer.file = identity.file;
        return d_.target->generation(trailer.generation);
    }
    Status sealNewCopy(const CopyTrailer& trailer) override
    {
        if (Status ended = appendTrailer(*d_.next, trailer); !ended.ok())
            return ended;
        if (Status renamed = d_.next->rename(newName_); !renamed.ok())
            return renamed;
        d_.nextName = newName_;
        return {};
    }
    Status copyTargetToOld(Checksum& sum, std::uint64_t& length) override
    {
        if (Status created = d_.folder->createHeld(withSuffix(oldName_, kPartialSuffix), old_); !created.ok())
            return created;
        WritableFile& old = *old_;
        return copyThrough(readerOf(*d_.target), 0, UINT64_MAX,
                           [&old](std::uint64_t at, std::string_view bytes) { return old.writeAt(at, bytes); }, &sum,
                           length);
    }
    Status sealOldCopy(const CopyTrailer& trailer) override
    {
        if (Status ended = appendTrailer(*old_, trailer); !ended.ok())
            return ended;
        if (Status renamed = old_->rename(oldName_); !renamed.ok())
            return renamed;
        return d_.folder->sync();
    }
    Status markTarget() override
    {
        const Status marked = d_.target->setMark(d_.pathOf(stem_));
        if (marked.code == Status::Unsupported)
            return {};  // without marks the two copies beside the name stand for one
        return marked.ok() ? d_.target->sync() : marked;
    }
    bool unmarkTarget() override
    {
        const Status removed = d_.target->removeMark();
        return removed.code == Status::Unsupported || (removed.ok() && d_.target->sync().ok());
    }
    bool targetIs(const FileIdentity& expected) override
    {
        FileIdentity now;
        return d_.target->identify(now).ok() && sameVersion(now, expected);
    }
    Status fillTarget(InPlaceCopy from, std::uint64_t length) override
    {
        WritableFile& target = *d_.target;
        if (Status cut = target.truncate(length); !cut.ok())
            return cut;
        std::uint64_t copied = 0;
        const Status filled = copyThrough(
            readerOf(from == InPlaceCopy::New ? *d_.next : *old_), 0, length,
            [&target](std::uint64_t at, std::string_view bytes) { return target.writeAt(at, bytes); }, nullptr,
            copied);
        return filled.ok() ? target.sync() : filled;
    }
    Status restoreTargetBits() override { return d_.target->applyAfterContent(*d_.kept); }
    std::optional<std::uint64_t> targetSize() override
    {
        FileIdentity now;
        if (!d_.target->identify(now).ok())
            return std::nullopt;
        return now.size;
    }
    Path keepOldCopy(std::uint64_t length) override
    {
        const Path keptName = withSuffix(stem_, kKeptCopySuffix);
        const bool kept = old_->truncate(length).ok() && old_->sync().ok() && old_->rename(keptName).ok() &&
                          d_.folder->sync().ok();
        if (!kept)
            return {};
        old_.reset();
        return d_.pathOf(keptName);
    }
    bool removeCopy(InPlaceCopy copy) override
    {
        if (copy == InPlaceCopy::New) {
            d_.discardNext();
            return true;
        }
        if (!old_)
            return true;
        const Status removed = old_->remove();
        old_.reset();
        return removed.ok() || removed.code == Status::NoSuchEntry;
    }
    Status syncFolder() override
    {
        const Status synced = d_.folder->sync();
        return synced.ok() ? synced : Status::folderNotSynced(synced.system);
    }
    Path copyPath(InPlaceCopy copy) override { return d_.pathOf(copy == InPlaceCopy::New ? newName_ : oldName_); }

private:
    ReplacementFile::Impl& d_;
    Path stem_;
    Path newName_;
    Path oldName_;
    std::unique_ptr<WritableFile> old_;

    static Status appendTrailer(WritableFile& copy, const CopyTrailer& trailer)
    {
        const auto bytes = trailer.encode();
        if (Status written = copy.writeAt(trailer.length, std::string_view(bytes.data(), bytes.size()));
            !written.ok())
            return written;
        return copy.sync();
    }
};

Status ReplacementFile::Impl::writeInPlace()
{
    InPlace site(*this);
    InPlaceEnd end;
    const Status status = os::writeInPlace(site, nextLength, nextSum.value(), expected, end);
    committed = end.written;
    keepCopies = end.keepCopies;
    return status;
}

ReplacementFile::ReplacementFile() : impl_(std::make_unique<Impl>()) {}

ReplacementFile::~ReplacementFile()
{
    if (impl_->folder && !impl_->committed && !impl_->keepCopies)
        impl_->discardNext();
}

Status ReplacementFile::open(const Path& target, Reach reach)
{
    Impl& d = *impl_;
    const bool own = reach == Reach::OwnFile;
    if (Status opened = SystemFolder::open(target, reach, d.resolved, d.folder); !opened.ok())
        return opened;
    d.name = d.resolved.filename();
    if (Status looked = d.folder->look(d.name, d.existing); !looked.ok())
        return looked;
    if (d.existing.exists) {
        if (own && d.existing.link)
            return Status::of(Status::OwnFileIsLink);
        if (own && d.existing.links != 1)
            return Status::of(Status::OwnFileHasOtherNames);
        if (own && !d.existing.ownedByUser)
            return Status::of(Status::OwnFileOwnedByOther);
        if (!d.existing.regular)
            return Status::of(Status::NotRegular);
        // Replacing needs only the folder's permission; a file that this
        // user may not write stays as it is all the same.
        if (Status writable = d.folder->checkWritable(d.name); !writable.ok())
            return writable;
    }
    if (Status created = d.createNext(true); !created.ok())
        return created;
    return d.keepMetadata(own);
}

// A large file's bytes go to the disk while the rest is produced, rather
// than all at once when the commit syncs it.
void ReplacementFile::Impl::writeBehind(std::uint64_t written)
{
    constexpr std::uint64_t kWriteBehind = 8 << 20;
    notWrittenBack += written;
    if (notWrittenBack < kWriteBehind)
        return;
    notWrittenBack = 0;
    next->startWriteBack();  // a hint: the commit's sync still reports what failed
}

Status ReplacementFile::write(std::string_view bytes)
{
    Impl& d = *impl_;
    if (d.inPlace) {
        d.nextSum.add(bytes);
        d.nextLength += bytes.size();
    }
    if (Status written = d.next->write(bytes); !written.ok())
        return written;
    d.writeBehind(bytes.size());
    return {};
}

Status ReplacementFile::copy(InputFile& from, std::uint64_t at, std::uint64_t length, std::uint64_t* shared)
{
    Impl& d = *impl_;
    std::uint64_t copied = 0;
    std::uint64_t sharedHere = 0;
    // The copy for a write in place is summed for its trailer, so its bytes
    // pass through here, as do those the system does not copy.
    Status status = d.inPlace ? Status::of(Status::Unsupported)
                              : d.next->copyRange(from.systemFile(), at, length, copied, sharedHere);
    if (!d.inPlace)
        d.writeBehind(copied - sharedHere);
    if (status.code == Status::Unsupported) {
        std::uint64_t passed = 0;
        status = copyThrough(
            [&from](std::uint64_t offset, char* into, std::size_t size, std::size_t& got) {
                return from.readAt(offset, into, size, got);
            },
            at + copied, length - copied, [this](std::uint64_t, std::string_view bytes) { return write(bytes); },
            nullptr, passed);
        copied += passed;
    }
    if (shared)
        *shared = sharedHere;
    if (!status.ok())
        return status;
    // The range was there when the caller looked.
    return copied == length ? Status{} : Status::of(Status::Changed);
}

Status ReplacementFile::commit(const std::optional<FileIdentity>& expected)
{
    Impl& d = *impl_;
    // A copy for a write in place is synced once its trailer is on.
    if (!d.inPlace) {
        if (d.kept) {
            if (Status restored = d.next->applyAfterContent(*d.kept); !restored.ok())
                return restored;
        }
        if (Status synced = d.next->sync(); !synced.ok())
            return synced;
    }
    if (expected) {
        if (!d.inPlace) {
            if (Status alone = d.awaitWritersGone(); !alone.ok())
                return alone;
        }
        FolderEntry now;
        if (Status looked = d.folder->look(d.name, now); !looked.ok())
            return looked;
        if (!now.exists || now.identity != *expected)
            return Status::of(Status::Changed);
    }
    d.expected = expected;
    return d.inPlace ? d.writeInPlace() : d.putInPlace(false);
}

Status ReplacementFile::commitNew()
{
    Impl& d = *impl_;
    if (d.existing.exists)
        return Status::of(Status::Changed);
    if (Status synced = d.next->sync(); !synced.ok())
        return synced;
    return d.putInPlace(true);
}

InputFile ReplacementFile::takeNewVersion()
{
    Impl& d = *impl_;
    if (!d.committed || d.inPlace || !d.next)
        return {};
    std::unique_ptr<SystemFile> held;
    FileIdentity identity;
    if (!d.next->handOver(held).ok() || !held->identify(identity).ok())
        return {};
    d.next.reset();
    return InputFile::adopt(std::move(held), identity);
}

} // namespace hueloom::os
