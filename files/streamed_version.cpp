#include "files/streamed_version.h"

#include "files/settings_document.h"

#include <algorithm>
#include <cstring>

namespace hueloom {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// One pass over the source, from the start to its end. Converted bytes and
// short stretches are gathered in `staging_` and handed on in pieces of
// about a block.
class VersionStream {
public:
    VersionStream(std::uint64_t size, const ReadAt& readAt, NulBytes nulBytes, VersionSink& sink, StreamedFacts& facts,
                  std::size_t block)
        : readAt_(readAt), nulBytes_(nulBytes), sink_(sink), facts_(facts), block_(block),
          // A copy costs a call of its own, worth it only for a long stretch.
          copyAtLeast_(block / 16),
          // A carried CR before a block; a small file takes no more than it needs.
          buffer_(std::size_t(std::min<std::uint64_t>(block, size)) + 1, '\0')
    {
    }

    bool stopped() const { return facts_.cut || (facts_.nul && nulBytes_ == NulBytes::Stop); }
    char lastByte() const { return lastByte_; }

    // Every line break in [from, to) as CR LF. A CR at `to` is a break of its
    // own: `to` is the file's end, or the start of a line, never an LF.
    os::Status convert(std::uint64_t from, std::uint64_t to)
    {
        // A CR at a block's end whose LF may open the next block waits at the
        // front of the buffer, so the pair stays one stretch of bytes.
        std::size_t carried = 0;
        for (std::uint64_t at = from; at < to;) {
            const std::size_t take = std::size_t(std::min<std::uint64_t>(block_, to - at));
            if (const os::Status read = readBlock(at, carried, take); !read.ok() || stopped())
                return read;
            const std::string_view view(buffer_.data(), carried + take);
            const std::uint64_t viewStart = at - carried;
            at += take;
            lastByte_ = view.back();
            if (const os::Status out = convertBlock(view, viewStart, at < to, carried); !out.ok())
                return out;
            if (carried)
                buffer_[0] = '\r';
        }
        return {};
    }

    // Reads the line at [from, to), which goes out replaced: for NUL bytes,
    // and to keep its text when a key stands before its "name=".
    os::Status passNameLine(std::uint64_t from, std::uint64_t to)
    {
        std::string text;
        bool keyFirst = false;
        for (std::uint64_t at = from; at < to;) {
            const std::size_t take = std::size_t(std::min<std::uint64_t>(block_, to - at));
            if (const os::Status read = readBlock(at, 0, take); !read.ok() || stopped())
                return read;
            at += take;
            if (keyFirst)
                continue;
            text.append(buffer_.data(), take);
            // The common line, "name=" first, is not held as it goes past.
            if (text.starts_with(kNameKey)) {
                keyFirst = true;
                text = std::string();
            }
        }
        if (!keyFirst)
            facts_.otherKeyLine = std::move(text);
        return {};
    }

    os::Status produce(std::string_view bytes)
    {
        if (bytes.size() >= block_) {
            if (const os::Status out = flush(); !out.ok())
                return out;
            return sink_.write(bytes);
        }
        staging_ += bytes;
        return staging_.size() >= block_ ? flush() : os::Status{};
    }

