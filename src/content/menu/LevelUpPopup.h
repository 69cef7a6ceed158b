#pragma once

#include "content/ui/Builder.h"

namespace Content {

/// The record of paid levels. For the first scene only, after the progression's services.
void AddLevelUpRecord();
/// The popup that shows and pays each level gained since the last one paid, wherever that happened.
void AddLevelUpPopup(const Ui::Builder& screen);

} // namespace Content
