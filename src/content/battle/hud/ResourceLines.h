#pragma once

#include "content/ui/Builder.h"

namespace Content {

/// Fills a row with one line for each of the player's battle stats, named as the stat: its level, and the resources
/// gathered towards the next.
void AddResourceLines(const Ui::Builder& row);

} // namespace Content
