/*
 * Takes pick-ups from the pool and throws them out in front of the spawner. The three kinds share
 * the Spawn template, which places the object, gives it its reward and leaves it to Drop to choose
 * a landing spot and record it. The counted methods repeat this, and a count of zero or less drops
 * nothing.
 */
#include "game/battle/loot/RewardSpawner.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "game/battle/loot/RewardItemObject.h"
#include "game/progression/rewards/LootRewardKinds.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float START_SCATTER = 0.5f; ///< To either side.
constexpr float LAND_SCATTER = 3.0f;  ///< To either side.
constexpr float MIN_THROW = 1.0f;
constexpr float MAX_THROW = 3.0f;
constexpr float GROUND_RAY_HEIGHT = 5.0f;
constexpr float GROUND_RAY_LENGTH = 6.0f;

} // namespace

// The integer Range leaves out its upper end, hence the one added: (2, 4) becomes Range(2, 5) and
// gives 2, 3 or 4. The saturating sum keeps a Max at the int limit from overflowing.
int DropRange::Roll() const { return Random::Range(Min, SaturatingAdd(Max, 1)); }

template <class Kind, class Reward>
void RewardSpawner::Spawn(const Prefab& prefab, std::shared_ptr<Reward> reward)
{
    // Drawn in a statement of its own, so the position's random number comes before the
    // rotation's; C++ does not fix the order in which arguments are evaluated.
    const Vector3 position = GetSpawnPosition();
    const Ref<Kind> pickUp = Pool::Spawn(prefab, position, GetSpawnRotation()).GetComponent<Kind>();
    pickUp->SetReward(std::move(reward));
    Drop(*pickUp);
}

void RewardSpawner::SpawnCoinReward(std::shared_ptr<CoinReward> reward)
{
    Spawn<CoinRewardObject>(CoinRewardPrefab, std::move(reward));
}

void RewardSpawner::SpawnTokenReward(std::shared_ptr<TokenReward> reward)
{
    Spawn<TokenRewardObject>(TokenRewardPrefab, std::move(reward));
}

void RewardSpawner::SpawnEquipmentReward(std::shared_ptr<EquipmentReward> reward)
{
    Spawn<EquipmentRewardObject>(EquipmentRewardPrefab, std::move(reward));
}

void RewardSpawner::DropCoins(int count)
{
    for (int i = 0; i < count; ++i) {
        SpawnCoinReward(std::make_shared<CoinReward>(COINS_PER_PICK_UP));
    }
}

void RewardSpawner::DropRandomTokens(int count)
{
    for (int i = 0; i < count; ++i) {
        SpawnTokenReward(std::make_shared<TokenReward>(1));
    }
}

void RewardSpawner::DropRandomEquipment(int count)
{
    for (int i = 0; i < count; ++i) {
        SpawnEquipmentReward(std::make_shared<EquipmentReward>(1));
    }
}

Vector3 RewardSpawner::GetSpawnPosition() const
{
    return GetTransform().Position() + GetTransform().Right() * Random::Range(-START_SCATTER, START_SCATTER);
}

Quaternion RewardSpawner::GetSpawnRotation() const
{
    return Quaternion::Euler(0.0f, Random::Range(0.0f, 360.0f), 0.0f);
}

void RewardSpawner::Drop(RewardItemObject& pickUp)
{
    // In the spawner's own axes, X to the side and Z ahead. Z is at least MIN_THROW, so nothing is
    // aimed behind it; (2, 0, 3) is 2 to the side and 3 in front.
    const Vector3 offset{Random::Range(-LAND_SCATTER, LAND_SCATTER), 0.0f, Random::Range(MIN_THROW, MAX_THROW)};
    const Vector3 aim = GetTransform().Position() + GetTransform().TransformDirection(offset);
    pickUp.JumpTo(PickUp::FindGround(aim, GROUND_RAY_HEIGHT, GROUND_RAY_LENGTH, IgnoreLayer));
    pickUp.Source = *this;
    _rewardObjects.emplace_back(pickUp);
}

} // namespace Game
