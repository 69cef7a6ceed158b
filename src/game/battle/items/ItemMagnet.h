#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

#include <array>

namespace Game {

class ItemObject;
class ResourceInventory;

/// Draws in the lying items that its fighter still has a use for.
class ItemMagnet : public Engine::Component {
public:
    static constexpr int CHECK_FRAME_RATE = 10; ///< Frames between two scans.

    Engine::LayerMask ItemObjectLayer;
    float MagnetRadius = 5.0f;
    Engine::Ref<ResourceInventory> Inventory;
    Engine::Signal<> OnCollected;

    virtual void MakeItemFly(ItemObject& item);
    void OnItemCollected(const ItemObject& item);

private:
    void Update() override;

    std::array<Engine::Ref<Engine::Collider>, 10> _itemColliders;
};

/// The player's magnet: its items count at once, and fly to the HUD.
class PlayerItemMagnet final : public ItemMagnet {
public:
    void MakeItemFly(ItemObject& item) override;
};

} // namespace Game
