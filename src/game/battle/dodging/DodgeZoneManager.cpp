/*
 * Prunes a list of shared zones and tests positions against it: one zone that a ball of the
 * actor's radius reaches into is enough for danger. GetSafePosition repeats that test over a grid
 * and keeps the nearest point that passes.
 */
#include "game/battle/dodging/DodgeZoneManager.h"

#include "engine/core/Math.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Game {

using namespace Engine;

bool DodgeZoneManager::RemoveInfo(const ProjectileInfo& info)
{
    // Compared by address, so another zone with the same values does not match.
    const auto entry = std::ranges::find_if(_infos, [&](const auto& listed) { return listed.get() == &info; });
    if (entry == _infos.end()) {
        return false;
    }
    _infos.erase(entry);
    return true;
}

void DodgeZoneManager::RemoveOlderThan(float seconds)
{
    std::erase_if(_infos, [&](const auto& info) { return Time::Now() - info->AddTime > seconds; });
}

bool DodgeZoneManager::IsInDanger(Vector3 position) const
{
    return std::ranges::any_of(_infos, [&](const auto& info) { return info->IsPointInside(position, _actorRadius); });
}

Vector3 DodgeZoneManager::GetSafePosition(Vector3 position) const
{
    // Without a step the search would never end.
    if (_actorRadius <= 0.0f) {
        return position;
    }

    // Offsets, not places, so that the grid does not depend on how the position rounds.
    const float step = 2.0f * _actorRadius;
    Vector3 best;
    float bestSqrDistance = INFINITE;
    // A radius of 0.5 gives a step of 1 and offsets from -5 to 5, or 121 points. Offset 0 is among
    // them, so a fighter already safe gets its own position back.
    for (float x = -SEARCH_RADIUS; x <= SEARCH_RADIUS; x += step) {
        for (float z = -SEARCH_RADIUS; z <= SEARCH_RADIUS; z += step) {
            const Vector3 offset{x, 0, z};
            // Distance goes first to spare the test against the zones for points that cannot win.
            // Of equally near points the first one found stays.
            if (offset.SqrLength() < bestSqrDistance && !IsInDanger(position + offset)) {
                best = offset;
                bestSqrDistance = offset.SqrLength();
            }
        }
    }
    return position + best;
}

} // namespace Game
