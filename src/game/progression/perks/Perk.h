#pragma once

#include "engine/assets/Asset.h"

namespace Engine {
class Sprite;
}

namespace Game {

class StatControllerCore;

/// Something that changes the fighter who has it. One asset serves every fighter, so each operation names the fighter.
class Perk : public Engine::Asset {
public:
    std::string Name; ///< What the player reads.
    std::string Description;
    Engine::Sprite* Icon = nullptr;
    Engine::Sprite* BwIcon = nullptr; ///< Shown while a tower perk is out of reach.

    /// Before the first activation, and again after the fighter's stats were rebuilt.
    virtual void Initialize(StatControllerCore& /*controller*/) const {}
    virtual void ActivateAbility(StatControllerCore& controller) const = 0;
    virtual void DeactivateAbility(StatControllerCore& controller) const = 0;
};

} // namespace Game
