#pragma once

#include "content/ui/Builder.h"

namespace Game {
class ChapterRewardController;
}

namespace Content {

/// The current chapter's wins, with a chest over each milestone: the buttons "ClaimChest" and "ChestInfo". Its
/// controller goes on `logic`.
Game::ChapterRewardController& AddWinBar(const Ui::Builder& parent, Engine::SceneObject& logic);

} // namespace Content
