#include "files/game_buffer.h"

#include <algorithm>
#include <cstring>

namespace hueloom {
namespace {

constexpr std::size_t kCheckpointEvery = 64;

// Pieces smaller than this are gathered before they reach the sink.
constexpr std::size_t kStagingSize = 1 << 20;

// Walks lines from a line start. A line ends at its first CR or LF; the next
// LF is searched for once and kept until passed, so the CR search never runs
// past it and a file of one kind of break never searches to its end twice.
// `limit` bounds the LF search: a line start at or before which some break
// is known to lie (the file's end when none is known).
class LineWalker {
public:
    LineWalker(std::string_view bytes, std::size_t start, std::size_t limit)
        : bytes_(bytes), limit_(limit), start_(start)
    {
        measure();
    }

    std::size_t start() const { return start_; }
    std::size_t textEnd() const { return textEnd_; }
    std::size_t next() const { return next_; }
    bool isLast() const { return textEnd_ == bytes_.size(); }

    void advance()
    {
        start_ = next_;
        measure();
    }

private:
    void measure()
    {
        if (!lfSearched_ || lf_ < start_) {
            lf_ = find('\n', limit_);
            lfSearched_ = true;
        }
        textEnd_ = find('\r', lf_);
        next_ = textEnd_;
        if (textEnd_ < bytes_.size()) {
            next_ = textEnd_ + 1;
            if (bytes_[textEnd_] == '\r' && next_ < bytes_.size() && bytes_[next_] == '\n')
                ++next_;
        }
    }

    // The first `byte` in [start_, end), else `end`. memchr wants a valid
    // pointer even for no bytes, and an empty buffer's data() is null.
    std::size_t find(char byte, std::size_t end) const
    {
        if (start_ == end)
            return end;
        const void* found = std::memchr(bytes_.data() + start_, byte, end - start_);
        return found ? std::size_t(static_cast<const char*>(found) - bytes_.data()) : end;
    }

    std::string_view bytes_;
    std::size_t limit_;
    std::size_t start_;
    std::size_t lf_ = 0;
    bool lfSearched_ = false;
    std::size_t textEnd_ = 0;
    std::size_t next_ = 0;
};

// Where `text` last occurs before `end`, found by its last byte.
std::size_t lastOccurrence(std::string_view bytes, std::string_view text, std::size_t end)
{
    const auto reversedEnd = bytes.rend() - std::ptrdiff_t(text.size() - 1);
    for (auto it = bytes.rbegin() + std::ptrdiff_t(bytes.size() - end); it < reversedEnd; ++it) {
        it = std::find(it, reversedEnd, text.back());
        if (it == reversedEnd)
            break;
        const std::size_t at = std::size_t(reversedEnd - it) - 1;
        if (bytes.substr(at, text.size()) == text)
            return at;
    }
    return std::string_view::npos;
}

} // namespace

GameBuffer::GameBuffer() : checkpoints_{0} {}

GameBuffer GameBuffer::fromBytes(std::string_view bytes)
{
    return fromBytes(Bytes(bytes.begin(), bytes.end()));
}

GameBuffer GameBuffer::fromBytes(Bytes bytes)
{
    GameBuffer buffer;
    buffer.bytes_ = std::move(bytes);
    buffer.checkpoints_.clear();
    const std::string_view all(buffer.bytes_.data(), buffer.bytes_.size());
    std::size_t count = 0;
    for (LineWalker walker(all, 0, all.size());; walker.advance()) {
        if (count % kCheckpointEvery == 0)
            buffer.checkpoints_.push_back(walker.start());
        ++count;
        if (walker.isLast()) {
            buffer.finalLineBreak_ = count > 1 && walker.start() == all.size();
            break;
        }
    }
    buffer.loadedCount_ = count;
    buffer.loadedNul_ = !all.empty() && std::memchr(all.data(), 0, all.size()) != nullptr;
    return buffer;
}

// Loaded lines but the empty one that stands for a final line break.
std::size_t GameBuffer::bodyCount() const
{
    return loadedCount_ - (finalLineBreak_ ? 1 : 0);
}

// Added lines sit before the empty last line of a final line break.
GameBuffer::Place GameBuffer::placeOf(std::size_t line) const
{
    if (line < bodyCount())
        return {true, line};
    if (line < bodyCount() + added_.size())
        return {false, line - bodyCount()};
    return {true, line - added_.size()};
}

std::size_t GameBuffer::indexOfLoaded(std::size_t loadedLine) const
{
    return loadedLine < bodyCount() ? loadedLine : loadedLine + added_.size();
}

GameBuffer::Span GameBuffer::loadedSpan(std::size_t loadedLine) const
{
    const std::size_t checkpoint = loadedLine / kCheckpointEvery;
    const std::size_t limit = checkpoint + 1 < checkpoints_.size() ? checkpoints_[checkpoint + 1] : bytes_.size();
    LineWalker walker({bytes_.data(), bytes_.size()}, checkpoints_[checkpoint], limit);
    for (std::size_t i = checkpoint * kCheckpointEvery; i < loadedLine; ++i)
        walker.advance();
    return {walker.start(), walker.textEnd(), walker.next()};
}

std::size_t GameBuffer::loadedLineAt(std::size_t offset) const
{
    const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), offset);
    const std::size_t checkpoint = std::size_t(after - checkpoints_.begin()) - 1;
    const std::size_t limit = after != checkpoints_.end() ? *after : bytes_.size();
    std::size_t line = checkpoint * kCheckpointEvery;
    for (LineWalker walker({bytes_.data(), bytes_.size()}, checkpoints_[checkpoint], limit);
         walker.next() <= offset && !walker.isLast(); walker.advance())
        ++line;
    return line;
}

