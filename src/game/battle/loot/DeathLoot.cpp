/*
 * Turns a death into pick-ups. Created ties SpawnRewards to the health's death signal,
 * SpawnRewards lets the first call through to Drop, and each subclass decides there what its
 * spawner throws: rolled amounts for one, set amounts for the other.
 */
#include "game/battle/loot/DeathLoot.h"

#include "game/battle/actors/ActorHealth.h"
#include "game/progression/perks/MajorPerk.h"
#include "game/progression/rewards/LootRewardKinds.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int GOBLIN_KILL_COIN_FACTOR = 2;

} // namespace

void RewardOnDeath::Created() { HealthController->OnDeath.Connect(*this, &RewardOnDeath::SpawnRewards); }

void RewardOnDeath::SpawnRewards(Torvelin::HealthCore& health)
{
    if (!_isCollected) {
        // Set before Drop, so a death signalled again during the drop finds the loot taken.
        _isCollected = true;
        Drop(health);
    }
}

void BotRewardOnDeath::Drop(const Torvelin::HealthCore& health)
{
    const Ref<ActorHealth> killer = health.KillerHealthCore().As<ActorHealth>();
    const bool isGoblinKill = killer && killer->IsPlayer() && MajorPerk::IsOn(MajorPerk::GOBLIN_KILL);
    const int coins = CoinRewardRange.Roll();
    const int tokens = TokenRewardRange.Roll();
    const int items = EquipmentRewardRange.Roll();

    // The factor acts on pick-ups: a roll of 3 gives 6, each worth COINS_PER_PICK_UP.
    Spawner->DropCoins(isGoblinKill ? coins * GOBLIN_KILL_COIN_FACTOR : coins);
    Spawner->DropRandomTokens(tokens);
    Spawner->DropRandomEquipment(items);
}

void DummyRewardOnDeath::Drop(const Torvelin::HealthCore& /*health*/)
{
    Spawner->DropCoins(CoinReward);
    for (int i = 0; i < TokenReward; ++i) {
        Spawner->SpawnTokenReward(std::make_shared<Game::TokenReward>(Token));
    }
    for (EquipmentDataSo* definition : EquipmentRewards) {
        Spawner->SpawnEquipmentReward(std::make_shared<EquipmentReward>(definition));
    }
}

} // namespace Game
