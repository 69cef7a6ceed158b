#pragma once

#include "game/progression/equipment/EquipmentTypes.h"
#include "game/progression/rewards/LootRewardSo.h"

namespace Game {

class EquipmentLibrary;

/// One outcome of a roll.
template <class T>
struct EquipmentRewardPossibility {
    T Parameter{};
    float Probability = 0.0f; ///< A share of 1.
};

/// A table that random items are rolled from.
class EquipmentRewardSo final : public LootRewardSo {
public:
    EquipmentLibrary* Library = nullptr;
    std::vector<EquipmentRewardPossibility<EquipmentRarity>> RarityPossibilities;
    std::vector<EquipmentRewardPossibility<EquipmentType>> TypePossibilities;

    /// What the listed shares leave over is a bracelet.
    EquipmentType GetRandomType() const;
    /// What the listed shares leave over is common.
    EquipmentRarity GetRandomRarity() const;

    // A new item of level 1 that is not yet the player's.
    std::shared_ptr<EquipmentInstance> GetRandomEquipment() const;
    std::shared_ptr<EquipmentInstance> GetRandomEquipment(EquipmentRarity rarity) const;
    /// `seed` fixes only the pick among the definitions of the rolled type.
    std::shared_ptr<EquipmentInstance> GetRandomEquipment(float seed) const;

    // For authoring: the first entry that can takes up the difference to a sum of 1.
    void CheckIfRaritySumIsOne();
    void CheckIfTypeSumIsOne();
};

} // namespace Game
