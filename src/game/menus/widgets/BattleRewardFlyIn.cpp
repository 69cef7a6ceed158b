/*
 * Plays the rewards only when the paid level has caught up with the player's.
 */
#include "game/menus/widgets/BattleRewardFlyIn.h"

#include "game/menus/widgets/PaidLevelRecord.h"
#include "game/progression/rewards/RewardHolder.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

void BattleRewardFlyIn::PlayUnlessALevelIsUnpaid() const
{
    // Paid level 4 at player level 5 holds them back.
    if (PaidLevelRecord::Instance()->Level >= PlayerLevel->Value()) {
        RewardHolder::Instance()->PlayBattleRewardAnimations();
    }
}

} // namespace Game
