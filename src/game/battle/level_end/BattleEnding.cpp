#include "game/battle/level_end/BattleEnding.h"

#include "game/battle/level_end/LevelEndPanel.h"
#include "game/progression/xp/BattleXpController.h"

using namespace Engine;

namespace Game {

void BattleEnding::Begin(SceneObject& screen)
{
    _screen = screen;
    Invoke(Delay, [this] { Finish(); });
}

void BattleEnding::Finish()
{
    const Ref<SceneObject> screen = std::exchange(_screen, {});
    if (!screen) {
        return;
    }
    // Not before now: the winning kill is reported after the win.
    Xp->SetActive(false);
    screen->SetActive(true);
    screen->GetComponent<LevelEndPanel>()->SpawnRewardViews(Xp->XpMultiplier());
    // Last, since it resets the amount that the panel lists.
    Xp->PayReward();
}

} // namespace Game
