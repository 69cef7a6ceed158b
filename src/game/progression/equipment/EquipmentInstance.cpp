/*
 * Holds an item's level and equipped flag, and carries out purchases, salvage and equipping
 * against the shared coin balance, token holders and inventory. LevelUp and LevelUpToMax end in
 * BuyLevels, Equip and Unequip in SetEquipped; these and Salvage change the item before handing it
 * to the save controller, so that the new state is what gets recorded. Construction and the stat
 * and perk getters touch none of those singletons, so items can exist without an inventory.
 */
#include "game/progression/equipment/EquipmentInstance.h"

#include "game/progression/equipment/EquipmentLibraries.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

constexpr int FIRST_LEVEL = 1;

PlayerEquipmentInventory& Inventory() { return *PlayerEquipmentInventory::Instance(); }

UpgradeTokenHolder& TokensFor(const EquipmentDataSo& data)
{
    return *PlayerTokenHolderController::Instance()->GetTokenHolder(data.UpgradeData.TokenType);
}

} // namespace

// Members are initialised in the order of their declaration, and `_level` must stay declared after
// Rarity and RarityLibrary, because GetMaxLevel reads both. With a cap of 10, a level of 12
// becomes 10 and -3 becomes 0.
EquipmentInstance::EquipmentInstance(EquipmentDataSo* data, int level, EquipmentRarity rarity, bool isEquipped,
                                     EquipmentRarityLevelLibrary* rarityLibrary, Guid instanceId)
    : Data(&Require(data, "equipment definition")), InstanceID(instanceId), IsEquipped(isEquipped), Rarity(rarity),
      RarityLibrary(&Require(rarityLibrary, "rarity caps")), _level(std::max(0, std::min(level, GetMaxLevel())))
{
}

void EquipmentInstance::SetLevel(int level)
{
    _level = level;
    OnLevelChanged.Invoke();
}

int EquipmentInstance::GetMaxLevel() const { return RarityLibrary->GetMaxLevel(Rarity); }

EquipmentRarity EquipmentInstance::GetNextRarity() const
{
    const auto& ladder = EnumValues<EquipmentRarity>();
    // Finds the first rarity above the current one, which relies on the enum's values being listed
    // in ascending order.
    const auto next = std::ranges::upper_bound(ladder, Rarity);
    return next == ladder.end() ? Rarity : *next;
}

std::shared_ptr<StatModifier> EquipmentInstance::GetItemStat(EquipmentRarity rarity) const
{
    return Data->GetBaseStatModifier(rarity, _level);
}

std::vector<Perk*> EquipmentInstance::GetUnlockedPerks() const
{
    std::vector<Perk*> perks;
    for (const EquipmentPerkData& ability : Data->Abilities) {
        if (ability.IsUnlocked(Rarity)) {
            perks.push_back(ability.PerkData);
        }
    }
    return perks;
}

std::shared_ptr<EquipmentInstance> EquipmentInstance::GetCopy() const
{
    // The equipped flag is copied too, while listeners, CanEquip, CanMerge and the forge selection
    // start afresh.
    return std::make_shared<EquipmentInstance>(Data, _level, Rarity, IsEquipped, RarityLibrary, Guid::NewRandom());
}

bool EquipmentInstance::CanUpgrade() const
{
    const UpgradePrice price = Data->UpgradeData.GetUpgradeCost(_level);
    const auto tokens = PlayerTokenHolderController::Instance();
    // Without a token controller the answer is false, not a failure.
    return tokens && tokens->HaveEnoughTokens(Data->UpgradeData.TokenType, price.TokenCost) &&
           BalanceManager::CanAfford(price.Cost, CurrencyType::Coin) && _level != GetMaxLevel();
}

void EquipmentInstance::LevelUp() { BuyLevels(1, Data->UpgradeData.GetUpgradeCost(_level)); }

void EquipmentInstance::LevelUpToMax()
{
    const BulkUpgrade bulk = Data->UpgradeData.CalculateBulkCosts(
        BalanceManager::CurrentCoinBalance(), TokensFor(*Data).CurrentAmount(), GetMaxLevel() - _level, _level);
    // When nothing is affordable and the count is 0, the level is rewritten unchanged:
    // OnLevelChanged still fires, but no level-up event is raised.
    BuyLevels(bulk.BuyCount, bulk.Price);
}

void EquipmentInstance::Equip() { SetEquipped(true); }

void EquipmentInstance::Unequip() { SetEquipped(false); }

void EquipmentInstance::Salvage()
{
    // No level has been bought at 1 or below, and going on would lift an item of level 0 to 1.
    if (_level <= FIRST_LEVEL) {
        return;
    }
    UpgradeTokenHolder& tokens = TokensFor(*Data);
    // The refund depends on the current level, so it has to be worked out before SetLevel resets
    // it.
    const UpgradePrice refund = Data->UpgradeData.GetBulkUpgradeCost(_level);
    BalanceManager::AddToBalance(refund.Cost, CurrencyType::Coin);
    tokens.AddAmount(refund.TokenCost);
    SetLevel(FIRST_LEVEL);
    Inventory().SaveLoadController().UpdateData(*this);
}

void EquipmentInstance::UpdateCanEquipState()
{
    CanEquip = Inventory().GetEquippedEquipment(GetEquipmentType()) == nullptr;
    OnCanEquipChanged.Invoke();
}

void EquipmentInstance::BuyLevels(int count, UpgradePrice price)
{
    UpgradeTokenHolder& tokens = TokensFor(*Data);
    // The price covers all `count` levels together, so it is charged once, outside the loop below.
    BalanceManager::AddToBalance(-price.Cost, CurrencyType::Coin);
    tokens.AddAmount(-price.TokenCost);
    SetLevel(SaturatingAdd(_level, count));

    PlayerEquipmentInventory& inventory = Inventory();
    inventory.SaveLoadController().UpdateData(*this);
    // The event is raised once per level, so buying three raises it three times, while
    // OnLevelChanged has fired just once.
    for (int i = 0; i < count; ++i) {
        Require(inventory.OnAnyEquipmentLevelUp, "equipment level-up event").Raise(&inventory);
    }
}

void EquipmentInstance::SetEquipped(bool isEquipped)
{
    // Repeating the current state neither saves nor signals.
    if (IsEquipped == isEquipped) {
        return;
    }
    IsEquipped = isEquipped;
    Inventory().SaveLoadController().UpdateData(*this);
    Inventory().UpdateEquippedItems();
    // Signalled last, so that listeners find the record and the inventory's equipped items already
    // updated.
    OnEquipStateChanged.Invoke();
}

} // namespace Game
