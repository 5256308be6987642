#include "files/os/cut_save.h"

#include "files/os/beside_names.h"

#include <algorithm>
#include <cstring>

namespace hueloom::os {
namespace {

// The trailer's version is in its first line; the first version's copies
// carry our own mix as their checksums.
constexpr std::string_view kMagic = "hueloom copy 2\n";
constexpr std::string_view kFirstMagic = "hueloom copy 1\n";
static_assert(kMagic.size() == kFirstMagic.size());

std::uint64_t loadLittleEndian(const unsigned char* bytes)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

void storeLittleEndian(std::uint64_t value, char* into)
{
    for (int i = 0; i < 8; ++i)
        into[i] = char((value >> (8 * i)) & 0xff);
}

} // namespace

std::array<char, CopyTrailer::kSize> CopyTrailer::encode() const
{
    std::array<char, kSize> bytes{};
    const std::string_view magic = sum == Checksum::Kind::Xxh3 ? kMagic : kFirstMagic;
    std::memcpy(bytes.data(), magic.data(), magic.size());
    bytes[kMagic.size()] = char(role);
    char* fields = bytes.data() + 16;
    storeLittleEndian(file, fields);
    storeLittleEndian(generation, fields + 8);
    storeLittleEndian(length, fields + 16);
    storeLittleEndian(checksum, fields + 24);
    storeLittleEndian(checksumOf(std::string_view(bytes.data(), kSize - 8), sum), bytes.data() + kSize - 8);
    return bytes;
}

std::optional<CopyTrailer> CopyTrailer::decode(std::string_view bytes)
{
    if (bytes.size() != kSize || !(bytes.starts_with(kMagic) || bytes.starts_with(kFirstMagic)))
        return std::nullopt;
    const Checksum::Kind sum = bytes.starts_with(kMagic) ? Checksum::Kind::Xxh3 : Checksum::Kind::FirstMix;
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    if (checksumOf(bytes.substr(0, kSize - 8), sum) != loadLittleEndian(raw + kSize - 8))
        return std::nullopt;
    const char role = bytes[kMagic.size()];
    if (role != char(Role::New) && role != char(Role::Old))
        return std::nullopt;
    CopyTrailer trailer;
    trailer.sum = sum;
    trailer.role = Role(role);
    trailer.file = loadLittleEndian(raw + 16);
    trailer.generation = loadLittleEndian(raw + 24);
    trailer.length = loadLittleEndian(raw + 32);
    trailer.checksum = loadLittleEndian(raw + 40);
    return trailer;
}

CopyFault faultOf(const CopyFacts& facts)
{
    if (!facts.regular)
        return CopyFault::NotRegular;
    if (facts.links != 1)
        return CopyFault::OtherNames;
    if (facts.othersMayWrite)
        return CopyFault::OthersMayWrite;
    if (!facts.trustedOwner)
        return CopyFault::ForeignOwner;
    return CopyFault::None;
}

CopyFault faultOf(const std::optional<CopyTrailer>& trailer, CopyTrailer::Role role, std::uint64_t file,
                  std::uint64_t generation, std::uint64_t length, std::uint64_t checksum)
{
    if (!trailer || trailer->role != role || trailer->file != file || trailer->generation != generation)
        return CopyFault::ForAnotherFile;
    if (trailer->length != length || trailer->checksum != checksum)
        return CopyFault::NotWhole;
    return CopyFault::None;
}

// A cut write in place may have left the file torn. The new copy was whole
// before the file was marked, so it finishes the save; failing that, the old
// one undoes it; failing both, nothing the file holds can be called whole.
// Without a cut, copies are leftovers of a save that ended or never began
// writing, and the file is whole as it is.
CutAction decideCutSave(bool cut, CopyFault newCopy, CopyFault oldCopy)
{
    if (!cut)
        return CutAction::Nothing;
    if (newCopy == CopyFault::None)
        return CutAction::TakeNew;
    if (oldCopy == CopyFault::None)
        return CutAction::TakeOld;
    return CutAction::Refuse;
}

} // namespace hueloom::os

