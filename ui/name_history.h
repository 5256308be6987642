#pragma once

#include "core/rich_text.h"

#include <cstddef>
#include <deque>
#include <vector>

// What the entry box held after each change, for Undo and Redo. A step is
// recorded only when the text or a colour differs from the current one, so a
// change that was refused (a 12th character) leaves no step behind.
class NameHistory
{
public:
    struct State {
        std::vector<hueloom::RichChar> content;  // every line, '\n' between them
        int caret = 0;
    };

    NameHistory();

    // A new step, dropping whatever could be redone; for the same content
    // only the caret is kept.
    void record(const State& state);
    // Replaces the current step: for changes that belong to it.
    void amend(const State& state) { states_[current_] = state; }

    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < states_.size(); }
    const State& undo();
    const State& redo();

private:
    std::deque<State> states_;
    std::size_t current_ = 0;
};
