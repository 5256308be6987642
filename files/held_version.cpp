/*
 * Reads a version as one run of offsets over two files: the held file first, then the stranded
 * range. readAt picks the file by offset and, while reads arrive in order, feeds a running sum.
 * fileSum gives that sum out once it covers the whole file; copies of a HeldVersion share it.
 */
#include "files/held_version.h"

#include <algorithm>
#include <vector>

namespace hueloom {

os::Status readRange(os::InputFile& file, FileRange range, const PieceSink& sink, std::size_t piece)
{
    std::vector<char> buffer(std::size_t(std::min<std::uint64_t>(range.size, piece)));
    std::uint64_t done = 0;
    while (done < range.size) {
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(range.size - done, buffer.size()));
        std::size_t got = 0;
        if (const os::Status read = file.readAt(range.at + done, buffer.data(), wanted, got); !read.ok())
            return read;
        if (got == 0 || !sink(std::string_view(buffer.data(), got)))
            break;
        done += got;
    }
    return {};
}

HeldVersion::HeldVersion(os::InputFile& file, const os::FileIdentity& identity, os::InputFile* strandedIn,
                         FileRange stranded)
    : file_(&file), identity_(identity), strandedIn_(strandedIn), stranded_(strandedIn ? stranded : FileRange{})
{
}

os::Status HeldVersion::readStranded(const PieceSink& sink, std::size_t piece) const
{
    if (!strandedIn_)
        return {};
    return readRange(*strandedIn_, stranded_, sink, piece);
}

os::Status HeldVersion::readAt(std::uint64_t at, char* into, std::size_t size, std::size_t& got) const
{
    got = 0;
    if (at < identity_.size) {
        // One call never crosses from the file into the stranded bytes; the caller goes on from at
        // + got.
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(size, identity_.size - at));
        if (const os::Status read = file_->readAt(at, into, wanted, got); !read.ok())
            return read;
        // A repeated or skipping read leaves the sum alone, and a later one starting at next
        // resumes it.
        if (at == inOrder_->next) {
            inOrder_->sum.add(std::string_view(into, got));
            inOrder_->next += got;
        }
        return {};
    }
    // With 100 file bytes and 20 stranded ones at 300, at = 105 reads up to 15 bytes from 305.
    const std::uint64_t past = at - identity_.size;
    if (!strandedIn_ || past >= stranded_.size)
        return {};
    const std::size_t wanted = std::size_t(std::min<std::uint64_t>(size, stranded_.size - past));
    return strandedIn_->readAt(stranded_.at + past, into, wanted, got);
}

std::optional<std::uint64_t> HeldVersion::fileSum() const
{
    if (inOrder_->next != identity_.size)
        return std::nullopt;
    return inOrder_->sum.value();
}

} // namespace hueloom
