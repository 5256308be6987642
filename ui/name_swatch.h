#pragma once

#include "core/rich_text.h"

#include <QIcon>
#include <QString>

#include <vector>

// A kept name where colours cannot be drawn letter by letter.

// The name's letters alone.
QString plainName(const std::vector<hueloom::RichChar>& name);

// A small square on the preview's background with a stripe for each colour
// run, as wide as the run is long: a menu's cue to the name's colours.
QIcon colourRunsIcon(const std::vector<hueloom::RichChar>& name);
