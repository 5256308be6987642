#include "files/rewrite.h"

#include "files/os/checksum.h"

#include <utility>

namespace hueloom {
namespace {

// A program that rewrites the file while it is saved (the game itself) is
// given this many chances before the save gives up.
constexpr int kAttempts = 5;

bool sameVersion(const std::optional<os::FileIdentity>& now, const os::FileIdentity& then)
{
    return now && os::sameVersion(*now, then);
}

// Where the system shares blocks between files, a stretch that sits in the
// new version as it sits in the old one within this size of block can share
// them rather than be written again.
constexpr std::uint64_t kShareableBlock = 4096;

// The new content into the replacement. A stretch of the held version that
// stays as it is goes as one copy of the file's bytes where the file system
// shares their blocks: the first such stretch tells. Otherwise the bytes in
// hand are written: the system's copy would only read them again.
class ReplacementSink final : public VersionSink {
public:
    ReplacementSink(os::ReplacementFile& replacement, const HeldVersion* version)
        : replacement_(replacement), version_(version)
    {
    }

    os::Status write(std::string_view produced) override
    {
        if (os::Status copied = flush(); !copied.ok())
            return copied;
        written_ += produced.size();
        return replacement_.write(produced);
    }

    os::Status copy(std::uint64_t at, std::string_view same) override
    {
        // The bytes owed to the file lie in another one.
        const bool inFile = version_ && at + same.size() <= version_->identity().size;
        if (!inFile || sharing_ == Sharing::No || (written_ + pending_.size - at) % kShareableBlock != 0)
            return write(same);
        if (pending_.size > 0 && pending_.at + pending_.size == at) {
            pending_.size += same.size();
            return {};
        }
        if (os::Status copied = flush(); !copied.ok())
            return copied;
        pending_ = {at, same.size()};
        return sharing_ == Sharing::Unknown ? flush() : os::Status();
    }

    os::Status flush()
    {
        const FileRange range = pending_;
        pending_ = {};
        if (range.size == 0)
            return {};
        written_ += range.size;
        std::uint64_t shared = 0;
        const os::Status copied = replacement_.copy(version_->file(), range.at, range.size, &shared);
        if (sharing_ == Sharing::Unknown)
            sharing_ = shared > 0 ? Sharing::Yes : Sharing::No;
        return copied;
    }

private:
    enum class Sharing { Unknown, Yes, No };

