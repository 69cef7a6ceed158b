#pragma once

#include "content/ui/Builder.h"

namespace Game {
class RewardViewSpawner;
}

namespace Content {

/// A hidden speech bubble above `chest` that holds the spawner's views, which are expected to be 70 units across. It
/// keeps to the screen, and goes at the next touch.
Ui::Builder AddRewardBubble(const Ui::Builder& chest, Game::RewardViewSpawner& spawner);

} // namespace Content
