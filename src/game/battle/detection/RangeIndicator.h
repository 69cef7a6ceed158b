#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiBlock;
}

namespace Game {

class WeaponSpawner;

/// Keeps a ring on the ground as wide as the weapon's range.
class RangeIndicator final : public Engine::Component {
public:
    Engine::Ref<Engine::UiBlock> RangeBlock; ///< One of its units is one of the world's.
    Engine::Ref<WeaponSpawner> Spawner;

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void UpdateRange();
};

} // namespace Game
