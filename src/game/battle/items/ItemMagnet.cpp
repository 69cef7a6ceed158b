/*
 * Scans on every tenth frame for item colliders within MagnetRadius and starts collecting each
 * collectable item whose stat is below its maximum level. The item calls back OnItemCollected when
 * it is delivered, and only then does the inventory grow. For the player's magnet that callback
 * comes at once, within StartCollecting.
 */
#include "game/battle/items/ItemMagnet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/battle/items/ItemObject.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/ResourceInventory.h"
#include "torvelin/haptics/Haptics.h"

namespace Game {

using namespace Engine;

void ItemMagnet::Update()
{
    if (Time::FrameCount() % CHECK_FRAME_RATE != 0) {
        return;
    }
    const int count = Physics::OverlapSphere(GetTransform().Position(), MagnetRadius, _itemColliders, ItemObjectLayer);
    // Only the first `count` slots belong to this scan.
    for (const Ref<Collider>& collider : std::span(_itemColliders).first(count)) {
        const Ref<ItemObject> item = collider->GetComponent<ItemObject>();
        if (!item || !item->IsCollectable()) {
            continue;
        }
        if (!Inventory->BattleStats->GetStatHolder(Require(item->ItemData, "ItemData").ResourceType)->IsMaxLevel()) {
            MakeItemFly(*item);
        }
    }
}

void ItemMagnet::MakeItemFly(ItemObject& item) { item.StartCollecting(*this, false); }

void ItemMagnet::OnItemCollected(const ItemObject& item)
{
    Inventory->AddItem(item.ItemData, 1);
    OnCollected.Invoke();
}

void PlayerItemMagnet::MakeItemFly(ItemObject& item)
{
    // After this call the item has been handed back to the pool, so it must not be used below.
    item.StartCollecting(*this, true);
    Torvelin::Haptics::Trigger(Torvelin::HapticPreset::Soft);
}

} // namespace Game