namespace hueloom::os {
namespace {

constexpr std::size_t kBlock = std::size_t(1) << 20;

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The first `length` bytes of a file, summed; false when it is shorter.
bool sumOf(CutSaveSite::Readable& file, std::uint64_t length, Checksum::Kind kind, std::uint64_t& value)
{
    std::vector<char> block(kBlock);
    Checksum sum(kind);
    for (std::uint64_t at = 0; at < length;) {
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(block.size(), length - at));
        const std::optional<std::size_t> got = file.readAt(at, block.data(), wanted);
        if (!got || *got == 0)
            return false;
        sum.add(std::string_view(block.data(), *got));
        at += *got;
    }
    value = sum.value();
    return true;
}

struct Copy {
    Path path;
    CutSaveSite::Found found;
    CopyFault fault = CopyFault::None;
    std::uint64_t length = 0;  // of the content before the trailer
    std::uint64_t checksum = 0;
    Checksum::Kind sum = Checksum::Kind::Xxh3;
};

Copy inspect(CutSaveSite& site, Path path, CopyTrailer::Role role)
{
    Copy copy{std::move(path), {}, CopyFault::None, 0, 0, Checksum::Kind::Xxh3};
    copy.found = site.find(copy.path);
    if (!copy.found.present) {
        copy.fault = CopyFault::Missing;
        return copy;
    }
    if (copy.found.facts.regular && !copy.found.file) {
        copy.fault = CopyFault::Unreadable;
        return copy;
    }
    if (copy.fault = faultOf(copy.found.facts); copy.fault != CopyFault::None)
        return copy;
    if (copy.found.size < CopyTrailer::kSize) {
        copy.fault = CopyFault::ForAnotherFile;
        return copy;
    }
    copy.length = copy.found.size - CopyTrailer::kSize;
    std::array<char, CopyTrailer::kSize> bytes{};
    const std::optional<std::size_t> got = copy.found.file->readAt(copy.length, bytes.data(), bytes.size());
    if (!got || *got != bytes.size()) {
        copy.fault = CopyFault::Unreadable;
        return copy;
    }
    const std::optional<CopyTrailer> trailer = CopyTrailer::decode(std::string_view(bytes.data(), bytes.size()));
    if (trailer)
        copy.sum = trailer->sum;
    if (!sumOf(*copy.found.file, copy.length, copy.sum, copy.checksum)) {
        copy.fault = CopyFault::Unreadable;
        return copy;
    }
    copy.fault = faultOf(trailer, role, site.fileNumber(), site.generation(), copy.length, copy.checksum);
    return copy;
}

bool holds(CutSaveSite& site, const Copy& copy)
{
    std::uint64_t sum = 0;
    return copy.fault == CopyFault::None && site.fileSize() == copy.length &&
           sumOf(site.file(), copy.length, copy.sum, sum) &&
           sum == copy.checksum;
}

// Bytes of a copy's content at `at`, zeros past its end; false on a failed read.
bool contentAt(const Copy& copy, std::uint64_t at, char* into, std::size_t size)
{
    std::fill(into, into + size, '\0');
    if (copy.fault != CopyFault::None)
        return true;
    for (std::size_t done = 0; at + done < copy.length && done < size;) {
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(size - done, copy.length - at - done));
        const std::optional<std::size_t> got = copy.found.file->readAt(at + done, into + done, wanted);
        if (!got || *got == 0)
            return false;
        done += *got;
    }
    return true;
}

