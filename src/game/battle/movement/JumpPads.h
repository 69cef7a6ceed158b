#pragma once

#include "engine/navigation/NavigationMarkers.h"
#include "engine/tween/Tween.h"

namespace Torvelin {
class SfxPlayer;
}

namespace Game {

/// Throws the character body that steps on its trigger in an arc to a landing point.
class JumpPad final : public Engine::Component {
public:
    float JumpPower = 3.0f; ///< The arc's height.
    Engine::Ref<Engine::Transform> LandingPoint;
    Engine::Ref<Engine::Transform> Spring;
    Engine::Ref<Torvelin::SfxPlayer> JumpSfxPlayer;

    void TriggerEntered(Engine::Collider& other) override;

private:
    Engine::Tween _springTween;
};

/// The jump pad on its object, as a link that bots find in the navigation graph. Without an End, the link ends at the
/// landing point.
class AIJumpPad final : public Engine::NavigationLink {
public:
    float Duration = 1.0f; ///< Seconds.
    Engine::Ref<Engine::Transform> LandingPoint;
    Engine::Ref<Engine::Transform> Spring;
    bool CalculateDuration = true; ///< Replaces Duration by what the pad's own jump takes.

    float JumpPower() const;
    void SpringAnimation();

private:
    void Created() override;

    Engine::Tween _springTween;
    Engine::Ref<JumpPad> _jumpPad;
};

} // namespace Game
