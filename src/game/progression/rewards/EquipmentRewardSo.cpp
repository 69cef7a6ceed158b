/*
 * Rolls random equipment from weighted tables of types and rarities. A type is drawn first, the
 * library picks a definition of that type, and the inventory singleton builds the item from it.
 * The overloads differ in whether the rarity is given and whether the library's pick takes a seed.
 * The authoring checks adjust a single entry to bring a table's sum to 1.
 */
#include "game/progression/rewards/EquipmentRewardSo.h"

#include "engine/core/Random.h"
#include "game/progression/equipment/EquipmentLibraries.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"

using namespace Engine;

namespace Game {

namespace {

template <class T>
T Roll(const std::vector<EquipmentRewardPossibility<T>>& possibilities, T fallback)
{
    // One draw is compared with the running sum. With shares 0.2 and 0.3, a draw of 0.4 fails
    // against 0.2 and passes against 0.5, so the second entry wins; 0.7 passes neither and gives
    // the fallback.
    const float draw = Random::Value();
    float sum = 0.0f;
    for (const auto& possibility : possibilities) {
        sum += possibility.Probability;
        if (draw < sum) {
            return possibility.Parameter;
        }
    }
    return fallback;
}

template <class T>
void MakeSumOne(std::vector<EquipmentRewardPossibility<T>>& possibilities)
{
    float sum = 0.0f;
    for (const auto& possibility : possibilities) {
        sum += possibility.Probability;
    }
    const float excess = sum - 1.0f;
    const auto taker = std::ranges::find_if(possibilities, [excess](const auto& possibility) {
        // The entry must stay above 0 when giving up a surplus and below 1 when absorbing a
        // shortfall. Shares 0.1 and 1.1 have an excess of 0.2, so the first is skipped and the
        // second drops to 0.9. If no entry qualifies, the table stays as it is.
        return excess > 0.0f ? possibility.Probability > excess : possibility.Probability < excess + 1.0f;
    });
    if (taker != possibilities.end()) {
        taker->Probability -= excess;
    }
}

std::shared_ptr<EquipmentInstance> NewItem(EquipmentDataSo* data, EquipmentRarity rarity)
{
    return PlayerEquipmentInventory::Instance()->GetEquipmentInstance(data, 1, rarity, false);
}

} // namespace

EquipmentType EquipmentRewardSo::GetRandomType() const { return Roll(TypePossibilities, EquipmentType::Bracelet); }

EquipmentRarity EquipmentRewardSo::GetRandomRarity() const
{
    return Roll(RarityPossibilities, EquipmentRarity::Common);
}

std::shared_ptr<EquipmentInstance> EquipmentRewardSo::GetRandomEquipment() const
{
    EquipmentDataSo* data = Require(Library, "equipment library").GetRandomEquipmentByType(GetRandomType());
    return NewItem(data, GetRandomRarity());
}

std::shared_ptr<EquipmentInstance> EquipmentRewardSo::GetRandomEquipment(EquipmentRarity rarity) const
{
    return NewItem(Require(Library, "equipment library").GetRandomEquipmentByType(GetRandomType()), rarity);
}

std::shared_ptr<EquipmentInstance> EquipmentRewardSo::GetRandomEquipment(float seed) const
{
    EquipmentDataSo* data = Require(Library, "equipment library").GetRandomEquipmentByType(GetRandomType(), seed);
    return NewItem(data, GetRandomRarity());
}

void EquipmentRewardSo::CheckIfRaritySumIsOne() { MakeSumOne(RarityPossibilities); }

void EquipmentRewardSo::CheckIfTypeSumIsOne() { MakeSumOne(TypePossibilities); }

} // namespace Game
