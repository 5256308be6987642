#include "files/streamed_version.h"

#include "files/settings_document.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace hueloom {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// Whether every line break in `view` is a CR LF pair within it: most blocks
// of a settings file are, and comparing sixteen bytes at a time with the
// next sixteen tells so faster than a search per line.
bool onlyCrLfPairs(std::string_view view)
{
    if (view.empty())
        return true;
    if (view.front() == '\n' || view.back() == '\r')
        return false;
    using Sixteen = signed char __attribute__((vector_size(16)));
    const Sixteen cr = Sixteen{} + '\r';
    const Sixteen lf = Sixteen{} + '\n';
    const char* bytes = view.data();
    // Each byte but the last, against the one after it.
    const std::size_t paired = view.size() - 1;
    Sixteen unpaired{};
    std::size_t i = 0;
    for (; i + 16 <= paired; i += 16) {
        Sixteen here;
        Sixteen next;
        std::memcpy(&here, bytes + i, sizeof here);
        std::memcpy(&next, bytes + i + 1, sizeof next);
        unpaired |= (here == cr) ^ (next == lf);
    }
    std::uint64_t halves[2];
    std::memcpy(halves, &unpaired, sizeof halves);
    bool pairsOnly = (halves[0] | halves[1]) == 0;
    for (; pairsOnly && i < paired; ++i)
        pairsOnly = (bytes[i] == '\r') == (bytes[i + 1] == '\n');
    return pairsOnly;
}

// One pass over the source, from the start to its end. Converted bytes and
// short stretches are gathered in the first `staged_` bytes of `staging_`
// and handed on in pieces of about a block. Each step says whether the pass
// goes on; what ended it is in the facts, or in `status_`, kept apart
// because a status is too large to hand back for every line.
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

    const os::Status& status() const { return status_; }
    char lastByte() const { return lastByte_; }

    // Every line break in [from, to) as CR LF. A CR at `to` is a break of its
    // own: `to` is the file's end, or the start of a line, never an LF.
    bool convert(std::uint64_t from, std::uint64_t to)
    {
        // A CR at a block's end whose LF may open the next block waits at the
        // front of the buffer, so the pair stays one stretch of bytes.
        std::size_t carried = 0;
        for (std::uint64_t at = from; at < to;) {
            const std::size_t take = std::size_t(std::min<std::uint64_t>(block_, to - at));
            if (!readBlock(at, carried, take))
                return false;
            const std::string_view view(buffer_.data(), carried + take);
            const std::uint64_t viewStart = at - carried;
            at += take;
            lastByte_ = view.back();
            if (!convertBlock(view, viewStart, at < to, carried))
                return false;
            if (carried)
                buffer_[0] = '\r';
        }
        return true;
    }

    // Reads the line at [from, to), which goes out replaced: for NUL bytes,
    // and to keep its text when a key stands before its "name=".
    bool passNameLine(std::uint64_t from, std::uint64_t to)
    {
        std::string text;
        bool keyFirst = false;
        for (std::uint64_t at = from; at < to;) {
            const std::size_t take = std::size_t(std::min<std::uint64_t>(block_, to - at));
            if (!readBlock(at, 0, take))
                return false;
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
        return true;
    }

    bool produce(std::string_view bytes)
    {
        if (bytes.size() >= block_)
            return flush() && handOn(sink_.write(bytes));
        // Short of a block, and then a piece shorter than one: staging grows
        // to twice the block at most, and only as a small file needs.
        if (staged_ + bytes.size() > staging_.size())
            staging_.resize(std::max(2 * staging_.size(), staged_ + bytes.size()));
        std::memcpy(staging_.data() + staged_, bytes.data(), bytes.size());
        staged_ += bytes.size();
        return staged_ < block_ || flush();
    }

    bool flush()
    {
        if (staged_ == 0)
            return true;
        const std::size_t staged = std::exchange(staged_, 0);
        return handOn(sink_.write({staging_.data(), staged}));
    }

private:
    // The bytes at `viewStart`, where CR LF pairs stay and a bare CR or LF
    // becomes one; `carried` is 1 when the last byte is a CR that waits for
    // what `more` bytes say of it.
    bool convertBlock(std::string_view view, std::uint64_t viewStart, bool more, std::size_t& carried)
    {
        const auto find = [&view](char byte, std::size_t start) {
            if (start >= view.size())
                return view.size();
            const void* found = std::memchr(view.data() + start, byte, view.size() - start);
            return found ? std::size_t(static_cast<const char*>(found) - view.data()) : view.size();
        };
        carried = 0;
        if (onlyCrLfPairs(view))
            return same(viewStart, view);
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
            if (!same(viewStart + run, view.substr(run, bare - run)) || !produce(kCrLf))
                return false;
            run = bare + 1;
        }
        return same(viewStart + run, view.substr(run, view.size() - run - carried));
    }

    // Reads `take` bytes at `at` into the buffer after `carried` bytes kept
    // at its front; a cut, and a NUL byte when it stops the pass, end it.
    bool readBlock(std::uint64_t at, std::size_t carried, std::size_t take)
    {
        if (!handOn(fillFrom(readAt_, at, buffer_.data() + carried, take, facts_.cut)) || facts_.cut)
            return false;
        if (std::memchr(buffer_.data() + carried, '\0', take))
            facts_.nul = true;
        return !(facts_.nul && nulBytes_ == NulBytes::Stop);
    }

    // Source bytes that stay as they are.
    bool same(std::uint64_t at, std::string_view bytes)
    {
        if (bytes.empty())
            return true;
        if (bytes.size() < copyAtLeast_)
            return produce(bytes);
        return flush() && handOn(sink_.copy(at, bytes));
    }

    bool handOn(os::Status status)
    {
        if (status.ok())
            return true;
        status_ = std::move(status);
        return false;
    }

    const ReadAt& readAt_;
    const NulBytes nulBytes_;
    VersionSink& sink_;
    StreamedFacts& facts_;
    const std::size_t block_;
    const std::size_t copyAtLeast_;
    std::string buffer_;
    std::string staging_;
    std::size_t staged_ = 0;
    char lastByte_ = '\0';
    os::Status status_;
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
        if (stream.convert(0, nameLine->start) && stream.produce(nameLineText) &&
            stream.passNameLine(nameLine->start, nameLine->end) && stream.convert(nameLine->end, size))
            stream.flush();
        return stream.status();
    }

    if (!stream.convert(0, size))
        return stream.status();
    // As the buffer does it: an empty file is one empty line, which the name
    // line takes; otherwise a new last line, before the final line break.
    facts.nameLineAdded = size > 0;
    const bool finalBreak = size > 0 && isBreak(stream.lastByte());
    const std::string_view before = facts.nameLineAdded && !finalBreak ? kCrLf : "";
    const std::string_view after = finalBreak ? kCrLf : "";
    if (stream.produce(before) && stream.produce(nameLineText) && stream.produce(after))
        stream.flush();
    return stream.status();
}

} // namespace hueloom
