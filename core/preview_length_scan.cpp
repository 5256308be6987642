#include "core/preview_length_scan.h"

#include "core/name_limits.h"
#include "core/name_tables.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace hueloom {

PreviewScanResult PreviewLengthScan(const RichText& entry)
{
    std::size_t count = 0;
    int budget = 0;
    std::string_view previous;
    std::string_view current;
    // The budget after the first k positions; every position costs at least
    // one, so the loop ends within kBudgetLimit positions.
    std::array<int, kBudgetLimit + 1> budgetAfter{};

    const std::string_view first = colourIdentifier(entry.colourAt(0));
    if (!first.empty()) {
        previous = first;
        count = 1;
        budget = first == kClYellow ? 1 : 2;
        budgetAfter[count] = budget;
    }

    bool flagged = false;
    for (bool running = true; running;) {
        const std::string_view identifier = colourIdentifier(entry.colourAt(count));
        if (!identifier.empty())
            current = identifier;
        budget += current == previous ? 1 : 2;
        ++count;
        budgetAfter[count] = budget;
        previous = current;
        flagged = budget > kBudgetLimit;
        running = budget < kBudgetLimit;
    }

    const std::size_t mirrored = std::min(count, entry.chars.size());
    RichText preview;
    preview.chars.assign(entry.chars.begin(), entry.chars.begin() + std::ptrdiff_t(mirrored));
    // A run opened at a budget of 10 no longer fits: its first character goes.
    if (flagged && !preview.chars.empty())
        preview.chars.pop_back();
    preview.endColour = preview.chars.empty() ? kAutomaticColour : preview.chars.back().colour;
    const int placesUsed = budgetAfter[preview.chars.size()];
    return {count, budget, flagged, mirrored, preview, placesUsed};
}

} // namespace hueloom
