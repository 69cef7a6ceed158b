#pragma once

#include "engine/core/Guid.h"
#include "engine/core/Json.h"

namespace Game {

class EquipmentInstance;

/// The saved form of one item.
struct EquipmentSaveData {
    Engine::Guid InstanceID;
    int Type = 0; ///< Written, never used: the definition decides.
    int Subtype = 0;
    int Level = 0;
    int Rarity = 0;
    bool IsEquipped = false;

    static EquipmentSaveData Of(const EquipmentInstance& item);
    /// A missing member keeps its default; nothing when one is of the wrong kind.
    static std::optional<EquipmentSaveData> FromJson(const Engine::Json& value);
    Engine::Json ToJson() const;
};

} // namespace Game
