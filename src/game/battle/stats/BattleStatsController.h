#pragma once

#include "engine/scene/Component.h"
#include "game/battle/stats/BattleStatSo.h"
#include "game/battle/stats/ItemSo.h"

#include <memory>
#include <vector>

namespace Game {

class InventoryItemHolder;
class ResourceInventory;

/// One fighter's level in one battle stat. It buys the next level as soon as the resources suffice.
class BattleStatHolder final : public Engine::Component {
public:
    Engine::Signal<BattleStatSo&> OnLevelUp;
    BattleStatSo* Data = nullptr;
    Engine::Signal<> OnLevelUpEvent; ///< After OnLevelUp.

    int Level() const { return _level; }
    bool IsMaxLevel() const;
    /// Follows that count until this component is disabled.
    void SetItemHolder(std::shared_ptr<InventoryItemHolder> itemHolder);
    /// Costs nothing; does nothing at the last level.
    void LevelUp();

private:
    void Started() override;
    void Disabled() override;
    void CheckLevelUp();
    void ApplyGathererPerk();

    int _level = 1;
    std::shared_ptr<InventoryItemHolder> _itemHolder;
};

/// A fighter's battle stats. When it starts it binds each to its resource in the inventory.
class BattleStatsController final : public Engine::Component {
public:
    Engine::Ref<ResourceInventory> Inventory;
    std::vector<Engine::Ref<BattleStatHolder>> BattleStatHolders;

    // Empty for a stat that the fighter does not have.
    Engine::Ref<BattleStatHolder> GetStatHolder(const BattleStatSo* stat) const;
    Engine::Ref<BattleStatHolder> GetStatHolder(ResourceType type) const;

private:
    void Started() override;
};

} // namespace Game
