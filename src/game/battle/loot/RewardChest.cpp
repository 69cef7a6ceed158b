/*
 * Lets blows wear down a chest's health and, on its death, spills coins, tokens and equipment.
 * OnHit passes the damage on, the health's death signal leads to Open, and Open rolls the loot
 * through SpawnRewards before OnGatherComplete closes the chest to further opening.
 */
#include "game/battle/loot/RewardChest.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/progression/perks/MajorPerk.h"
#include "game/progression/rewards/LootRewardKinds.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float RICH_CHEST_MULTIPLIER = 2.0f;

} // namespace

void RewardChest::Created()
{
    _collider = GetComponent<Collider>();
    HealthController->OnDeath.Connect(*this, &RewardChest::Open);
}

void RewardChest::OnHit(float damage, Ref<ActorHealth> actorHealth)
{
    // Stored before the damage, because a deadly blow can run Open inside TakeDamage, and Open
    // reads who struck.
    _lastHitActor = actorHealth;
    HealthController->TakeDamage(damage, actorHealth);
    OnHitTaken.Invoke();
}

void RewardChest::Open()
{
    if (_isCollected) {
        return;
    }
    OnOpen.Invoke();
    const bool isRich = _lastHitActor && _lastHitActor->IsPlayer() && MajorPerk::IsOn(MajorPerk::RICH_CHESTS);
    SpawnRewards(isRich ? RICH_CHEST_MULTIPLIER : 1.0f);
    OnGatherComplete();
}

void RewardChest::SpawnRewards(float multiplier)
{
    const int coins = CeilToInt(static_cast<float>(CoinRewardRange.Roll()) * multiplier);
    const int tokens = CeilToInt(static_cast<float>(TokenRewardRange.Roll()) * multiplier);
    // Here the multiplier widens the range instead of scaling the roll: (1, 2) draws from 1 to 3
    // at a multiplier of 1, nearly always giving 2 or 3, and from 1 to 4 when rich, giving up to
    // 4.
    const int items = CeilToInt(Random::Range(static_cast<float>(EquipmentRewardRange.Min),
                                              static_cast<float>(EquipmentRewardRange.Max) + multiplier));

    const auto coinReward = std::make_shared<CoinReward>(RewardSpawner::COINS_PER_PICK_UP);
    for (int i = 0; i < coins; ++i) {
        Spawner->SpawnCoinReward(coinReward);
    }
    Spawner->DropRandomTokens(tokens);
    Spawner->DropRandomEquipment(items);
}

void RewardChest::OnGatherComplete()
{
    _isCollected = true;
    _collider->SetEnabled(false);
}

} // namespace Game
