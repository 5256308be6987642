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

} // namespace hueloom