// Whether the file is what a write in place cut at some step left: the new
// or the old copy's length (the write sets the new length first, the undo
// the old), and each disk sector either the new copy's bytes there or the
// old one's, zeros past either's end. Anything else may have been written
// since, by another program, and is not ours to overwrite.
bool leftByCut(CutSaveSite& site, const Copy& next, const Copy& old)
{
    const std::uint64_t length = site.fileSize();
    const bool newLength = next.fault == CopyFault::None && length == next.length;
    const bool oldLength = old.fault == CopyFault::None && length == old.length;
    if (!newLength && !oldLength)
        return false;
    constexpr std::size_t kSector = 512;
    std::vector<char> file(kBlock), fromNew(kBlock), fromOld(kBlock);
    for (std::uint64_t at = 0; at < length; at += kBlock) {
        const std::size_t size = std::size_t(std::min<std::uint64_t>(kBlock, length - at));
        for (std::size_t done = 0; done < size;) {
            const std::optional<std::size_t> got = site.file().readAt(at + done, file.data() + done, size - done);
            if (!got || *got == 0)
                return false;
            done += *got;
        }
        if (!contentAt(next, at, fromNew.data(), size) || !contentAt(old, at, fromOld.data(), size))
            return false;
        for (std::size_t sector = 0; sector < size; sector += kSector) {
            const std::size_t n = std::min(kSector, size - sector);
            const char* bytes = file.data() + sector;
            if ((next.fault != CopyFault::None || !std::equal(bytes, bytes + n, fromNew.data() + sector)) &&
                (old.fault != CopyFault::None || !std::equal(bytes, bytes + n, fromOld.data() + sector)))
                return false;
        }
    }
    return true;
}

// The copies of one save, by their common stem.
struct Stem {
    Path stem;
    bool byMark = false;
    bool hasNew = false;
    bool hasOld = false;
};

Path withSuffix(const Path& stem, std::string_view suffix)
{
    Path path = stem;
    path += std::string(suffix);
    return path;
}

} // namespace

bool cutSaveLeftBehind(CutSaveSite& site)
{
    std::string markedStem;
    if (site.readMark(markedStem) == CutSaveSite::Mark::Present)
        return true;
    // A copy kept for the player is no step of a save.
    return std::ranges::any_of(site.entriesStartingWith(site.ourPrefixBeside()), [](const Path& entry) {
        const std::string name = entry.filename().string();
        return endsWith(name, kPartialSuffix) || endsWith(name, kNewCopySuffix) || endsWith(name, kOldCopySuffix);
    });
}

