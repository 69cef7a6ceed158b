#pragma once

#include "game/progression/equipment/EquipmentTypes.h"

#include <map>
#include <tuple>

namespace Game {

/// The rules of merging equal items into one of the next rarity.
namespace ForgeHelper {

inline constexpr int MERGE_ITEM_COUNT = 3;

/// Both are there, of one definition and rarity, and that rarity is not the last.
bool CanMerge(const EquipmentInstance* item, const EquipmentInstance* other);
/// `others` holds enough items that merge with `item`; it counts itself when it is among them.
bool CanMerge(const EquipmentInstance* item, const EquipmentList& others);
/// `others` holds enough items below the last rarity, whatever they are.
bool CanMerge(const EquipmentList& others);
EquipmentList GetMergableEquipments(const EquipmentInstance* item, const EquipmentList& others);
/// What forging makes of `item`: a new, unowned item one rarity up.
std::shared_ptr<EquipmentInstance> GetUpperRarityItem(const EquipmentInstance& item);

} // namespace ForgeHelper

/// Counts a list once, and then answers ForgeHelper::CanMerge against it for any number of items.
class MergeCensus {
public:
    /// What items must share to merge: subtype, rarity and type.
    using Kind = std::tuple<int, EquipmentRarity, EquipmentType>;

    explicit MergeCensus(const EquipmentList& items);

    bool CanMerge(const EquipmentInstance& item) const;

private:
    std::map<Kind, int> _counts;
};

} // namespace Game
