/*
 * Keeps snapshots in a deque with an index to the current one, starting from one empty state so
 * that the index has something to name.
 */
#include "ui/name_history.h"

namespace {

// Enough for any session; the oldest steps go first.
constexpr std::size_t kMostSteps = 1000;

} // namespace

NameHistory::NameHistory()
    : states_(1)
{
}

void NameHistory::record(const State& state)
{
    if (state.content == states_[current_].content) {
        states_[current_].caret = state.caret;
        return;
    }
    states_.erase(states_.begin() + std::ptrdiff_t(current_) + 1, states_.end());
    states_.push_back(state);
    // At 1001 steps the oldest goes first, so the index below becomes 999.
    if (states_.size() > kMostSteps)
        states_.pop_front();
    current_ = states_.size() - 1;
}

const NameHistory::State& NameHistory::undo()
{
    if (canUndo())
        --current_;
    return states_[current_];
}

const NameHistory::State& NameHistory::redo()
{
    if (canRedo())
        ++current_;
    return states_[current_];
}
