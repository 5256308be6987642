#include "game_buffer.h"

#include <cstring>

namespace hueloom {
namespace {

// Pieces smaller than this are gathered before they reach the sink.
constexpr std::size_t kStagingSize = 1 << 20;

const char* findOrEnd(const char* from, const char* end, char c)
{
    const void* found = std::memchr(from, c, std::size_t(end - from));
    return found ? static_cast<const char*>(found) : end;
}

} // namespace

GameBuffer::GameBuffer() : lines_{{0, 0, false}} {}

GameBuffer GameBuffer::fromBytes(std::string bytes)
{
    GameBuffer buffer;
    buffer.bytes_ = std::move(bytes);
    buffer.lines_.clear();
    const char* const begin = buffer.bytes_.data();
    const char* const end = begin + buffer.bytes_.size();
    // memchr for each kind of break, each pointer moved on only once passed.
    const char* nextLf = findOrEnd(begin, end, '\n');
    const char* nextCr = findOrEnd(begin, end, '\r');
    const char* start = begin;
    while (true) {
        if (nextLf < start)
            nextLf = findOrEnd(start, end, '\n');
        if (nextCr < start)
            nextCr = findOrEnd(start, end, '\r');
        const char* lineEnd = nextLf < nextCr ? nextLf : nextCr;
        buffer.lines_.push_back({std::size_t(start - begin), std::size_t(lineEnd - start), false});
        if (lineEnd == end)
            break;
        start = lineEnd + 1;
        if (*lineEnd == '\r' && start != end && *start == '\n')
            ++start;
    }
    return buffer;
}

std::string_view GameBuffer::line(std::size_t index) const
{
    const Line& l = lines_.at(index);
    return std::string_view(l.edited ? edits_ : bytes_).substr(l.offset, l.size);
}

bool GameBuffer::replaceLine(std::size_t index, std::string_view text)
{
    if (index >= lines_.size())
        return false;
    lines_[index] = {edits_.size(), text.size(), true};
    edits_ += text;
    return true;
}

void GameBuffer::addLastLine(std::string_view text)
{
    const Line added{edits_.size(), text.size(), true};
    edits_ += text;
    const bool finalBreak = lines_.size() > 1 && lines_.back().size == 0;
    lines_.insert(finalBreak ? lines_.end() - 1 : lines_.end(), added);
}

bool GameBuffer::hasCrLfAfter(std::size_t index) const
{
    const Line& l = lines_[index];
    const std::size_t breakAt = l.offset + l.size;
    return !l.edited && breakAt + 1 < bytes_.size() && bytes_[breakAt] == '\r' && bytes_[breakAt + 1] == '\n';
}

bool GameBuffer::writeTo(const Sink& write) const
{
    std::string staging;
    // A stretch of bytes_ that is already written exactly as the file wants it.
    std::size_t runStart = 0;
    std::size_t runEnd = 0;

    auto flushStaging = [&] {
        const bool ok = staging.empty() || write(staging);
        staging.clear();
        return ok;
    };
    auto flushRun = [&] {
        if (runStart == runEnd)
            return true;
        const std::string_view run = std::string_view(bytes_).substr(runStart, runEnd - runStart);
        runStart = runEnd = 0;
        if (run.size() < kStagingSize) {
            staging += run;
            return staging.size() < kStagingSize || flushStaging();
        }
        return flushStaging() && write(run);
    };

    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        const bool last = i + 1 == lines_.size();
        if (!l.edited && (last || hasCrLfAfter(i))) {
            const std::size_t end = l.offset + l.size + (last ? 0 : 2);
            if (runStart == runEnd || runEnd != l.offset) {
                if (!flushRun())
                    return false;
                runStart = l.offset;
            }
            runEnd = end;
            continue;
        }
        if (!flushRun())
            return false;
        staging += line(i);
        if (!last)
            staging += "\r\n";
        if (staging.size() >= kStagingSize && !flushStaging())
            return false;
    }
    return flushRun() && flushStaging();
}

} // namespace hueloom
