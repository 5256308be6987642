#include "files/file_access.h"

#include "core/utf8.h"
#include "files/os/cut_save.h"
#include "files/os/lock_wait.h"
#include "files/os/program.h"

#include <algorithm>
#include <new>
#include <thread>
#include <utility>

namespace hueloom {
namespace {

// Room past the size the file reported, so that the read which finds the
// end needs no larger block; files that grow or report no size get one.
constexpr std::size_t kReadAhead = 64 * 1024;

// Two of the coarsest steps of a file's times on the systems we run on
// (Windows counts in 15.6 ms ticks), with room to spare.
constexpr std::chrono::nanoseconds kFileClockTick = std::chrono::milliseconds(50);
constexpr auto kUnprovenReadPause = std::chrono::milliseconds(20);

// A program that rewrites the file while it is saved (the game itself) is
// given this many chances before the save gives up.
constexpr int kAttempts = 5;

void noteCutSave(os::CutSave cutSave, const std::vector<os::IgnoredCopy>& ignored, FileResult& result)
{
    if (cutSave == os::CutSave::Finished)
        result.notices.push_back(FileResult::Notice::CutSaveFinished);
    else if (cutSave == os::CutSave::Undone)
        result.notices.push_back(FileResult::Notice::CutSaveUndone);
    else if (cutSave == os::CutSave::Left)
        result.notices.push_back(FileResult::Notice::CutSaveLeft);
    else if (cutSave == os::CutSave::LeftAsChanged)
        result.notices.push_back(FileResult::Notice::CutSaveLeftAsChanged);
    for (const os::IgnoredCopy& copy : ignored)
        if (std::ranges::find(result.ignoredCopies, copy) == result.ignoredCopies.end())
            result.ignoredCopies.push_back(copy);
}

} // namespace

// A read without the lock proves itself: the file the same before and after,
// and last changed well before the first look: the system's file times
// advance once per clock tick, so a write just after the look could leave
// them as they were. A read it cannot prove is made again
// until the lock's deadline.
FileResult readProven(const os::Path& path, const FileReader& read, os::InputFile::Purpose purpose, os::Reach reach)
{
    const os::Deadline deadline = os::lockDeadline();
    while (true) {
        const std::int64_t firstLook = os::fileClockNow();
        os::InputFile file;
        if (const os::Status opened = file.open(path, purpose, reach); !opened.ok()) {
            FileResult failed = FileResult::failure(FileResult::What::CannotOpen, path, opened);
            noteCutSave(file.cutSave(), {}, failed);
            return failed;
        }
        const os::FileIdentity before = file.identity();
        FileResult result = read(file);
        result.path = path;
        const bool proven = file.isLocked() ||
                            (file.identityNow() == before && before.changed < firstLook - kFileClockTick.count());
        if (!result.ok() || proven) {
            noteCutSave(file.cutSave(), file.ignoredCopies(), result);
            return result;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return FileResult::failure(FileResult::What::CannotOpen, path, os::Status::of(os::Status::ChangingWhileRead));
        std::this_thread::sleep_for(kUnprovenReadPause);
    }
}

FileResult readWholeFile(const os::Path& path, FileContent& content, os::InputFile::Purpose purpose,
                         os::Reach reach)
{
    FileContent read;
    FileResult result = readProven(path, [&](os::InputFile& file) { return readWholeFile(file, read); }, purpose, reach);
    if (result.ok())
        content = std::move(read);
    return result;
}

std::uint64_t loadLimit()
{
    return os::physicalMemory() / 2;
}

FileResult readWholeFile(os::InputFile& file, FileContent& content)
{
    using What = FileResult::What;
    if (const os::Status rewound = file.rewind(); !rewound.ok())
        return FileResult::failure(What::CannotOpen, {}, rewound);
    const std::optional<os::FileIdentity> identity = file.identityNow();
    if (!identity)
        return FileResult::failure(What::CannotOpen, {}, os::Status::of(os::Status::SizeUnknown));
    const std::uint64_t limit = loadLimit();
    const FileResult tooLarge = FileResult::failure(What::TooLarge, {}, os::Status::of(os::Status::TooLarge));
    if (identity->size > limit)
        return tooLarge;
    try {
        FileContent read{GameBuffer::Bytes(std::size_t(identity->size) + kReadAhead), *identity};
        GameBuffer::Bytes& bytes = read.bytes;
        std::size_t filled = 0;
        while (true) {
            if (filled == bytes.size()) {
                if (filled >= limit)
                    return tooLarge;
                bytes.resize(std::min<std::uint64_t>(bytes.size() * 2, limit));
            }
            std::size_t got = 0;
            if (const os::Status read = file.read(bytes.data() + filled, bytes.size() - filled, got); !read.ok())
                return FileResult::failure(What::CannotOpen, {}, read);
            if (got == 0)
                break;
            filled += got;
        }
        bytes.resize(filled);
        content = std::move(read);
        return {};
    } catch (const std::bad_alloc&) {
        return tooLarge;
    }
}

namespace {

// How far a rewrite got, before it is told as a FileResult.
struct Rewrite {
    os::Status status;
    bool readFailed = false;  // the file could not be read, rather than written
    bool tooLarge = false;    // ... because it is too large
    os::CutSave cutSave = os::CutSave::None;
    std::vector<os::IgnoredCopy> ignoredCopies;
    int otherVersions = 0;  // versions of another program read after `known`
};

FileResult resultOf(const Rewrite& rewrite, const os::Path& path)
{
    using What = FileResult::What;
    FileResult result;
    if (rewrite.tooLarge)
        result = FileResult::failure(What::TooLarge, path, rewrite.status);
    else if (rewrite.readFailed)
        result = FileResult::failure(What::CannotOpen, path, rewrite.status);
    else if (rewrite.status.code == os::Status::Changed)
        result = FileResult::failure(What::ChangedByAnotherProgram, path, rewrite.status);
    else if (rewrite.status.code == os::Status::WrittenMeanwhile) {
        result = FileResult::failure(What::WrittenMeanwhile, path, rewrite.status);
        result.keptCopy = rewrite.status.path;
    }
    else if (!rewrite.status.ok())
        result = FileResult::failure(What::CannotCreate, path, rewrite.status);
    else if (rewrite.otherVersions > 0)
        result.notices.push_back(FileResult::Notice::OtherProgramsChangesKept);
    noteCutSave(rewrite.cutSave, rewrite.ignoredCopies, result);
    return result;
}

bool sameVersion(const std::optional<os::FileIdentity>& now, const os::FileIdentity& then)
{
    return now && os::sameVersion(*now, then);
}

Rewrite rewriteSteps(const os::Path& path, std::optional<os::FileIdentity> known, IfMissing ifMissing,
                     const Reread& reread, const ContentWriter& content, os::Reach reach)
{
    Rewrite result;
    os::InputFile held;
    // A file that is not there yet is created; nothing can hold it before.
    const auto hold = [&] {
        held = os::InputFile();
        const os::Status opened = held.open(path, os::InputFile::Purpose::Save, reach);
        if (opened.ok() && held.cutSave() != os::CutSave::None)
            result.cutSave = held.cutSave();
        if (opened.ok())
            result.ignoredCopies.insert(result.ignoredCopies.end(), held.ignoredCopies().begin(),
                                        held.ignoredCopies().end());
        if (opened.ok() || (ifMissing != IfMissing::Fail && !os::identityOf(path)))
            return true;
        // Only a caller that has no content yet needed the read; for the
        // others the file could not be written.
        result.status = opened;
        result.readFailed = !known && reread;
        return false;
    };
    const auto failRead = [&](const FileResult& read) {
        result.status = read.cause;
        result.readFailed = true;
        result.tooLarge = read.what == FileResult::What::TooLarge;
    };
    // Bytes another program appended to a version this save replaced, which
    // the file at the path lacks until a save that holds them succeeds.
    std::string stranded;
    // Of the version last read here: tells an append to it from a rewrite.
    std::optional<std::uint64_t> readSum;
    const auto rebuildFrom = [&](FileContent bytes) {
        if (known)
            ++result.otherVersions;
        known = bytes.identity;
        os::Checksum sum;
        sum.add(std::string_view(bytes.bytes.data(), bytes.bytes.size()));
        readSum = sum.value();
        bytes.bytes.insert(bytes.bytes.end(), stranded.begin(), stranded.end());
        reread(std::move(bytes));
    };
    const auto readAgain = [&](os::InputFile& file) {
        FileContent bytes;
        if (const FileResult read = readWholeFile(file, bytes); !read.ok()) {
            failRead(read);
            return false;
        }
        rebuildFrom(std::move(bytes));
        return true;
    };
    if (!hold())
        return result;
    // Another program's version that a save of ours replaced: put back if
    // the tries run out, so the file is never left with ours over theirs.
    std::optional<GameBuffer::Bytes> theirs;
    // Bytes read from a replaced version are owed to the file: the tries go
    // on for them a while longer.
    for (int attempt = 0; attempt < kAttempts || (!stranded.empty() && attempt < kAttempts * 4); ++attempt) {
        if (reread && held.isOpen() && (!known || !sameVersion(held.identity(), *known)) &&
            !readAgain(held))
            return result;
        os::ReplacementFile replacement;
        if (result.status = replacement.open(path, reach); !result.status.ok())
            return result;
        const bool whole = content([&](std::string_view piece) {
            result.status = replacement.write(piece);
            return result.status.ok();
        });
        if (!whole) {
            if (result.status.ok())
                result.status = os::Status::of(os::Status::ContentNotProduced);
            return result;
        }
        result.status = held.isOpen()                        ? replacement.commit(held.identity())
                        : ifMissing == IfMissing::CreateAlone ? replacement.commitNew()
                                                              : replacement.commit(std::nullopt);
        if (result.status.code == os::Status::Changed) {
            if (!hold())
                return result;
            continue;
        }
        if (!result.status.ok() || !reread || !held.isOpen())
            return result;
        os::InputFile next = replacement.takeNewVersion();
        if (!next.isOpen())
            return result;
        stranded.clear();
        theirs.reset();
        // A program that opened the file just before the rename writes into
        // the replaced version; once it has closed it, nothing more can.
        if (held.awaitWritersGone() == os::Writers::StillOpen) {
            result.status = os::Status::of(os::Status::OldVersionStillOpen);
            result.status.written = true;
            return result;
        }
        if (sameVersion(held.identityNow(), held.identity()))
            return result;
        // Written into the replaced version after it was read: what it holds
        // now lives only there, and this save starts again from it.
        FileContent replaced;
        if (const FileResult read = readWholeFile(held, replaced); !read.ok()) {
            failRead(read);
            return result;
        }
        const GameBuffer::Bytes& late = replaced.bytes;
        const bool oursUntouched = sameVersion(next.identityNow(), next.identity());
        os::Checksum prefix;
        if (late.size() >= known->size)
            prefix.add(std::string_view(late.data(), std::size_t(known->size)));
        const bool appendedOnly = readSum && late.size() >= known->size && prefix.value() == *readSum;
        held = std::move(next);
        if (oursUntouched) {
            theirs = late;
            rebuildFrom(std::move(replaced));
            known = held.identity();
        } else if (appendedOnly) {
            // Both were written to: an append to the old one still follows
            // whatever the new one holds by now.
            stranded.assign(late.begin() + std::ptrdiff_t(known->size), late.end());
            if (!readAgain(held))
                return result;
        } else {
            result.status = os::Status::of(os::Status::ChangedDuringSave);
            return result;
        }
    }
    if (theirs) {
        // Theirs again, unchanged: the file must not keep ours over it.
        os::ReplacementFile replacement;
        if (replacement.open(path, reach).ok() && replacement.write(std::string_view(theirs->data(), theirs->size())).ok())
            replacement.commit(held.identity());
    }
    if (stranded.empty()) {
        result.status = os::Status::of(os::Status::Changed);
    } else {
        result.status = os::Status::of(os::Status::KeptChanging);
        result.status.lost = stranded.size();
    }
    return result;
}

} // namespace

FileResult rewriteFile(const os::Path& path, std::optional<os::FileIdentity> known, IfMissing ifMissing,
                       const Reread& reread, const ContentWriter& content, os::Reach reach)
{
    return resultOf(rewriteSteps(path, known, ifMissing, reread, content, reach), path);
}

bool isSameFile(const std::optional<os::FileIdentity>& a, const std::optional<os::FileIdentity>& b)
{
    return a && b && a->device == b->device && a->file == b->file;
}

std::string displayPath(const os::Path& path)
{
    return printableText(os::pathForMessage(path));
}

} // namespace hueloom
