#pragma once

#include "engine/scene/Component.h"
#include "game/progression/stats/StatModifier.h"

#include <array>

namespace Torvelin {
class IntRef;
}

namespace Game {

class PlayerStatControllerRef;

/// The damage and health that levels give a fighter, bots included.
class PlayerLevelUpBuffs final : public Engine::Component {
public:
    Torvelin::IntRef* PlayerLevel = nullptr;
    PlayerStatControllerRef* PlayerStats = nullptr;

    // The totals of every level up to this one; 0 below level 2.
    static int GetDamageAtLevel(int level);
    static int GetHealthAtLevel(int level);

    // What reaching this level added.
    static int GetLevelUpDamageDelta(int level);
    static int GetLevelUpHealthDelta(int level);

    /// The two totals as new modifiers, damage first.
    static std::array<std::shared_ptr<StatModifier>, 2> ModifiersAtLevel(int level);
};

} // namespace Game
