/*
 * Each enabling schedules one return to the pool, and Despawned cancels what is still pending, so
 * no old timer cuts the next use short.
 */
#include "game/battle/arena/ObjectDespawner.h"

#include "engine/scene/Pool.h"

namespace Game {

using namespace Engine;

void ObjectDespawner::Enabled()
{
    Invoke(DespawnTime, [this] { Pool::Despawn(GetObject()); });
}

} // namespace Game
