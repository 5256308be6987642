#pragma once

#include "files/file_result.h"
#include "files/os/file_system.h"

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace hueloom {

// Many games write their whole settings file when they exit, with the name
// they started with. Keeping a name answers that by saving it again, through
// the one save that keeps every other line the game wrote.

// Whether the file's name line holds another name than the one we wrote
// last (the encoded bytes after "name="): the game put its own back, or
// took the line away.
bool otherNamePutBack(std::string_view written, std::optional<std::string_view> nameNow);

// The file as it is now, looked at without a write: a save that was cut off
// is reported, never finished.
struct NameLook {
    FileResult read;
    std::optional<os::FileIdentity> version;
    std::optional<std::string> name;  // the encoded bytes; none where the file has no name line
};
NameLook lookAtName(const os::Path& path);

// The name line written into the file again, by the save and all its checks.
FileResult writeNameAgain(const os::Path& path, std::string_view nameLineText);

// Two keepers of different names, or a game that answers each write, would
// write on without end: after a few put-backs in a short time, keeping stops.
class PutBackLimit {
public:
    using Clock = std::chrono::steady_clock;
    // The window's texts and the guide say "three times within a minute".
    static constexpr int kMostPutBacks = 3;
    static constexpr std::chrono::seconds kSpan{60};

    // Whether one more put-back at `now` stays within the limit; counts it if so.
    bool allow(Clock::time_point now);

private:
    std::deque<Clock::time_point> recent_;
};

} // namespace hueloom
