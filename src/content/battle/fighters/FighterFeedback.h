#pragma once

#include "content/battle/fighters/FighterBody.h"

namespace Content {

/// The sounds and particles of a fighter's steps, of the hits it takes, of its battle stats' level-ups and of its
/// death, with the grave.
void AddFighterFeedback(const FighterBody& body);

} // namespace Content
