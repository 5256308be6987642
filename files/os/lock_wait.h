#pragma once

// Waiting for a file's lock, and for its writers, written once: each
// platform gives a single try and, where it can, the holder's name. Nothing
// here decides that a holder may be passed: whoever holds the lock is waited
// for, until the deadline.

#include "files/os/file_system.h"

#include <chrono>
#include <functional>

namespace hueloom::os {

using Deadline = std::chrono::steady_clock::time_point;

// How long a lock is waited for: kLockWait, or less where the environment
// variable HUELOOM_TEST_LOCK_WAIT_MS asks for less (tests of a held lock).
std::chrono::milliseconds lockWait();
Deadline lockDeadline();

// One try: ok with `taken` false while another holds the lock.
using LockTry = std::function<Status(bool& taken)>;
using LockHolderLook = std::function<LockHolder()>;

// Tries until the lock is taken, a try fails, or `deadline` passes: then
// LockHeld, with the holder where `holder` can name one.
Status awaitLock(Deadline deadline, const LockTry& tryOnce, const LockHolderLook& holder);

// Looks until no program has the file open for writing, for a few seconds
// at most: a program that appends opens, writes and closes within
// milliseconds, and one that keeps it open longer is not about to let go.
Writers awaitWritersGone(const std::function<Writers()>& writersNow);

} // namespace hueloom::os
