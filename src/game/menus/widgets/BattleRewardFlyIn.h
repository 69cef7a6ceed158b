#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class IntRef;
}

namespace Game {

/// Flies the battle's rewards in once no level-up is waiting to be paid, since the level-up panel hides the counters
/// that the rewards fly to.
class BattleRewardFlyIn final : public Engine::Component {
public:
    Torvelin::IntRef* PlayerLevel = nullptr;

    /// Invoked by wiring when the menu has settled and after each level-up claim. The rewards fly only once after a
    /// battle.
    void PlayUnlessALevelIsUnpaid() const;
};

} // namespace Game
