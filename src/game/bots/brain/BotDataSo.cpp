/*
 * Chooses a bot's character by the player's level and hands the shared data to its holders.
 */
#include "game/bots/brain/BotDataSo.h"

#include "game/progression/xp/PlayerXpController.h"

namespace Game {

BotCharacteristicData* BotDataSo::GetRandomCharacter() const
{
    const int playerLevel = PlayerXpController::Instance()->Level();
    for (const BotCharacteristicPool& pool : CharacteristicPools) {
        // With pools at 5, 10 and 20, a player at level 10 gets the pool at 20.
        if (pool.TargetPlayerLevel > playerLevel) {
            return pool.GetRandomCharacteristicData();
        }
    }
    // Without pools the index wraps around and at() throws std::out_of_range.
    return CharacteristicPools.at(CharacteristicPools.size() - 1).GetRandomCharacteristicData();
}

void BotDataSetter::Created()
{
    for (const auto& holder : Root->GetObject().GetComponentsInChildren<IBotDataHolder>()) {
        holder->SetBotData(BotData);
    }
    // The search above passes over a root that is inactive.
    for (const auto& holder : Root->GetObject().GetComponents<IBotDataHolder>()) {
        holder->SetBotData(BotData);
    }
}

} // namespace Game