// The mark names the copies of a write in place wherever the file was opened
// from; without marks (a file system that keeps none), both copies beside the
// name stand for it. Copies of a save that never marked the file, or
// finished, are leftovers. The old copy goes first, and on disk before the
// mark and then the new copy go: a new copy alone marks a finished write.
Status recoverCutSave(CutSaveSite& site, CutSave& did, std::vector<IgnoredCopy>& left)
{
    did = CutSave::None;
    std::vector<Stem> stems;
    std::string markedStem;
    const CutSaveSite::Mark mark = site.readMark(markedStem);
    const Path prefix = site.ourPrefixBeside();
    if (mark == CutSaveSite::Mark::Present) {
        const Path marked(markedStem);
        if (!marked.is_absolute() || !marked.filename().string().starts_with(kOurPrefix))
            return Status::of(Status::CutSaveNoCopies, marked);
        // A folder renamed or moved since the cut took the copies along:
        // they are beside the name opened, and their trailers decide.
        const auto hasCopies = [&site](const Path& stem) {
            return site.find(withSuffix(stem, kNewCopySuffix)).present ||
                   site.find(withSuffix(stem, kOldCopySuffix)).present;
        };
        const Path beside = prefix.parent_path() / marked.filename();
        stems.push_back({!hasCopies(marked) && hasCopies(beside) ? beside : marked, true, true, true});
    }

    std::vector<Path> partial;
    for (const Path& entry : site.entriesStartingWith(prefix)) {
        const std::string name = entry.filename().string();
        const auto add = [&](std::string_view suffix) -> Stem& {
            Path stem = entry.parent_path() / name.substr(0, name.size() - suffix.size());
            for (Stem& known : stems)
                if (known.stem == stem)
                    return known;
            return stems.emplace_back(Stem{std::move(stem)});
        };
        if (endsWith(name, kPartialSuffix))
            partial.push_back(entry);
        else if (endsWith(name, kNewCopySuffix))
            add(kNewCopySuffix).hasNew = true;
        else if (endsWith(name, kOldCopySuffix))
            add(kOldCopySuffix).hasOld = true;
    }

    // A partial file has no trailer yet: one of ours by its owner and mode.
    for (const Path& leftover : partial) {
        if (site.heldByLiveSave(leftover))
            continue;
        const CutSaveSite::Found found = site.find(leftover);
        if (!found.present)
            continue;
        if (const CopyFault fault = faultOf(found.facts); fault == CopyFault::None)
            site.remove(leftover);
        else
            left.push_back({leftover, fault});
    }

    for (const Stem& s : stems) {
        const Path newPath = withSuffix(s.stem, kNewCopySuffix);
        const Path oldPath = withSuffix(s.stem, kOldCopySuffix);
        if ((s.hasNew && site.heldByLiveSave(newPath)) || (s.hasOld && site.heldByLiveSave(oldPath)))
            continue;
        Copy next = inspect(site, newPath, CopyTrailer::Role::New);
        Copy old = inspect(site, oldPath, CopyTrailer::Role::Old);
        // Without marks, two whole copies of ours stand for a cut write;
        // anything less trusted is as if absent.
        const bool cut = s.byMark || (mark == CutSaveSite::Mark::Unsupported && next.fault == CopyFault::None &&
                                      old.fault == CopyFault::None);
        CutAction action = decideCutSave(cut, next.fault, old.fault);
        const bool mayTake = action == CutAction::TakeNew || action == CutAction::TakeOld;
        if (mayTake && !holds(site, next) && !holds(site, old) && !leftByCut(site, next, old)) {
            // Written since the cut: theirs stays, and our copies are told
            // once, then leftovers. Unmarked, two whole copies would stand for
            // a cut again: the old one, which the file has outlived, goes.
            if (s.byMark) {
                site.removeMark();
            } else {
                old.found.file.reset();
                site.remove(oldPath);
                old.found.present = false;
            }
            did = CutSave::LeftAsChanged;
            for (const Copy* copy : {&next, &old})
                if (copy->found.present)
                    left.push_back({copy->path, copy->fault == CopyFault::None ? CopyFault::FileChangedSince
                                                                               : copy->fault});
            continue;
        }
        if (action == CutAction::TakeNew && !holds(site, next)) {
            if (site.takeContent(*next.found.file, next.length).ok())
                did = CutSave::Finished;
            else
                action = decideCutSave(cut, CopyFault::Unreadable, old.fault);
        }
        if (action == CutAction::TakeOld && !holds(site, old)) {
            if (Status undone = site.takeContent(*old.found.file, old.length); !undone.ok()) {
                undone.code = Status::CutSaveNotUndone;
                undone.path = oldPath;
                return undone;
            }
            did = CutSave::Undone;
        }
        for (const Copy* copy : {&next, &old})
            if (copy->found.present && copy->fault != CopyFault::None)
                left.push_back({copy->path, copy->fault});
        if (action == CutAction::Refuse) {
            Status refused = Status::of(Status::CutSaveUntrusted, newPath, oldPath);
            refused.pathFault = next.fault;
            refused.otherPathFault = old.fault;
            return refused;
        }
        // Closed first: Windows keeps a removed name while a handle is open.
        next.found.file.reset();
        old.found.file.reset();
        if (old.found.present && old.fault == CopyFault::None &&
            (!site.remove(oldPath) || !site.syncFolderOf(oldPath)))
            continue;
        // A mark whose copies are gone would refuse every later load.
        if (s.byMark && !site.removeMark())
            continue;
        if (next.found.present && next.fault == CopyFault::None)
            site.remove(newPath);
    }
    return {};
}

} // namespace hueloom::os
