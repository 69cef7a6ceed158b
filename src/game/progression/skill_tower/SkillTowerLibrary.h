#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Signal.h"
#include "engine/save/SavedState.h"
#include "game/progression/skill_tower/SkillTowerData.h"
#include "torvelin/upgrades/IncrementalValue.h"

namespace Game {

/// The skill tower: two columns of perks, each bought strictly in order, and how far the player has come in each, saved
/// at the end of the frame of a purchase.
class SkillTowerLibrary final : public Engine::Asset {
public:
    using Column = std::vector<std::shared_ptr<SkillTowerPerkData>>;

    Engine::Signal<> OnPerkPurchased;
    Column MinorPerks;                               ///< Built anew by every load.
    Column MajorPerks;                               ///< Authored, by rising UnlockLevel.
    std::vector<SkillTowerPerkData> MinorCyclePerks; ///< Only Perk and CurrencyType count.
    int CycleCount = 50; ///< The minor column holds one cycle fewer, one for each player level.
    Torvelin::IncrementalValue MinorPriceIncrementalValue; ///< Read from level 0 on.
    Torvelin::IncrementalValue MajorPriceIncrementalValue;

    /// Builds and prices the columns, and reads what was bought; purchases not yet saved are forgotten.
    void LoadLibrary();
    void SaveLibrary() const;

    bool IsPerkPurchased(int index, SkillTowerType type) const;
    /// The last position when all is bought; -1 for an empty column.
    int GetNextBuyablePerkIndex(SkillTowerType type) const;
    /// The entry at that position, or null.
    std::shared_ptr<SkillTowerPerkData> GetLatestBuyablePerkData(SkillTowerType type) const;
    /// -1 while nothing is bought.
    int GetLatestPerkIndex(SkillTowerType type) const;
    int PurchasedMinorCount() const { return GetNextBuyablePerkIndex(SkillTowerType::Minor) - 1; }
    /// The highest UnlockLevel of either column.
    int GetMaximumLevel() const;
    /// The minor ones, a perk once for each bought cycle, then the major ones.
    std::vector<Perk*> GetPurchasedPerks() const;
    Column GetMinorPerksByLevel(int limitLevel) const;

    /// Marks the column bought up to `index`, in memory only, and charges nothing.
    void BuyPerk(int index, SkillTowerType type);

private:
    static constexpr int NONE = -1;

    const Column& ColumnOf(SkillTowerType type) const;
    int PurchasedCount(SkillTowerType type) const;
    int LoadLatestIndex(std::string_view key, SkillTowerType type) const;
    void BuildMinorColumn();
    void PriceMajorColumn();

    int _latestMinorPerkIndex = NONE;
    int _latestMajorPerkIndex = NONE;
    Engine::SavedState _unsaved{[this] { SaveLibrary(); }};
};

} // namespace Game
