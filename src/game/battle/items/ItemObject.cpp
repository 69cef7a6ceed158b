/*
 * Spawns resource items that jump to random ground points, and passes them to the magnet that
 * collects them. StartCollecting remembers the magnet, then either starts the flight or delivers
 * at once; both paths end in Arrive, which calls Deliver.
 */
#include "game/battle/items/ItemObject.h"

#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "game/battle/items/ItemMagnet.h"
#include "game/battle/stats/ItemSo.h"
#include "torvelin/hud/FlyingIcons.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float SCATTER = 3.0f; ///< To either side, on both axes.
constexpr float GROUND_RAY_HEIGHT = 2.0f;
constexpr float GROUND_RAY_LENGTH = 10.0f;

} // namespace

void ItemObject::StartCollecting(ItemMagnet& magnet, bool flyUiIcon)
{
    if (!CanBeTaken()) {
        return;
    }
    _magnet = magnet;
    if (!flyUiIcon) {
        FlyTo(magnet);
        return;
    }
    // The icon takes its start from the item's transform, so it is spawned before Arrive gives the
    // item back.
    Torvelin::FlyingIcons::Spawn(1, Require(ItemData, "ItemData").FlyingIcon, GetTransform());
    Arrive();
}

void ItemObject::Deliver() { _magnet->OnItemCollected(*this); }

void ItemObject::MagnetLost(Vector3 startPosition)
{
    // Back to where it lay: what is below it now may be a wall's top, out of anyone's reach.
    GetTransform().SetLocalScale(1.0f);
    JumpTo(startPosition);
}

void ItemObject::Despawned()
{
    // The base ends an unfinished flight, which must not go on in the item's next use.
    PickUp::Despawned();
    if (GetTransform().Parent() != nullptr) {
        GetTransform().SetParent(nullptr);
    }
}

void ItemSpawner::SpawnItem(int count)
{
    const Vector3 origin = GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        const Vector3 landOffset{Random::Range(-SCATTER, SCATTER), 0.0f, Random::Range(-SCATTER, SCATTER)};
        // The ray starts 2 above the origin's height and is 10 long, so it finds ground down to 8
        // below.
        const Vector3 landPoint =
            PickUp::FindGround(origin + landOffset, GROUND_RAY_HEIGHT, GROUND_RAY_LENGTH, IgnoreLayer);
        Pool::Spawn(Require(ItemToSpawn, "ItemToSpawn").ItemPrefab, origin)
            .GetComponent<ItemObject>()
            ->JumpTo(landPoint);
    }
}

} // namespace Game
