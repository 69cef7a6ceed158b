/*
 * Moves the safe radius through a list of steps, each a wait and then a shrink. Created derives
 * one speed and every step's starting radius; Update then advances a timer that runs through both
 * halves of a step, and publishes the radius and the countdowns through shared values. FinishStep
 * moves on to the next step and, after the last, raises the finish event and stops.
 */
#include "game/battle/lava/ShrinkTimeController.h"

#include "engine/scene/Time.h"
#include "torvelin/events/GameEvent.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float RADIUS_OUTSIDE_BATTLE = 100.0f; ///< Wide enough that no other scene shows lava.

} // namespace

float ShrinkTimeController::TotalWaitTime() const
{
    float total = 0.0f;
    for (const LavaShrinkStep& step : Steps) {
        total += step.WaitTime;
    }
    return total;
}

float ShrinkTimeController::EndRadius() const { return Steps.empty() ? StartRadius : Steps.back().TargetRadius; }

const LavaShrinkStep* ShrinkTimeController::CurrentStep() const
{
    return _currentStepIndex < Steps.size() ? &Steps[_currentStepIndex] : nullptr;
}

void ShrinkTimeController::SetRadius(float radius) { Require(CurrentRadius, "CurrentRadius").SetValue(radius); }

void ShrinkTimeController::Created()
{
    Require(IsShrinking, "IsShrinking").SetValue(false);
    SetRadius(StartRadius);
    // The time left after the waits is spread over the whole distance. From 50 down to 10 in 60
    // seconds with 20 of waiting, that is 40 / 40 = 1 unit a second.
    _shrinkSpeed = (StartRadius - EndRadius()) / (TotalShrinkTime - TotalWaitTime());
    float radius = StartRadius;
    for (LavaShrinkStep& step : Steps) {
        step.StartRadius = radius;
        radius = step.TargetRadius;
    }
}

void ShrinkTimeController::Started() { Require(WaitTimer, "WaitTimer").SetValue(Steps.at(0).WaitTime); }

void ShrinkTimeController::Update()
{
    const LavaShrinkStep* current = CurrentStep();
    if (!_isActivated || current == nullptr) {
        return;
    }
    const LavaShrinkStep& step = *current;
    _timer += Time::Delta();
    if (_timer < step.WaitTime) {
        Require(WaitTimer, "WaitTimer").SetValue(step.WaitTime - _timer);
        return;
    }
    Require(IsShrinking, "IsShrinking").SetValue(true);
    Require(CurrentRadius, "CurrentRadius").MathSubtract(_shrinkSpeed * Time::Delta());
    const float shrinkDuration = (step.StartRadius - step.TargetRadius) / _shrinkSpeed;
    // The timer still includes the wait. With a wait of 10 and 20 seconds of shrinking, a timer of
    // 15 leaves 20 + 10 - 15 = 15.
    Require(ShrinkTimer, "ShrinkTimer").SetValue(shrinkDuration + step.WaitTime - _timer);
    if (CurrentRadius->Value() <= step.TargetRadius) {
        FinishStep(step);
    }
}

void ShrinkTimeController::FinishStep(const LavaShrinkStep& step)
{
    // Takes back any overshoot, so the next shrink begins at the StartRadius worked out for it.
    SetRadius(step.TargetRadius);
    _timer = 0.0f;
    ++_currentStepIndex;
    IsShrinking->SetValue(false);
    if (CurrentStep() == nullptr) {
        Require(ShrinkingFinished, "ShrinkingFinished").Raise(&GetObject());
        DeactivateLava();
    }
}

void ShrinkTimeController::Disabled() { SetRadius(RADIUS_OUTSIDE_BATTLE); }

} // namespace Game
