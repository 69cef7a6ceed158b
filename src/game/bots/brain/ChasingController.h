#pragma once

#include "engine/scene/Component.h"

namespace Torvelin {
class HealthCore;
}

namespace Game {

class BotBrain;

/// Ends a behaviour tree's chase that has lasted too long or fallen too far behind, by hiding the quarry from the
/// bot's sensor for a while.
class ChasingController final : public Engine::Component {
public:
    static constexpr float SHORTEST_CHASING_DISTANCE = 0.5f;
    static constexpr float IGNORE_TIME = 3.0f; ///< Seconds.

    Engine::Ref<Torvelin::HealthCore> CurrentChasingTarget;
    Engine::Ref<BotBrain> Brain;
    Engine::Vector2 ChasingTimeRange; ///< Seconds, at the lowest and at the highest chasing skill.

    /// Naming the present target again does not restart the chase.
    void SetTarget(Engine::Ref<Torvelin::HealthCore> target);

private:
    void Update() override;

    Engine::Routine IgnoreForAWhile(Engine::Ref<Torvelin::HealthCore> target);

    float _chasingTime = 0.0f;
    float _chasingDistance = 0.0f;
    float _currentDistanceToTarget = 0.0f;
    float _currentChasingTime = 0.0f;
};

} // namespace Game
