#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

#include <array>

namespace Torvelin {
class IntRef;
}

namespace Game {

class ActorHealth;
class RewardItemObject;
class StatControllerCore;

struct KillInfo;

/// Draws in the reward pick-ups near its fighter, and all that the victim of the battle's last kill dropped.
class RewardMagnet : public Engine::Component {
public:
    static constexpr int CHECK_FRAME_RATE = 5; ///< Frames between two scans.

    Engine::Ref<StatControllerCore> StatController;
    Engine::LayerMask ItemObjectLayer;
    float MagnetRadius = 5.0f;
    Torvelin::IntRef* AliveActorCount = nullptr; ///< Lowered before a kill is reported.
    bool AutoCollectOnLastKill = true;
    Engine::Signal<> OnCollected;

    virtual void MakeItemFly(RewardItemObject& item);
    void CheckLastKill(const KillInfo& killInfo);

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Update() override;

    Engine::Ref<ActorHealth> _actorHealth;
    std::array<Engine::Ref<Engine::Collider>, 30> _itemColliders;
};

/// The player's magnet.
class PlayerRewardMagnet final : public RewardMagnet {};

/// A bot's magnet: what it takes pays nobody.
class DummyRewardMagnet final : public RewardMagnet {};

} // namespace Game
