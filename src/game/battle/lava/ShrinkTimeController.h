#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Torvelin {
class BoolRef;
class FloatRef;
class GameEvent;
} // namespace Torvelin

namespace Game {

/// One wait and the shrink that follows it.
struct LavaShrinkStep {
    float StartRadius = 0.0f; ///< Filled in by the controller.
    float WaitTime = 0.0f;    ///< Seconds.
    float TargetRadius = 0.0f;
};

/// Closes the safe circle about the origin step by step, every step at the one speed that fills the total time.
class ShrinkTimeController final : public Engine::Component {
public:
    Torvelin::BoolRef* IsShrinking = nullptr;
    Torvelin::FloatRef* WaitTimer = nullptr;   ///< Seconds until the present step shrinks.
    Torvelin::FloatRef* ShrinkTimer = nullptr; ///< Seconds until the present shrink ends.
    Torvelin::FloatRef* CurrentRadius = nullptr;
    float StartRadius = 0.0f;
    float TotalShrinkTime = 0.0f; ///< Seconds, the waits included.
    std::vector<LavaShrinkStep> Steps;
    Torvelin::GameEvent* ShrinkingFinished = nullptr;

    float TotalWaitTime() const;
    float EndRadius() const;
    /// Null after the last.
    const LavaShrinkStep* CurrentStep() const;
    /// Also resumes where DeactivateLava paused. Does nothing after the last step.
    void ActivateLava() { _isActivated = CurrentStep() != nullptr; }
    void DeactivateLava() { _isActivated = false; }
    void SetRadius(float radius);

private:
    void Created() override;
    void Started() override;
    void Update() override;
    void Disabled() override;
    void FinishStep(const LavaShrinkStep& step);

    std::size_t _currentStepIndex = 0;
    bool _isActivated = false;
    float _timer = 0.0f;       ///< Seconds into the present step.
    float _shrinkSpeed = 0.0f; ///< Units of radius a second.
};

} // namespace Game