    os::ReplacementFile& replacement_;
    const HeldVersion* version_;
    FileRange pending_;
    std::uint64_t written_ = 0;  // of the new content, copies included
    Sharing sharing_ = Sharing::Unknown;
};

} // namespace

Rewrite::Rewrite(const os::Path& path, std::optional<os::FileIdentity> known, IfMissing ifMissing,
                 const Reread& reread, const ContentWriter& content, os::Reach reach)
    : path_(path), known_(std::move(known)), ifMissing_(ifMissing), reread_(reread), content_(content), reach_(reach)
{
}

RewriteOutcome Rewrite::run()
{
    if (!hold())
        return outcome_;
    for (int attempt = 0; attempt < kAttempts || (stranded_.size > 0 && attempt < kAttempts * 4); ++attempt) {
        if (!readIfAnotherVersion())
            return outcome_;
        os::ReplacementFile replacement;
        const Try tried = writeAndCommit(replacement);
        if (tried == Try::Changed) {
            if (!hold())
                return outcome_;
            continue;
        }
        if (tried == Try::Failed || !followLateWrite(replacement))
            return outcome_;
    }
    giveUp();
    return outcome_;
}

// A file that is not there yet is created; nothing can hold it before.
bool Rewrite::hold()
{
    held_ = os::InputFile();
    const os::Status opened = held_.open(path_, os::InputFile::Purpose::Save, reach_);
    if (opened.ok()) {
        if (held_.cutSave() != os::CutSave::None)
            outcome_.cutSave = held_.cutSave();
        outcome_.ignoredCopies.insert(outcome_.ignoredCopies.end(), held_.ignoredCopies().begin(),
                                      held_.ignoredCopies().end());
        return true;
    }
    if (ifMissing_ != IfMissing::Fail && !os::identityOf(path_))
        return true;
    // Only a caller that has no content yet needed the read; for the others
    // the file could not be written.
    outcome_.status = opened;
    outcome_.readFailed = !known_ && reread_;
    return false;
}

bool Rewrite::readIfAnotherVersion()
{
    if (reread_ && held_.isOpen() && (!known_ || !sameVersion(held_.identity(), *known_)))
        return rebuildFrom(held_);
    return true;
}

// The caller rebuilds its content from `file` and the bytes still owed.
bool Rewrite::rebuildFrom(os::InputFile& file)
{
    const std::optional<os::FileIdentity> identity = file.identityNow();
    if (!identity) {
        failRead(os::Status::of(os::Status::SizeUnknown));
        return false;
    }
    version_.emplace(file, *identity, stranded_.size > 0 ? &replaced_ : nullptr, stranded_);
    if (const FileResult read = reread_(*version_); !read.ok()) {
        failRead(read);
        return false;
    }
    if (known_)
        ++outcome_.otherVersions;
    known_ = *identity;
    readSum_.reset();
    return true;
}

Rewrite::Try Rewrite::writeAndCommit(os::ReplacementFile& replacement)
{
    os::Status& status = outcome_.status;
    if (status = replacement.open(path_, reach_); !status.ok())
        return Try::Failed;
    ReplacementSink sink(replacement, version_ ? &*version_ : nullptr);
    status = content_(sink);
    if (status.ok())
        status = sink.flush();
    if (status.code == os::Status::Changed)
        return Try::Changed;
    if (!status.ok())
        return Try::Failed;
    // Tells a later append to this version from a rewrite of it: taken from
    // the content's own pass where it read the file whole, in order.
    if (version_ && !readSum_) {
        readSum_ = version_->fileSum();
        if (!readSum_ && !(readSum_ = sumOf(version_->file(), version_->identity().size)))
            return Try::Failed;
    }
    status = held_.isOpen()                         ? replacement.commit(held_.identity())
             : ifMissing_ == IfMissing::CreateAlone ? replacement.commitNew()
                                                    : replacement.commit(std::nullopt);
    if (status.code == os::Status::Changed)
        return Try::Changed;
    return status.ok() ? Try::Committed : Try::Failed;
}

// After a commit: whether another try is due because a write reached the
// version it replaced after that was read.
bool Rewrite::followLateWrite(os::ReplacementFile& replacement)
{
    if (!reread_ || !held_.isOpen())
        return false;
    os::InputFile next = replacement.takeNewVersion();
    if (!next.isOpen())
        return false;
    stranded_ = {};
    theirs_.reset();
    // A program that opened the file just before the rename writes into the
    // replaced version; once it has closed it, nothing more can.
    if (held_.awaitWritersGone() == os::Writers::StillOpen) {
        outcome_.status = os::Status::of(os::Status::OldVersionStillOpen);
        outcome_.status.written = true;
        return false;
    }
    if (sameVersion(held_.identityNow(), held_.identity()))
        return false;
    // Written into the replaced version after it was read (or not told
    // apart from that): what it holds now lives only there, and this save
    // starts again from it.
    const std::optional<os::FileIdentity> late = held_.identityNow();
    if (!late) {
        failRead(os::Status::of(os::Status::SizeUnknown));
        return false;
    }
    const bool oursUntouched = sameVersion(next.identityNow(), next.identity());
    bool appendedOnly = false;
    if (!oursUntouched && readSum_ && late->size >= known_->size) {
        const std::optional<std::uint64_t> prefix = sumOf(held_, known_->size);
        if (!prefix)
            return false;
        appendedOnly = *prefix == *readSum_;
    }
    replaced_ = std::move(held_);
    held_ = std::move(next);
    if (oursUntouched) {
        theirs_ = FileRange{0, late->size};
        if (!rebuildFrom(replaced_))
            return false;
        known_ = held_.identity();
        return true;
    }
    if (appendedOnly) {
        // Both were written to: an append to the old one still follows
        // whatever the new one holds by now.
        stranded_ = {known_->size, late->size - known_->size};
        return rebuildFrom(held_);
    }
    outcome_.status = os::Status::of(os::Status::ChangedDuringSave);
    return false;
}

std::optional<std::uint64_t> Rewrite::sumOf(os::InputFile& file, std::uint64_t size)
{
    os::Checksum sum;
    const os::Status read = readRange(file, {0, size}, [&sum](std::string_view piece) {
        sum.add(piece);
        return true;
    });
    if (!read.ok()) {
        failRead(read);
        return std::nullopt;
    }
    return sum.value();
}

// Theirs again, unchanged: the file must not keep ours over it.
void Rewrite::putTheirsBack()
{
    os::ReplacementFile replacement;
    if (!theirs_ || !replacement.open(path_, reach_).ok())
        return;
    os::Status written;
    const os::Status read = readRange(replaced_, *theirs_, [&](std::string_view piece) {
        written = replacement.write(piece);
        return written.ok();
    });
    if (read.ok() && written.ok())
        replacement.commit(held_.identity());
}

void Rewrite::giveUp()
{
    putTheirsBack();
    if (stranded_.size == 0) {
        outcome_.status = os::Status::of(os::Status::Changed);
    } else {
        outcome_.status = os::Status::of(os::Status::KeptChanging);
        outcome_.status.lost = stranded_.size;
    }
}

void Rewrite::failRead(const FileResult& read)
{
    outcome_.status = read.cause;
    outcome_.readFailed = true;
    outcome_.tooLarge = read.what == FileResult::What::TooLarge;
}

void Rewrite::failRead(const os::Status& status)
{
    outcome_.status = status;
    outcome_.readFailed = true;
}

} // namespace hueloom
