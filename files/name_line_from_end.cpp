#include "files/name_line_from_end.h"

#include "files/file_access.h"
#include "files/settings_document.h"

#include <algorithm>
#include <cstring>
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

// The last name line's place, and the last bytes read from the end: the
// line itself lies among them unless it is longer than a block.
struct Found {
    LineSpan span;
    std::string window;
    std::uint64_t windowStart = 0;
};

// The last "name=" in `bytes`, found through its '=', which few lines of a
// settings file hold: memchr runs over the rest far faster than a search
// for the whole key.
std::size_t lastKeyIn(std::string_view bytes)
{
    constexpr std::size_t before = kNameKey.size() - 1;
    std::size_t last = std::string_view::npos;
    for (std::size_t from = before; from < bytes.size();) {
        const void* sign = std::memchr(bytes.data() + from, '=', bytes.size() - from);
        if (!sign)
            break;
        const std::size_t at = std::size_t(static_cast<const char*>(sign) - bytes.data());
        if (bytes.compare(at - before, kNameKey.size(), kNameKey) == 0)
            last = at - before;
        from = at + 1;
    }
    return last;
}

os::Status findFromEnd(std::uint64_t size, const ReadAt& readAt, std::optional<Found>& found, bool& cut,
                       std::size_t block)
{
    found.reset();
    cut = false;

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
        if (const os::Status read = fillFrom(readAt, start, window.data(), take, cut); !read.ok() || cut)
            return read;
        key = lastKeyIn(window);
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
            if (const os::Status read = fillFrom(readAt, at, earlier.data(), take, cut); !read.ok() || cut)
                return read;
            if (const auto lineBreak = std::find_if(earlier.rbegin(), earlier.rend(), isBreak);
                lineBreak != earlier.rend()) {
                lineStart = at + std::uint64_t(earlier.rend() - lineBreak);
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
            if (const os::Status read = fillFrom(readAt, at, later.data(), take, cut); !read.ok() || cut)
                return read;
            if (const auto lineBreak = std::find_if(later.begin(), later.end(), isBreak); lineBreak != later.end()) {
                lineEnd = at + std::uint64_t(lineBreak - later.begin());
                break;
            }
            at += take;
        }
    }
    found = Found{{lineStart, lineEnd}, std::move(window), start};
    return {};
}

} // namespace

os::Status fillFrom(const ReadAt& readAt, std::uint64_t at, char* into, std::size_t size, bool& cut)
{
    for (std::size_t filled = 0; filled < size;) {
        std::size_t got = 0;
        if (const os::Status read = readAt(at + filled, into + filled, size - filled, got); !read.ok())
            return read;
        if (got == 0) {
            cut = true;
            return {};
        }
        filled += got;
    }
    return {};
}

os::Status nameLineSpanFromEnd(std::uint64_t size, const ReadAt& readAt, std::optional<LineSpan>& span, bool& cut,
                               std::size_t block)
{
    span.reset();
    std::optional<Found> found;
    const os::Status status = findFromEnd(size, readAt, found, cut, block);
    if (found && status.ok() && !cut)
        span = found->span;
    return status;
}

os::Status lastNameLineFromEnd(std::uint64_t size, const ReadAt& readAt, std::optional<std::string>& line,
                               bool& cut, std::size_t block)
{
    line.reset();
    std::optional<Found> found;
    if (const os::Status status = findFromEnd(size, readAt, found, cut, block); !status.ok() || cut || !found)
        return status;
    const auto [lineStart, lineEnd] = found->span;
    const std::uint64_t start = found->windowStart;
    if (lineStart >= start && lineEnd <= start + found->window.size()) {
        line = found->window.substr(std::size_t(lineStart - start), std::size_t(lineEnd - lineStart));
        return {};
    }
    std::string whole(std::size_t(lineEnd - lineStart), '\0');
    if (const os::Status read = fillFrom(readAt, lineStart, whole.data(), whole.size(), cut); !read.ok() || cut)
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