std::string_view GameBuffer::loadedLine(std::size_t loadedLine) const
{
    if (const auto it = replaced_.find(loadedLine); it != replaced_.end())
        return it->second;
    const Span span = loadedSpan(loadedLine);
    return {bytes_.data() + span.start, span.textEnd - span.start};
}

std::string_view GameBuffer::line(std::size_t index) const
{
    const Place place = placeOf(index);
    return place.loaded ? loadedLine(place.index) : std::string_view(added_[place.index]);
}

std::optional<std::size_t> GameBuffer::lastLineContaining(std::string_view text) const
{
    const auto holds = [text](std::string_view line) { return line.find(text) != std::string_view::npos; };
    if (finalLineBreak_ && replaced_.contains(bodyCount()) && holds(replaced_.at(bodyCount())))
        return lineCount() - 1;
    for (std::size_t i = added_.size(); i-- > 0;)
        if (holds(added_[i]))
            return bodyCount() + i;

    std::optional<std::size_t> found;
    for (const auto& [loaded, replacement] : replaced_)
        if (loaded < bodyCount() && holds(replacement))
            found = loaded;
    // Line breaks cannot be part of the text, so an occurrence in the bytes
    // lies within one line; a replaced line's bytes no longer count.
    const std::string_view all(bytes_.data(), bytes_.size());
    for (std::size_t end = all.size(); !text.empty();) {
        const std::size_t at = lastOccurrence(all, text, end);
        if (at == std::string_view::npos)
            break;
        const std::size_t loaded = loadedLineAt(at);
        if (found && loaded <= *found)
            break;
        if (!replaced_.contains(loaded))
            return loaded;
        end = loadedSpan(loaded).start;
    }
    return found;
}

bool GameBuffer::replaceLine(std::size_t index, std::string_view text)
{
    if (index >= lineCount())
        return false;
    const Place place = placeOf(index);
    if (place.loaded)
        replaced_[place.index] = text;
    else
        added_[place.index] = text;
    return true;
}

void GameBuffer::addLastLine(std::string_view text)
{
    added_.emplace_back(text);
}

bool GameBuffer::writeTo(const Sink& write) const
{
    std::string staging;
    // A stretch of the loaded bytes that is already what the file wants.
    std::size_t runStart = 0;
    std::size_t runEnd = 0;

    const auto flushStaging = [&] {
        const bool ok = staging.empty() || write(staging);
        staging.clear();
        return ok;
    };
    const auto flushRun = [&] {
        const std::string_view run(bytes_.data() + runStart, runEnd - runStart);
        runStart = runEnd = 0;
        if (run.size() < kStagingSize) {
            staging += run;
            return staging.size() < kStagingSize || flushStaging();
        }
        return flushStaging() && write(run);
    };
    const auto stage = [&](std::string_view text, bool last) {
        if (!flushRun())
            return false;
        staging += text;
        if (!last)
            staging += "\r\n";
        return staging.size() < kStagingSize || flushStaging();
    };

    const std::size_t total = lineCount();
    LineWalker walker({bytes_.data(), bytes_.size()}, 0, bytes_.size());
    for (std::size_t loaded = 0; loaded < loadedCount_; ++loaded, walker.advance()) {
        if (loaded == bodyCount())
            for (std::size_t i = 0; i < added_.size(); ++i)
                if (!stage(added_[i], bodyCount() + i + 1 == total))
                    return false;
        const bool last = indexOfLoaded(loaded) + 1 == total;
        if (const auto it = replaced_.find(loaded); it != replaced_.end()) {
            if (!stage(it->second, last))
                return false;
            continue;
        }
        const bool crLfAfter = walker.next() - walker.textEnd() == 2;
        if (!last && !crLfAfter) {
            if (!stage({bytes_.data() + walker.start(), walker.textEnd() - walker.start()}, false))
                return false;
            continue;
        }
        if (runEnd != walker.start() || runStart == runEnd) {
            if (!flushRun())
                return false;
            runStart = walker.start();
        }
        runEnd = last ? walker.textEnd() : walker.next();
    }
    if (loadedCount_ == bodyCount())
        for (std::size_t i = 0; i < added_.size(); ++i)
            if (!stage(added_[i], bodyCount() + i + 1 == total))
                return false;
    return flushRun() && flushStaging();
}

} // namespace hueloom
