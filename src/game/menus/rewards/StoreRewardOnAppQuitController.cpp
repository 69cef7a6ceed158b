/*
 * Pays the rewards still waiting in StoreRewardHolder at each way out: scene unloading, lost
 * focus, pause, quitting and destruction. Several of these can follow one another, so TryPay first
 * looks whether anything is pending.
 */
#include "game/menus/rewards/StoreRewardOnAppQuitController.h"

#include "engine/scene/Scenes.h"
#include "game/menus/store/StoreRewardHolder.h"

using namespace Engine;

namespace Game {

void StoreRewardOnAppQuitController::TryPay()
{
    if (!StoreRewardHolder::Rewards().empty()) {
        StoreRewardHolder::AfterClaimedRewards();
    }
}

void StoreRewardOnAppQuitController::Created()
{
    // By the time a scene is destroyed, its balances have been saved.
    Scenes::OnUnloading().Connect(*this, &StoreRewardOnAppQuitController::TryPay);
}

void StoreRewardOnAppQuitController::FocusChanged(bool hasFocus)
{
    if (!hasFocus) {
        TryPay();
    }
}

void StoreRewardOnAppQuitController::PauseChanged(bool isPaused)
{
    if (isPaused) {
        TryPay();
    }
}

} // namespace Game
