#include "files/name_line_from_end.h"

#include "files/file_access.h"
#include "files/settings_document.h"

#include <algorithm>
#include <string_view>

namespace hueloom {
namespace {

// A line is what lies between two breaks, CR or LF, each a single byte: a
// CR LF pair split between two blocks ends the line on either side of it
// all the same, so only the key needs blocks to overlap.
bool isBreak(char byte)
{
    return byte == '\r' || byte == '\n';
}

class BlockReader {
public:
    BlockReader(const ReadAt& readAt, bool& cut) : readAt_(readAt), cut_(cut) {}

    // Fills `into` with the `size` bytes at `at`; sets `cut` where the file
    // ends first.
    os::Status fill(std::uint64_t at, char* into, std::size_t size)
    {
        for (std::size_t filled = 0; filled < size;) {
            std::size_t got = 0;
            if (const os::Status read = readAt_(at + filled, into + filled, size - filled, got); !read.ok())
                return read;
            if (got == 0) {
                cut_ = true;
                return {};
            }
            filled += got;
        }
        return {};
    }

    bool cut() const { return cut_; }

private:
    const ReadAt& readAt_;
    bool& cut_;
};

} // namespace

os::Status lastNameLineFromEnd(std::uint64_t size, const ReadAt& readAt, std::optional<std::string>& line,
                               bool& cut, std::size_t block)
{
    line.reset();
    cut = false;
    BlockReader reader(readAt, cut);

    // `window` holds the bytes from `start` on: the block read last and the
    // first bytes of the one after it, so a key across their boundary is whole.
    const std::size_t overlap = kNameKey.size() - 1;
    std::string window;
    std::uint64_t start = size;
    std::size_t key = std::string_view::npos;
    while (start > 0 && key == std::string_view::npos) {
        const std::size_t take = std::size_t(std::min<std::uint64_t>(block, start));
        start -= take;
        window.resize(std::min(window.size(), overlap));
        window.insert(0, take, '\0');
        if (const os::Status read = reader.fill(start, window.data(), take); !read.ok() || reader.cut())
            return read;
        key = std::string_view(window).rfind(kNameKey);
    }
    if (key == std::string_view::npos)
        return {};

    std::uint64_t lineStart = 0;
    const auto before = std::find_if(window.rbegin() + std::ptrdiff_t(window.size() - key), window.rend(), isBreak);
    if (before != window.rend()) {
        lineStart = start + std::uint64_t(window.rend() - before);
    } else {
        // A line longer than a block: its start lies further back.
        std::string earlier;
        for (std::uint64_t at = start; at > 0;) {
            const std::size_t take = std::size_t(std::min<std::uint64_t>(block, at));
            at -= take;
            earlier.resize(take);
            if (const os::Status read = reader.fill(at, earlier.data(), take); !read.ok() || reader.cut())
                return read;
            if (const auto found = std::find_if(earlier.rbegin(), earlier.rend(), isBreak); found != earlier.rend()) {
                lineStart = at + std::uint64_t(earlier.rend() - found);
                break;
            }
        }
    }

    std::uint64_t lineEnd = size;
    const auto after = std::find_if(window.begin() + std::ptrdiff_t(key), window.end(), isBreak);
    if (after != window.end()) {
        lineEnd = start + std::uint64_t(after - window.begin());
    } else {
        std::string later;
        for (std::uint64_t at = start + window.size(); at < size;) {
            const std::size_t take = std::size_t(std::min<std::uint64_t>(block, size - at));
            later.resize(take);
            if (const os::Status read = reader.fill(at, later.data(), take); !read.ok() || reader.cut())
                return read;
            if (const auto found = std::find_if(later.begin(), later.end(), isBreak); found != later.end()) {
                lineEnd = at + std::uint64_t(found - later.begin());
                break;
            }
            at += take;
        }
    }

    if (lineStart >= start && lineEnd <= start + window.size()) {
        line = window.substr(std::size_t(lineStart - start), std::size_t(lineEnd - lineStart));
        return {};
    }
    std::string whole(std::size_t(lineEnd - lineStart), '\0');
    if (const os::Status read = reader.fill(lineStart, whole.data(), whole.size()); !read.ok() || reader.cut())
        return read;
    line = std::move(whole);
    return {};
}

FileResult readLastNameLine(const os::Path& path, std::optional<std::string>& line)
{
    using What = FileResult::What;
    std::optional<std::string> found;
    bool cut = false;
    FileResult result = readProven(path, [&](os::InputFile& file) {
        const std::optional<os::FileIdentity> now = file.identityNow();
        if (!now)
            return FileResult::failure(What::CannotOpen, {}, os::Status::of(os::Status::SizeUnknown));
        // A file no load or save takes shows no name either.
        if (now->size > loadLimit())
            return FileResult::failure(What::TooLarge, {}, os::Status::of(os::Status::TooLarge));
        const ReadAt readAt = [&](std::uint64_t at, char* into, std::size_t size, std::size_t& got) {
            return file.readAt(at, into, size, got);
        };
        if (const os::Status read = lastNameLineFromEnd(now->size, readAt, found, cut); !read.ok())
            return FileResult::failure(What::CannotOpen, {}, read);
        // Cut short while read: without the lock the proof sees the change
        // and reads again; with it, a program that takes no lock is at work.
        if (cut && file.isLocked())
            return FileResult::failure(What::CannotOpen, {}, os::Status::of(os::Status::ChangingWhileRead));
        return FileResult{};
    });
    if (result.ok())
        line = std::move(found);
    return result;
}

} // namespace hueloom
