#include "files/os/write_in_place.h"

namespace hueloom::os {

Status writeInPlace(InPlaceSite& site, std::uint64_t newLength, std::uint64_t newSum,
                    const std::optional<FileIdentity>& expected, InPlaceEnd& end)
{
    CopyTrailer trailer;
    if (Status identified = site.identifyTarget(trailer); !identified.ok())
        return identified;
    trailer.length = newLength;
    trailer.checksum = newSum;
    if (Status sealed = site.sealNewCopy(trailer); !sealed.ok())
        return sealed;
    Checksum oldSum;
    std::uint64_t oldLength = 0;
    Status copied = site.copyTargetToOld(oldSum, oldLength);
    if (copied.ok()) {
        CopyTrailer oldTrailer = trailer;
        oldTrailer.role = CopyTrailer::Role::Old;
        oldTrailer.length = oldLength;
        oldTrailer.checksum = oldSum.value();
        copied = site.sealOldCopy(oldTrailer);
    }
    if (!copied.ok()) {
        site.removeCopy(InPlaceCopy::Old);
        return copied;
    }
    // Backs out before the target is cut, or once its old content is back.
    // A mark whose copies are gone would refuse every later load, so the mark
    // goes before the old copy; the new copy goes first, so that a mark that
    // stays leads to the old copy alone, which the next open settles.
    const auto backOut = [&] {
        site.removeCopy(InPlaceCopy::New);
        if (site.unmarkTarget())
            site.removeCopy(InPlaceCopy::Old);
        else
            end.keepCopies = true;
    };
    if (Status marked = site.markTarget(); !marked.ok()) {
        backOut();  // the mark may be there although its sync failed
        return marked;
    }
    // The copies and the mark took a while: a program that does not lock may
    // have written to the file since it was read, and writing over it would
    // lose that. Looked at last thing before the target is cut.
    if (expected && !site.targetIs(*expected)) {
        backOut();
        return Status::of(Status::Changed);
    }
    if (Status written = site.fillTarget(InPlaceCopy::New, newLength); !written.ok()) {
        if (!site.fillTarget(InPlaceCopy::Old, oldLength).ok()) {
            end.keepCopies = true;
            written.code = Status::CopiesKept;
            written.path = site.copyPath(InPlaceCopy::Old);
            written.otherPath = site.copyPath(InPlaceCopy::New);
            return written;
        }
        site.restoreTargetBits();  // the old content is back; its bits too, where they can be
        backOut();
        return written;
    }
    end.written = true;
    const Status restored = site.restoreTargetBits();
    if (const std::optional<std::uint64_t> size = site.targetSize(); size && *size != newLength) {
        // Another program wrote while this save did: the target is neither
        // version. The old one stays, as a plain copy, for the player.
        const Path kept = site.keepOldCopy(oldLength);
        site.unmarkTarget();
        site.removeCopy(InPlaceCopy::New);
        return Status::of(Status::WrittenMeanwhile, kept);
    }
    const auto inPlaceBut = [&restored](Status also) {
        Status after = restored.ok() ? std::move(also) : restored;
        after.written = !after.ok();
        return after;
    };
    // The old copy first, and on disk before the mark and the new one go: the
    // new one alone marks a finished write. What a failed removal leaves, the
    // next open removes.
    // What stays is harmless, as a load finishes a cut save only on a file
    // that is provably what the cut left, but the player hears of it.
    if (!site.removeCopy(InPlaceCopy::Old))
        return inPlaceBut(Status::of(Status::CleanUpLeft, site.copyPath(InPlaceCopy::Old)));
    if (Status synced = site.syncFolder(); !synced.ok())
        return inPlaceBut(synced);
    // The new copy stays while the mark may: the next open finds the two
    // agree and removes both.
    if (!site.unmarkTarget())
        return inPlaceBut(Status::of(Status::CleanUpLeft, site.copyPath(InPlaceCopy::New)));
    site.removeCopy(InPlaceCopy::New);
    return inPlaceBut({});
}

} // namespace hueloom::os
