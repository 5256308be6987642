#pragma once

#include "core/rich_text.h"

#include <cstddef>

namespace hueloom {

struct PreviewScanResult {
    std::size_t positionCount;  // 6 to 11
    int budget;                 // 11 or 12
    bool flagged;               // the last position opened a run that no longer fits
    std::size_t mirrored;       // characters copied from the entry box (before the trim)
    RichText preview;           // what the preview box holds afterwards
    int placesUsed;             // the budget the preview's own characters took, at most kBudgetLimit
};

// Decides how much of the entry box's name fits the game.
PreviewScanResult PreviewLengthScan(const RichText& entry);

} // namespace hueloom
