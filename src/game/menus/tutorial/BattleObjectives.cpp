/*
 * Decides when the battle steps of the tutorial are met. The polling objectives answer IsMet from
 * the state of the scene, while TutorialGather waits for a level-up signal and moves on from
 * there. TutorialCollectRewards first takes hold of the spawner's drops and then looks for one
 * that still waits.
 */
#include "game/menus/tutorial/BattleObjectives.h"

#include "engine/physics/Physics.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/loot/RewardItemObject.h"
#include "game/battle/loot/RewardSpawner.h"
#include "game/battle/stats/BattleStatsController.h"

#include <algorithm>
#include <array>

namespace Game {

using namespace Engine;

bool TutorialMoveToArea::IsMet()
{
    // One slot is enough, since the count is only compared with zero.
    std::array<Ref<Collider>, 1> found;
    return Physics::OverlapBox(TargetTransform->Position(), HalfExtents, found, {}, PlayerLayerMask) > 0;
}

bool TutorialKillTheTarget::IsMet() { return TargetHealth && TargetHealth->IsDead(); }

bool TutorialCollectRewards::IsMet()
{
    if (!_rewardObjects && RewardSpawner) {
        _rewardObjects = RewardSpawner->GetLastSpawnedRewards();
    }
    // Without a list the step is not met; with a list in which nothing waits, even an empty one,
    // it is.
    return _rewardObjects && !NextReward();
}

Ref<RewardItemObject> TutorialCollectRewards::NextReward() const
{
    if (!_rewardObjects) {
        return {};
    }
    // Pick-ups are pooled: a collected one may be active again as somebody else's drop.
    const auto waiting = std::ranges::find_if(*_rewardObjects, [this](const Ref<RewardItemObject>& item) {
        return item && item->GetObject().IsActiveSelf() && item->Source == RewardSpawner;
    });
    return waiting != _rewardObjects->end() ? *waiting : nullptr;
}

void TutorialGather::Enabled()
{
    TutorialObjectCore::Enabled();
    TargetHolder->OnLevelUp.Connect(*this, [this] { MoveOn(); });
}

void TutorialGather::Disabled()
{
    TutorialObjectCore::Disabled();
    // The holder may be gone by now, and its signal with it.
    if (TargetHolder) {
        TargetHolder->OnLevelUp.Disconnect(*this);
    }
}

} // namespace Game
