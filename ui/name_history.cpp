#include "ui/name_history.h"

namespace {

// Enough for any session; the oldest steps go first.
constexpr std::size_t kMostSteps = 1000;

} // namespace

NameHistory::NameHistory()
    : states(1)
{
}

void NameHistory::record(const State& state)
{
    if (state.content == states[current].content) {
        states[current].caret = state.caret;
        return;
    }
    states.erase(states.begin() + std::ptrdiff_t(current) + 1, states.end());
    states.push_back(state);
    if (states.size() > kMostSteps)
        states.pop_front();
    current = states.size() - 1;
}

const NameHistory::State& NameHistory::undo()
{
    if (canUndo())
        --current;
    return states[current];
}

const NameHistory::State& NameHistory::redo()
{
    if (canRedo())
        ++current;
    return states[current];
}
