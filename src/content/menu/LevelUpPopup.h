#pragma once

#include "content/ui/Builder.h"

namespace Content {

/// Begins a new save's record of paid levels, before any XP can be gained. For the first scene only.
void AddLevelUpRecord();
/// The popup that shows and pays each level gained since the last one paid, wherever that happened.
void AddLevelUpPopup(const Ui::Builder& screen);

} // namespace Content
