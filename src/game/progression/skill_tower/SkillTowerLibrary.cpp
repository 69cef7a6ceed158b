/*
 * Keeps each column's progress as a single index, that of the furthest perk bought, and treats
 * every perk up to it as bought. LoadLibrary has to run before the queries: it builds and prices
 * the columns first, because the saved indices are then clamped to their lengths. BuyPerk raises
 * an index and tells the listeners, and SaveLibrary writes both indices.
 */
#include "game/progression/skill_tower/SkillTowerLibrary.h"

#include "engine/core/Math.h"
#include "engine/save/SaveStore.h"

#include <ranges>

using namespace Engine;

namespace Game {

namespace {

constexpr std::string_view MINOR_INDEX_SAVE_KEY = "lastMinorPerkIndex";
constexpr std::string_view MAJOR_INDEX_SAVE_KEY = "lastMajorPerkIndex";

int LastIndexOf(const SkillTowerLibrary::Column& column) { return static_cast<int>(column.size()) - 1; }

} // namespace

void SkillTowerLibrary::LoadLibrary()
{
    BuildMinorColumn();
    PriceMajorColumn();
    _latestMinorPerkIndex = LoadLatestIndex(MINOR_INDEX_SAVE_KEY, SkillTowerType::Minor);
    _latestMajorPerkIndex = LoadLatestIndex(MAJOR_INDEX_SAVE_KEY, SkillTowerType::Major);
}

void SkillTowerLibrary::SaveLibrary() const
{
    SaveStore::Save(MINOR_INDEX_SAVE_KEY, _latestMinorPerkIndex);
    SaveStore::Save(MAJOR_INDEX_SAVE_KEY, _latestMajorPerkIndex);
}

bool SkillTowerLibrary::IsPerkPurchased(int index, SkillTowerType type) const
{
    return index >= 0 && index < PurchasedCount(type);
}

int SkillTowerLibrary::GetNextBuyablePerkIndex(SkillTowerType type) const
{
    // With two of five perks bought this is index 2. With all five bought it stays at 4, a perk
    // already owned, so callers must still check IsPurchased.
    return std::min(PurchasedCount(type), LastIndexOf(ColumnOf(type)));
}

std::shared_ptr<SkillTowerPerkData> SkillTowerLibrary::GetLatestBuyablePerkData(SkillTowerType type) const
{
    const int index = GetNextBuyablePerkIndex(type);
    // An empty column has a last index of -1, and NONE must equal that for this test to catch it.
    return index == NONE ? nullptr : ColumnOf(type)[index];
}

int SkillTowerLibrary::GetLatestPerkIndex(SkillTowerType type) const
{
    return type == SkillTowerType::Minor ? _latestMinorPerkIndex : _latestMajorPerkIndex;
}

int SkillTowerLibrary::GetMaximumLevel() const
{
    int highest = 0;
    for (const SkillTowerType type : EnumValues<SkillTowerType>()) {
        for (const auto& entry : ColumnOf(type)) {
            highest = std::max(highest, entry->UnlockLevel);
        }
    }
    return highest;
}

std::vector<Perk*> SkillTowerLibrary::GetPurchasedPerks() const
{
    std::vector<Perk*> perks;
    for (const SkillTowerType type : EnumValues<SkillTowerType>()) {
        for (const auto& entry : ColumnOf(type) | std::views::take(PurchasedCount(type))) {
            perks.push_back(entry->Perk);
        }
    }
    return perks;
}

SkillTowerLibrary::Column SkillTowerLibrary::GetMinorPerksByLevel(int limitLevel) const
{
    // Copies the pointers and not the perks, so MinorPerks keeps its rows while both lists share
    // the entries.
    Column reached = MinorPerks;
    std::erase_if(reached, [limitLevel](const auto& entry) { return entry->UnlockLevel > limitLevel; });
    return reached;
}

void SkillTowerLibrary::BuyPerk(int index, SkillTowerType type)
{
    int& latest = type == SkillTowerType::Minor ? _latestMinorPerkIndex : _latestMajorPerkIndex;
    // Never moves back when an earlier perk is passed in. Passing an index further on also marks
    // the ones between as bought.
    latest = std::max(latest, index);
    _unsaved.MarkChanged();
    // Comes last because listeners such as the bars read the new progress straight away.
    OnPerkPurchased.Invoke();
}

const SkillTowerLibrary::Column& SkillTowerLibrary::ColumnOf(SkillTowerType type) const
{
    return type == SkillTowerType::Minor ? MinorPerks : MajorPerks;
}

int SkillTowerLibrary::PurchasedCount(SkillTowerType type) const
{
    // A latest index of 2 means three bought, and -1 means none. The cap keeps the count within
    // the column if the index lies beyond its end.
    return std::min(GetLatestPerkIndex(type), LastIndexOf(ColumnOf(type))) + 1;
}

int SkillTowerLibrary::LoadLatestIndex(std::string_view key, SkillTowerType type) const
{
    // A saved 9 in a column of six becomes 5. NONE is both the default and the lower bound, so it
    // must not exceed -1, the upper bound for an empty column.
    return std::clamp(SaveStore::Load(key, NONE), NONE, LastIndexOf(ColumnOf(type)));
}

void SkillTowerLibrary::BuildMinorColumn()
{
    MinorPerks.clear();
    for (int cycle = 1; cycle < CycleCount; ++cycle) {
        for (const SkillTowerPerkData& slot : MinorCyclePerks) {
            // Read before the row is added, so it is the row's own index. With three slots in a
            // cycle, the second slot of cycle 2 gets position 4 and unlocks at level 2.
            const int position = static_cast<int>(MinorPerks.size());
            // Each row is a copy, so the slot stays a clean template for the next cycle. The
            // reference is to the perk itself and not to the vector's element.
            SkillTowerPerkData& entry = *MinorPerks.emplace_back(std::make_shared<SkillTowerPerkData>(slot));
            entry.UnlockLevel = cycle;
            entry.IsMinorPerk = true;
            entry.Cost = RoundToInt(MinorPriceIncrementalValue.GetValueOnLevel(position));
            // The row keeps a plain pointer to this library, so it must not be asked about its
            // state once the library is gone.
            entry.Load(position, SkillTowerType::Minor, *this);
        }
    }
}

void SkillTowerLibrary::PriceMajorColumn()
{
    for (int position = 0; position <= LastIndexOf(MajorPerks); ++position) {
        // Prices here start from level 1 of their curve, while the minor column's start from 0.
        MajorPerks[position]->Cost = RoundToInt(MajorPriceIncrementalValue.GetValueOnLevel(position + 1));
        MajorPerks[position]->Load(position, SkillTowerType::Major, *this);
    }
}

} // namespace Game
