#include "files/file_access.h"

#include "core/utf8.h"
#include "files/os/cut_save.h"
#include "files/os/lock_wait.h"
#include "files/os/program.h"
#include "files/rewrite.h"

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

// Read in order through the version, which so sums its file on the way and
// spares the save a second read. A file cut short meanwhile gives fewer
// bytes; the commit, which finds it changed, has it read again.
FileResult readWholeVersion(const HeldVersion& version, FileContent& content)
{
    using What = FileResult::What;
    const FileResult tooLarge = FileResult::failure(What::TooLarge, {}, os::Status::of(os::Status::TooLarge));
    if (version.size() > loadLimit())
        return tooLarge;
    try {
        FileContent read{GameBuffer::Bytes(std::size_t(version.size())), version.identity()};
        std::size_t filled = 0;
        while (filled < read.bytes.size()) {
            std::size_t got = 0;
            const std::size_t wanted = std::min(read.bytes.size() - filled, kPieceSize);
            if (const os::Status status = version.readAt(filled, read.bytes.data() + filled, wanted, got);
                !status.ok())
                return FileResult::failure(What::CannotOpen, {}, status);
            if (got == 0)
                break;
            filled += got;
        }
        read.bytes.resize(filled);
        content = std::move(read);
        return {};
    } catch (const std::bad_alloc&) {
        return tooLarge;
    }
}

os::Status writeBuffer(const GameBuffer& buffer, VersionSink& sink)
{
    os::Status status;
    const bool whole = buffer.writeTo([&](std::string_view piece) {
        status = sink.write(piece);
        return status.ok();
    });
    return whole || !status.ok() ? status : os::Status::of(os::Status::ContentNotProduced);
}

namespace {

FileResult resultOf(const RewriteOutcome& rewrite, const os::Path& path)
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

} // namespace

FileResult rewriteFile(const os::Path& path, std::optional<os::FileIdentity> known, IfMissing ifMissing,
                       const Reread& reread, const ContentWriter& content, os::Reach reach)
{
    return resultOf(Rewrite(path, std::move(known), ifMissing, reread, content, reach).run(), path);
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
