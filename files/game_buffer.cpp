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

// Counting first lets the line starts go into one block: growing it step by
// step costs more than the count.
std::size_t countOf(const char* from, const char* end, char c)
{
    std::size_t count = 0;
    for (from = findOrEnd(from, end, c); from != end; from = findOrEnd(from + 1, end, c))
        ++count;
    return count;
}

} // namespace

GameBuffer::GameBuffer() : starts_{0} {}

GameBuffer GameBuffer::fromBytes(std::string_view bytes)
{
    return fromBytes(Bytes(bytes.begin(), bytes.end()));
}

GameBuffer GameBuffer::fromBytes(Bytes bytes)
{
    GameBuffer buffer;
    buffer.bytes_ = std::move(bytes);
    buffer.starts_.clear();
    const char* const begin = buffer.bytes_.data();
    const char* const end = begin + buffer.bytes_.size();
    buffer.starts_.reserve(countOf(begin, end, '\n') + 1);
    // memchr for each kind of break, each pointer moved on only once passed.
    const char* nextLf = findOrEnd(begin, end, '\n');
    const char* nextCr = findOrEnd(begin, end, '\r');
    const char* start = begin;
    while (true) {
        buffer.starts_.push_back(std::size_t(start - begin));
        if (nextLf < start)
            nextLf = findOrEnd(start, end, '\n');
        if (nextCr < start)
            nextCr = findOrEnd(start, end, '\r');
        const char* lineEnd = nextLf < nextCr ? nextLf : nextCr;
        if (lineEnd == end)
            break;
        start = lineEnd + 1;
        if (*lineEnd == '\r' && start != end && *start == '\n')
            ++start;
    }
    return buffer;
}

bool GameBuffer::hasFinalLineBreak() const
{
    return starts_.size() > 1 && starts_.back() == bytes_.size();
}

// Added lines sit before the empty last line of a final line break.
GameBuffer::Place GameBuffer::placeOf(std::size_t line) const
{
    const std::size_t body = starts_.size() - (hasFinalLineBreak() ? 1 : 0);
    if (line < body)
        return {true, line};
    if (line < body + added_.size())
        return {false, line - body};
    return {true, line - added_.size()};
}

// Where a loaded line's text ends: before its line break, which is CR LF
// when the two bytes before the next line are CR LF within this line.
std::size_t GameBuffer::loadedEnd(std::size_t loadedLine) const
{
    if (loadedLine + 1 == starts_.size())
        return bytes_.size();
    const std::size_t next = starts_[loadedLine + 1];
    const bool crLf = next - starts_[loadedLine] >= 2 && bytes_[next - 1] == '\n' && bytes_[next - 2] == '\r';
    return next - (crLf ? 2 : 1);
}

std::string_view GameBuffer::loadedLine(std::size_t loadedLine) const
{
    if (const auto it = replaced_.find(loadedLine); it != replaced_.end())
        return it->second;
    const std::size_t start = starts_[loadedLine];
    return {bytes_.data() + start, loadedEnd(loadedLine) - start};
}

bool GameBuffer::isCrLfAfter(std::size_t loadedLine) const
{
    return loadedLine + 1 < starts_.size() && starts_[loadedLine + 1] - loadedEnd(loadedLine) == 2;
}

std::string_view GameBuffer::line(std::size_t index) const
{
    const Place place = placeOf(index);
    return place.loaded ? loadedLine(place.index) : std::string_view(added_[place.index]);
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

    auto flushStaging = [&] {
        const bool ok = staging.empty() || write(staging);
        staging.clear();
        return ok;
    };
    auto flushRun = [&] {
        const std::string_view run(bytes_.data() + runStart, runEnd - runStart);
        runStart = runEnd = 0;
        if (run.size() < kStagingSize) {
            staging += run;
            return staging.size() < kStagingSize || flushStaging();
        }
        return flushStaging() && write(run);
    };

    for (std::size_t i = 0; i < lineCount(); ++i) {
        const bool last = i + 1 == lineCount();
        const Place place = placeOf(i);
        if (place.loaded && !replaced_.contains(place.index) && (last || isCrLfAfter(place.index))) {
            const std::size_t start = starts_[place.index];
            if (runEnd != start || runStart == runEnd) {
                if (!flushRun())
                    return false;
                runStart = start;
            }
            runEnd = last ? loadedEnd(place.index) : starts_[place.index + 1];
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
