#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// A developer's clean-up of the equipment system's static state.
class EquipmentActionRemover final : public Engine::Component {
public:
    /// Drops every listener of the items, the tokens, the coins, the inventory and the pending rewards.
    static void Remove();
    /// Forgets the paid and the pending rewards.
    static void RemoveRewards();
};

/// Hands out items and tokens to a developer. No shipped scene holds one.
class CHEAT_Helper final : public Engine::Component {
public:
    void AddItem();
    void AddTokens();
};

} // namespace Game