    os::Status flush()
    {
        if (staging_.empty())
            return {};
        const os::Status out = sink_.write(staging_);
        staging_.clear();
        return out;
    }

private:
    // The bytes at `viewStart`, where CR LF pairs stay and a bare CR or LF
    // becomes one; `carried` is 1 when the last byte is a CR that waits for
    // what `more` bytes say of it.
    os::Status convertBlock(std::string_view view, std::uint64_t viewStart, bool more, std::size_t& carried)
    {
        const auto find = [&view](char byte, std::size_t start) {
            if (start >= view.size())
                return view.size();
            const void* found = std::memchr(view.data() + start, byte, view.size() - start);
            return found ? std::size_t(static_cast<const char*>(found) - view.data()) : view.size();
        };
        carried = 0;
        std::size_t run = 0;
        std::size_t cr = find('\r', 0);
        std::size_t lf = find('\n', 0);
        while (cr < view.size() || lf < view.size()) {
            std::size_t bare = 0;
            if (cr < lf) {
                if (cr + 1 < view.size() && view[cr + 1] == '\n') {
                    // The pair's LF is the next one.
                    lf = find('\n', cr + 2);
                    cr = find('\r', cr + 2);
                    continue;
                }
                if (cr + 1 == view.size() && more) {
                    carried = 1;
                    break;
                }
                bare = cr;
                cr = find('\r', cr + 1);
            } else {
                bare = lf;
                lf = find('\n', lf + 1);
            }
            if (const os::Status out = same(viewStart + run, view.substr(run, bare - run)); !out.ok())
                return out;
            if (const os::Status out = produce(kCrLf); !out.ok())
                return out;
            run = bare + 1;
        }
        return same(viewStart + run, view.substr(run, view.size() - run - carried));
    }

    // Reads `take` bytes at `at` into the buffer after `carried` bytes kept
    // at its front; notes a cut and a NUL byte.
    os::Status readBlock(std::uint64_t at, std::size_t carried, std::size_t take)
    {
        bool cut = false;
        if (const os::Status read = fillFrom(readAt_, at, buffer_.data() + carried, take, cut); !read.ok())
            return read;
        facts_.cut = cut;
        if (!cut && std::memchr(buffer_.data() + carried, '\0', take))
            facts_.nul = true;
        return {};
    }

    // Source bytes that stay as they are.
    os::Status same(std::uint64_t at, std::string_view bytes)
    {
        if (bytes.empty())
            return {};
        if (bytes.size() < copyAtLeast_)
            return produce(bytes);
        if (const os::Status out = flush(); !out.ok())
            return out;
        return sink_.copy(at, bytes);
    }

    const ReadAt& readAt_;
    const NulBytes nulBytes_;
    VersionSink& sink_;
    StreamedFacts& facts_;
    const std::size_t block_;
    const std::size_t copyAtLeast_;
    std::string buffer_;
    std::string staging_;
    char lastByte_ = '\0';
};

bool isBreak(char byte)
{
    return byte == '\r' || byte == '\n';
}

} // namespace

os::Status streamVersion(std::uint64_t size, const ReadAt& readAt, const std::optional<LineSpan>& nameLine,
                         std::string_view nameLineText, NulBytes nulBytes, VersionSink& sink, StreamedFacts& facts,
                         std::size_t block)
{
    facts = StreamedFacts{};
    VersionStream stream(size, readAt, nulBytes, sink, facts, block);
    if (nameLine) {
        // Found in other bytes than these.
        if (nameLine->start > nameLine->end || nameLine->end > size)
            return os::Status::of(os::Status::Changed);
        if (const os::Status done = stream.convert(0, nameLine->start); !done.ok() || stream.stopped())
            return done;
        if (const os::Status done = stream.produce(nameLineText); !done.ok())
            return done;
        if (const os::Status done = stream.passNameLine(nameLine->start, nameLine->end); !done.ok() || stream.stopped())
            return done;
        if (const os::Status done = stream.convert(nameLine->end, size); !done.ok() || stream.stopped())
            return done;
        return stream.flush();
    }

    if (const os::Status done = stream.convert(0, size); !done.ok() || stream.stopped())
        return done;
    // As the buffer does it: an empty file is one empty line, which the name
    // line takes; otherwise a new last line, before the final line break.
    facts.nameLineAdded = size > 0;
    const bool finalBreak = size > 0 && isBreak(stream.lastByte());
    if (facts.nameLineAdded && !finalBreak) {
        if (const os::Status done = stream.produce(kCrLf); !done.ok())
            return done;
    }
    if (const os::Status done = stream.produce(nameLineText); !done.ok())
        return done;
    if (finalBreak) {
        if (const os::Status done = stream.produce(kCrLf); !done.ok())
            return done;
    }
    return stream.flush();
}

} // namespace hueloom
