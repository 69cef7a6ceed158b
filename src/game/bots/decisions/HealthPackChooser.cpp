/*
 * Picks the nearest health pack for a hurt bot, then rolls whether to pass it by. A refused pack
 * goes on a list that later calls check before rolling again, and a large enough change of health
 * empties that list.
 */
#include "game/bots/decisions/HealthPackChooser.h"

#include "engine/core/Random.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/collectibles/HealthCollectible.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/decisions/Candidates.h"
#include "game/bots/sensors/BotSensors.h"

#include <algorithm>

using namespace Engine;

namespace Game {

Ref<HealthCollectible> HealthPackChooser::Choose(const BotBrain& brain, const Torvelin::FloatRef* lavaRadius)
{
    const float health = brain.Health->HealthPercentage();
    if (health >= 1.0f) {
        return nullptr;
    }
    const Ref<HealthCollectible> pack = NearestPickUp(brain.HealthSensor->GetResult(), brain.GetPosition(), lavaRadius);
    if (!pack) {
        return nullptr;
    }
    // This must come before the lookup below, or a pack refused at high health would stay refused
    // after a heavy hit.
    if (std::abs(health - _lastHpPercentage) > TOLERANCE) {
        _notNeedingHp.clear();
    }
    if (std::ranges::find(_notNeedingHp, pack) != _notNeedingHp.end()) {
        return nullptr;
    }
    // Not reached while a refused pack is nearest, so small changes of health add up against the
    // old value until they exceed TOLERANCE.
    _lastHpPercentage = health;
    if (RollsToSkip(health)) {
        PassBy(pack);
        return nullptr;
    }
    return pack;
}

bool HealthPackChooser::RollsToSkip(float healthPercentage)
{
    // Ordered from high to low because the first match decides: at 0.5 health the chance is 0.35.
    // At 0.2 or below no row matches and the pack is never skipped.
    constexpr std::pair<float, float> SKIP_CHANCES[] = {{0.7f, COLLECT_THRESHOLD_PERCENTAGE70},
                                                        {0.4f, COLLECT_THRESHOLD_PERCENTAGE40},
                                                        {0.2f, COLLECT_THRESHOLD_PERCENTAGE20}};
    for (const auto& [above, chance] : SKIP_CHANCES) {
        if (healthPercentage > above) {
            return Random::Value() < chance;
        }
    }
    return false;
}

} // namespace Game
