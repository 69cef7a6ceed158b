#pragma once

#include "game/battle/items/PickUp.h"

namespace Game {

class ItemMagnet;
class ItemSo;

/// One resource item in the world. Its object also holds the collider that magnets find.
class ItemObject final : public PickUp {
public:
    ItemSo* ItemData = nullptr;

    /// With `flyUiIcon` it counts at once, and an icon flies to the HUD in its place. Ignored unless it lies free.
    void StartCollecting(ItemMagnet& magnet, bool flyUiIcon);

private:
    void Deliver() override;
    void MagnetLost(Engine::Vector3 startPosition) override;
    void Despawned() override;

    Engine::Ref<ItemMagnet> _magnet;
};

/// Throws a resource's items onto the ground around it.
class ItemSpawner final : public Engine::Component {
public:
    ItemSo* ItemToSpawn = nullptr;
    Engine::LayerMask IgnoreLayer; ///< What an item does not land on.

    void SpawnItem(int count);
    ItemSo* GetSpawnedItem() const { return ItemToSpawn; }
};

} // namespace Game
