/*
 * Waits by polling, against a steady clock that changes to the system time do not move. A caller
 * takes one deadline and may pass it to several awaitLock calls, which then share the same total
 * wait.
 */
#include "files/os/lock_wait.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace hueloom::os {
namespace {

constexpr auto kLockPoll = std::chrono::milliseconds(5);
constexpr auto kWriterWait = std::chrono::seconds(5);
constexpr auto kWriterPoll = std::chrono::milliseconds(1);

} // namespace

std::chrono::milliseconds lockWait()
{
    const std::chrono::milliseconds longest = kLockWait;
    const char* asked = std::getenv("HUELOOM_TEST_LOCK_WAIT_MS");
    if (!asked || !*asked)
        return longest;
    char* end = nullptr;
    const long milliseconds = std::strtol(asked, &end, 10);
    // The whole text must be a number: "20" gives 20 ms, while "20ms" and "-1" give the full wait.
    if (*end != '\0' || milliseconds < 0)
        return longest;
    return std::min(longest, std::chrono::milliseconds(milliseconds));
}

Deadline lockDeadline()
{
    return std::chrono::steady_clock::now() + lockWait();
}

Status awaitLock(Deadline deadline, const LockTry& tryOnce, const LockHolderLook& holder)
{
    while (true) {
        bool taken = false;
        // Tried before the clock is read, so a deadline already past still gets one try.
        if (Status tried = tryOnce(taken); !tried.ok() || taken)
            return tried;
        if (std::chrono::steady_clock::now() >= deadline) {
            Status held = Status::of(Status::LockHeld);
            held.holder = holder();
            return held;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
}

Writers awaitWritersGone(const std::function<Writers()>& writersNow)
{
    const Deadline giveUp = std::chrono::steady_clock::now() + kWriterWait;
    while (true) {
        const Writers now = writersNow();
        // After the time limit the answer is still StillOpen, which the caller must handle.
        if (now != Writers::StillOpen || std::chrono::steady_clock::now() >= giveUp)
            return now;
        std::this_thread::sleep_for(kWriterPoll);
    }
}

} // namespace hueloom::os
