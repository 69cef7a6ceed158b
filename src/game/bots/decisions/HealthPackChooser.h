#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Torvelin {
class FloatRef;
}

namespace Game {

class BotBrain;
class HealthCollectible;

/// Decides whether a hurt bot goes for the nearest health pack. The healthier the bot, the likelier it passes a pack
/// by, and it stands by that until its health changes.
class HealthPackChooser {
public:
    // The chance to pass a pack by while the health is above 70, 40 and 20 percent.
    static constexpr float COLLECT_THRESHOLD_PERCENTAGE70 = 0.6f;
    static constexpr float COLLECT_THRESHOLD_PERCENTAGE40 = 0.35f;
    static constexpr float COLLECT_THRESHOLD_PERCENTAGE20 = 0.1f;
    static constexpr float TOLERANCE = 0.01f; ///< The change of health that makes it think again.

    /// Empty for none. The pack may lie in the lava.
    Engine::Ref<HealthCollectible> Choose(const BotBrain& brain, const Torvelin::FloatRef* lavaRadius);
    void PassBy(Engine::Ref<HealthCollectible> pack) { _notNeedingHp.push_back(pack); }

private:
    static bool RollsToSkip(float healthPercentage);

    std::vector<Engine::Ref<HealthCollectible>> _notNeedingHp;
    float _lastHpPercentage = 1.0f;
};

} // namespace Game
