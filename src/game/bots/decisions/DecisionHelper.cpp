/*
 * Chooses targets from sensed records. The enemy queries share one search by stored distance and
 * differ in its order and filter, while gathering takes the first suitable resource. Scoring
 * writes into the caller's records, so those queries take a mutable span.
 */
#include "game/bots/decisions/DecisionHelper.h"

#include "game/battle/actors/ActorHealth.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/bots/brain/BotBrain.h"

#include <algorithm>

using namespace Engine;

namespace Game::DecisionHelper {

namespace {

/// The accepted record whose distance comes first in `order`.
template <class Order, class Filter>
const ActorInfoData* FirstByDistance(std::span<const ActorInfoData> enemies, Order order, Filter accepts)
{
    const ActorInfoData* first = nullptr;
    for (const ActorInfoData& enemy : enemies) {
        // The comparison is strict, so an equal distance does not displace an earlier record.
        if (enemy.ActorRef && accepts(enemy) && (!first || order(enemy.DistanceToActor, first->DistanceToActor))) {
            first = &enemy;
        }
    }
    return first;
}

bool Anyone(const ActorInfoData& /*enemy*/) { return true; }

} // namespace

const ActorInfoData* GetNearestAttackableEnemy(const BotBrain& brain, std::span<ActorInfoData> enemies)
{
    const BotCharacteristicData& character = brain.Character();
    // Scores must be fresh before the search, because its filter reads them.
    for (ActorInfoData& enemy : enemies) {
        if (enemy.ActorRef) {
            enemy.CalculateScore(character);
        }
    }
    const float myScore = character.PowerScore(brain.DamageStatHolder->Level(), brain.Health->CurrentHealth());
    return FirstByDistance(enemies, std::less(), [&](const ActorInfoData& enemy) {
        // With a power of 60 against 100 the ratio is 0.6: a character with AttackPercentage 0.8
        // accepts the enemy, one with 0.5 does not. A zero score is ruled out before the division.
        return enemy.Score != 0.0f && character.AttackPercentage >= myScore / enemy.Score;
    });
}

const ActorInfoData* GetNearestEnemy(const BotBrain& /*brain*/, std::span<const ActorInfoData> enemies)
{
    return FirstByDistance(enemies, std::less(), Anyone);
}

const ActorInfoData* GetFarthestEnemy(std::span<const ActorInfoData> enemies)
{
    return FirstByDistance(enemies, std::greater(), Anyone);
}

Ref<ResourceObject> CanGather(const BotCharacteristicData& data, std::span<ResourceInfoData> resources)
{
    for (ResourceInfoData& resource : resources) {
        if (resource.ResourceRef) {
            resource.CalculateScore(data);
        }
    }
    const auto first = std::ranges::find_if(resources, &ResourceInfoData::IsGatherable);
    // Hands out the reference and not a pointer to the record, so the answer does not depend on
    // the span's storage.
    return first == resources.end() ? nullptr : first->ResourceRef;
}

} // namespace Game::DecisionHelper
