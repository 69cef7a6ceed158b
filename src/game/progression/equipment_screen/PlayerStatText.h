#pragma once

#include "engine/scene/Component.h"
#include "game/progression/stats/StatModifier.h"

namespace Engine {
class TextBlock;
}

namespace Game {

class PlayerStatControllerRef;

/// Keeps the text on its object at the value of one of the player's stats.
class PlayerStatText final : public Engine::Component {
public:
    StatType Type = StatType::Damage;
    PlayerStatControllerRef* StatsRef = nullptr; ///< Must hold the controller before this is enabled.
    int DecimalPlaces = 0;

    void UpdateText();

private:
    void Enabled() override;
    void Started() override { UpdateText(); }
    void Disabled() override;

    Engine::Ref<Engine::TextBlock> _text;
};

} // namespace Game
